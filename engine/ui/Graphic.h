#pragma once
// Base of the UI's visible elements (images, texts): a colour, whether it
// catches the pointer, and its rectangle from the object's layout.
#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class Renderer;
class RectLayout;

class Graphic : public Behaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Set by buttons and other controls to show pressed or disabled states;
  // multiplies the colour when drawn so colour tweens are left alone.
  Color tint = Color::White();

  Color drawColor() const { return color * tint; }
  RectLayout* rectLayout() const;
  // Screen pixels, bottom-left origin. An object without a layout fills its
  // parent's rectangle.
  Rect ScreenRect() const;

  // Draws into the renderer; rect is ScreenRect(), scale the canvas's
  // pixels per canvas unit.
  virtual void Draw(Renderer& r, const Rect& rect, float scale) const = 0;
};

}  // namespace engine
