/*
 * Turns anchors, pivots and scales into canvas and screen rectangles by recursing up the parents.
 * Each frame is worked out from its parent's frame, and a root canvas or an object without a
 * parent ends the recursion with a full-size rectangle. Nothing is cached, so a query walks the
 * chain again and sees the current values.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectLayout::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

Rect RectLayout::Frame::ToCanvas() const {
  // A negative scale swaps the mapped corners, hence the min and abs.
  Vec2 a = Map(local.min()), b = Map({local.xMax(), local.yMax()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

RectLayout::Frame RectLayout::FrameOf(const Transform* t) {
  const GameObject* g = t->gameObject();
  const Canvas* c = g->GetComponent<Canvas>();
  const Transform* parent = t->parent();
  // A nested canvas is not a root, so it is laid out like any other child.
  if ((c && c->isRootCanvas()) || !parent) {
    Vec2 s = c ? c->size() : Canvas::DefaultSize();
    return {{0, 0}, {1, 1}, {0, 0, s.x, s.y}};
  }
  Frame pf = FrameOf(parent);
  Vec3 ls = t->localScale();
  Vec2 scale{pf.scale.x * ls.x, pf.scale.y * ls.y};
  const RectLayout* rl = g->GetComponent<RectLayout>();
  if (!rl) {
    // A plain container: the parent's rectangle moved by its position.
    Vec3 lp = t->localPosition();
    return {pf.Map({lp.x, lp.y}), scale, pf.local};
  }
  Vec2 span{(rl->anchorMax.x - rl->anchorMin.x) * pf.local.width, (rl->anchorMax.y - rl->anchorMin.y) * pf.local.height};
  Vec2 size = span + rl->sizeDelta;
  Vec2 anchorAtPivot{rl->anchorMin.x + (rl->anchorMax.x - rl->anchorMin.x) * rl->pivot.x,
                     rl->anchorMin.y + (rl->anchorMax.y - rl->anchorMin.y) * rl->pivot.y};
  // The parent's own corner is added because its rectangle lies around its pivot, not at zero.
  // With default anchors and pivot in a 1280 by 720 root, pp is (640, 360) and the 100 by 100
  // rectangle starts at (-50, -50) from there.
  Vec2 pp{pf.local.x + anchorAtPivot.x * pf.local.width + rl->anchoredPosition.x,
          pf.local.y + anchorAtPivot.y * pf.local.height + rl->anchoredPosition.y};
  return {pf.Map(pp), scale, {-rl->pivot.x * size.x, -rl->pivot.y * size.y, size.x, size.y}};
}

Vec2 RectLayout::size() const { return FrameOf(transform()).local.size(); }

Rect RectLayout::CanvasRect() const { return FrameOf(transform()).ToCanvas(); }

Rect RectLayout::ScreenRect() const {
  Rect r = CanvasRect();
  Canvas* c = canvas();
  float s = c ? c->scaleFactor() : Canvas::ScaleFor({1280, 720}, 0.5f);
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Canvas* RectLayout::canvas() const {
  Canvas* found = nullptr;
  for (const Transform* p = transform(); p; p = p->parent())
    if (auto* c = p->gameObject()->GetComponent<Canvas>()) found = c;
  return found;
}

}  // namespace engine
