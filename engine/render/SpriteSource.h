#pragma once
// Where the renderer gets sprites from: a provider function set once at
// start-up (the generated art library), looked up by name.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct SpriteData {
  std::string name;
  float worldWidth = 0, worldHeight = 0;  // size in world units at scale 1
  float pivotX = 0.5f, pivotY = 0.5f;     // 0..1 from the left and from the bottom
  int pxWidth = 0, pxHeight = 0;
  // pxWidth * pxHeight pixels, rows from the top, each packed 0xRRGGBBAA.
  // May be null (headless art keeps sizes only).
  const uint32_t* rgba = nullptr;
};

using SpriteProvider = std::function<const SpriteData*(std::string_view name)>;

// Replaces the provider (an empty function clears it).
void SetSpriteProvider(SpriteProvider provider);
// The sprite of that name, or null. A missing name is reported once.
const SpriteData* FindSprite(std::string_view name);

}  // namespace engine
