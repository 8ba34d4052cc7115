/*
 * Finds a graphic's screen rectangle, through its own layout if it has one and otherwise from the
 * frame its parents give it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace engine {

RectLayout* Graphic::rectLayout() const { return GetComponent<RectLayout>(); }

Rect Graphic::ScreenRect() const {
  if (auto* rl = rectLayout()) return rl->ScreenRect();
  Rect r = RectLayout::FrameOf(transform()).ToCanvas();
  Canvas* c = nullptr;
  // The walk goes on to the top, so the outermost canvas sets the scale.
  for (const Transform* p = transform(); p; p = p->parent())
    if (auto* cc = p->gameObject()->GetComponent<Canvas>()) c = cc;
  float s = c ? c->scaleFactor() : Canvas::ScaleFor({1280, 720}, 0.5f);
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

}  // namespace engine
