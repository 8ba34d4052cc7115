#pragma once
// A picture (a named sprite stretched over the rectangle) or a plain colour,
// optionally filled part way, optionally shown in grey.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial: 0 bottom, 1 right, 2 top, 3 left.
  enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };

  Image() = default;
  explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}

  std::string sprite;  // empty: a plain rectangle of the colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;  // 0..1, used when the type is Filled
  bool grey = false;     // drawn in greyscale (locked or unavailable look)

  void SetSprite(std::string name) { sprite = std::move(name); }
  void SetGrey(bool on) { grey = on; }

  void Draw(Renderer& r, const Rect& rect, float scale) const override;
};

}  // namespace engine
