/*
 * Delivers pointer presses to world objects by finding the topmost collider under a screen point.
 * Process remembers in Pressed, by pointer id, which object a press went to, so the release
 * reaches that object wherever the pointer comes up. ObjectAt makes the choice both at the press
 * and for the click test.
 */
#include "engine/ui/WorldPointer.h"

#include <exception>
#include <map>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

std::map<int, Ref<GameObject>>& Pressed() {
  static std::map<int, Ref<GameObject>> p;
  return p;
}

// Sorting layer and order of the object's sprite; objects without one sort
// below every sprite.
std::tuple<int, int> SortKey(const GameObject* g) {
  const SpriteRenderer* sr = g->GetComponent<SpriteRenderer>();
  // Tuples compare layer first, then order, so layer 1 order 0 beats layer 0 order 99. A disabled
  // sprite counts as none.
  if (!sr || !sr->isActiveAndEnabled()) return {-1 << 30, 0};
  return {sr->sortingLayerIndex(), sr->sortingOrder};
}

// Exceptions are caught per behaviour, so one failing handler does not keep the event from the
// rest. The enabled check comes at each one's turn and respects what earlier handlers switched
// off.
template <class Call>
void Send(GameObject* g, const char* what, Call call) {
  for (Behaviour* b : g->GetComponents<Behaviour>()) {
    if (!b->isActiveAndEnabled()) continue;
    try {
      call(b);
    } catch (const std::exception& ex) {
      Log::Error(std::string(what) + " on '" + g->name + "' failed: " + ex.what());
    } catch (...) {
      Log::Error(std::string(what) + " on '" + g->name + "' failed");
    }
  }
}

}  // namespace

GameObject* WorldPointer::ObjectAt(Vec2 screen) {
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  GameObject* best = nullptr;
  std::tuple<int, int> bestKey;
  // Nearest first, so a later hit wins only when it sorts strictly above.
  for (Collider* c : Physics::OverlapPointAll({w.x, w.y})) {
    GameObject* g = c->gameObject();
    if (!g || g->IsDestroyed() || !g->activeInHierarchy()) continue;
    auto key = SortKey(g);
    if (!best || key > bestKey) {
      best = g;
      bestKey = key;
    }
  }
  return best;
}

GameObject* WorldPointer::PressedBy(int id) {
  auto it = Pressed().find(id);
  return it == Pressed().end() ? nullptr : it->second.get();
}

void WorldPointer::Process(const PointerEvent& e) {
  auto& pressed = Pressed();
  switch (e.phase) {
    case PointerPhase::Down: {
      GameObject* g = ObjectAt(e.position);
      // A press on empty space drops any older entry of this id, or its release would go to the
      // earlier object.
      if (!g) { pressed.erase(e.id); return; }
      pressed[e.id] = g;
      Send(g, "OnPointerDown", [](Behaviour* b) { b->OnPointerDown(); });
      return;
    }
    case PointerPhase::Up: {
      auto it = pressed.find(e.id);
      if (it == pressed.end()) return;
      GameObject* g = it->second.get();
      // Erased before the handlers run, so PressedBy no longer reports the object to them.
      pressed.erase(it);
      if (!g || g->IsDestroyed()) return;
      Send(g, "OnPointerUp", [](Behaviour* b) { b->OnPointerUp(); });
      // The hit test follows the OnPointerUp handlers: an object that one of them deactivated gets
      // no click.
      if (ObjectAt(e.position) == g) Send(g, "OnPointerClick", [](Behaviour* b) { b->OnPointerClick(); });
      return;
    }
    case PointerPhase::Move:
    case PointerPhase::Scroll:
      return;
  }
}

void WorldPointer::Reset() { Pressed().clear(); }

}  // namespace engine
