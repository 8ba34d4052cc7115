/*
 * Keeps the list of enabled drawables, where each one remembers its own slot, so leaving takes no
 * search.
 */
#include "engine/render/Drawable.h"

#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
constexpr size_t NOT_REGISTERED = static_cast<size_t>(-1);
unsigned long long gNextSequence = 0;

std::vector<Drawable*>& Registry() {
  static std::vector<Drawable*> registry;
  return registry;
}
}  // namespace

Drawable::Drawable() : sequence_(gNextSequence++), slot_(NOT_REGISTERED) {}

Drawable::~Drawable() { Leave(); }

void Drawable::SetSortingLayerName(std::string name) {
  sortingLayerIndex_ = SortingLayers::IndexOf(name);
  // The name is checked before it is moved from.
  sortingLayer_ = SortingLayers::Exists(name) ? std::move(name) : "Default";
}

void Drawable::OnEnable() {
  if (slot_ != NOT_REGISTERED) return;
  slot_ = Registry().size();
  Registry().push_back(this);
}

void Drawable::OnDisable() { Leave(); }

void Drawable::Leave() {
  // Disabling and then destroying both come here; the second call finds no slot.
  if (slot_ == NOT_REGISTERED) return;
  // The last one takes the free slot: the drawing order comes from sorting.
  auto& r = Registry();
  // When this is the last one it overwrites itself and is then popped.
  r[slot_] = r.back();
  r[slot_]->slot_ = slot_;
  r.pop_back();
  slot_ = NOT_REGISTERED;
}

const std::vector<Drawable*>& Drawable::Registered() { return Registry(); }

}  // namespace engine
