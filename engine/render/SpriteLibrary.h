#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/PixelImage.h"

namespace engine {

// Draws a sprite into a painter whose target is wPx by hPx pixels.
using SpriteDrawFn = std::function<void(Painter& painter, int wPx, int hPx)>;

// How a sprite is made: its size in world units, its pivot and its drawing code.
struct SpriteDef {
  float width = 1.0f;   // world units
  float height = 1.0f;  // world units
  // Pivot as a fraction of the size, (0, 0) the bottom-left corner, (1, 1) the top-right.
  float pivotX = 0.5f;
  float pivotY = 0.5f;
  SpriteDrawFn draw;
  // Pixels per world unit of the generated image; large backdrops use fewer.
  int pixelsPerUnit = 64;
};

// Bounds of a sprite around its pivot, in world units (y up).
struct SpriteBounds {
  float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
};

// A generated sprite. `image` is empty in headless runs; sizes stay valid.
struct Sprite {
  std::string name;
  float width = 1.0f;
  float height = 1.0f;
  float pivotX = 0.5f;
  float pivotY = 0.5f;
  int pixelsPerUnit = 64;
  PixelImage image;

  SpriteBounds LocalBounds() const {
    return SpriteBounds{-pivotX * width, -pivotY * height, (1.0f - pivotX) * width, (1.0f - pivotY) * height};
  }
};

// Every sprite of the game by name. Images are drawn on the first Get and cached.
// Pointers returned by Get stay valid for the life of the process; registering
// a name again replaces its definition and drops its cached image in place.
class SpriteLibrary {
 public:
  static void Register(std::string name, SpriteDef def);
  // Never null: an unknown name is reported once on stderr and gives the
  // placeholder (a 1 x 1 magenta and black checker).
  static const Sprite* Get(std::string_view name);
  static const Sprite* Placeholder();
  static bool Has(std::string_view name);
  // Registered names, sorted.
  static std::vector<std::string> Names();

  // Headless runs switch pixels off: sizes and bounds stay, images stay empty.
  static void SetPixelsEnabled(bool enabled);
  static bool PixelsEnabled();

  // Draws a sprite into a fresh image of the given pixel size, outside the
  // cache (the tileset writer uses it); an unknown name draws the checker.
  static PixelImage Render(std::string_view name, int wPx, int hPx);

  // Pixel size of a sprite's image: its world size times its pixels per unit, at least 1.
  static int PixelWidth(const SpriteDef& def);
  static int PixelHeight(const SpriteDef& def);
};

}  // namespace engine
