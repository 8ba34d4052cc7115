/*
 * Installs a sprite lookup over a fixed table, giving tests known sizes and pivots; entries
 * without pixels serve tests that need only geometry.
 */
#pragma once
// A few sprites for the engine's tests, served through the sprite provider.
#include <map>
#include <string>
#include <vector>

#include "engine/render/SpriteSource.h"

namespace testsprites {

inline void Install() {
  // Static, because the table points into these pixels and the provider hands out pointers into
  // the table long after Install returns.
  static std::vector<uint32_t> red(4 * 4, 0xFF0000FFu);
  static std::vector<uint32_t> green(8 * 8, 0x00FF00FFu);
  static const std::map<std::string, engine::SpriteData, std::less<>> sprites = {
      {"box", {"box", 1, 1, 0.5f, 0.5f, 4, 4, red.data()}},
      {"green", {"green", 2, 2, 0.5f, 0.5f, 8, 8, green.data()}},
      {"wide", {"wide", 2, 1, 0.5f, 0.5f, 0, 0, nullptr}},
      {"feet", {"feet", 1, 2, 0.5f, 0.0f, 0, 0, nullptr}},
      {"corner", {"corner", 2, 1, 0.0f, 0.0f, 0, 0, nullptr}},
  };
  engine::SetSpriteProvider([](std::string_view name) -> const engine::SpriteData* {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
  });
}

}  // namespace testsprites
