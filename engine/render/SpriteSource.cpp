/*
 * Keeps one process-wide provider function and sends lookups through it; an empty name gives null
 * silently, while a miss or an absent provider gives null and logs an error.
 */
#include "engine/render/SpriteSource.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
SpriteProvider& Provider() {
  static SpriteProvider p;
  return p;
}
}  // namespace

void SetSpriteProvider(SpriteProvider provider) { Provider() = std::move(provider); }

const SpriteData* FindSprite(std::string_view name) {
  if (name.empty()) return nullptr;
  const SpriteData* s = Provider() ? Provider()(name) : nullptr;
  if (!s) Log::ErrorOnce("sprite '" + std::string(name) + "' does not exist");
  return s;
}

}  // namespace engine
