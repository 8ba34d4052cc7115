/*
 * Moves a content rectangle behind a viewport by drag, wheel or code and treats its edges
 * according to the movement type. Positions and velocity are in canvas units; ContentPosition and
 * SetContentPosition convert between these and the content's anchored position. The input handlers
 * work out a wanted position, OffsetAfter tells how far it lies outside the limits, and LateUpdate
 * glides or springs on while no drag is active. Moves end in Notify, which reports the normalized
 * position if it changed.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {

// How far content dragged o past an edge is shown: less and less the further
// it goes, never more than the viewport.
float RubberDelta(float o, float viewSize) {
  if (viewSize <= 0) return 0;
  // With viewSize 500, a pull of 100 shows as (1 - 1 / 1.11) * 500, about 49.5.
  return (1 - 1 / (std::fabs(o) * 0.55f / viewSize + 1)) * viewSize * mathf::Sign(o);
}

// A critically damped spring towards target over about smoothTime.
float SpringTo(float current, float target, float& speed, float smoothTime, float dt) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x): for x = 0.5 it gives about 0.606.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True when out has reached or passed target from the side where current lies.
  if ((target - current > 0) == (out > target)) {  // no overshoot
    out = target;
    speed = 0;
  }
  return out;
}

float CanvasScaleOf(const RectLayout* rl) {
  Canvas* c = rl ? rl->canvas() : nullptr;
  return c ? c->scaleFactor() : Canvas::ScaleFor({1280, 720}, 0.5f);
}

}  // namespace

void ScrollView::EnsureMask() {
  if (RectLayout* v = view())
    if (!v->GetComponent<RectMask>()) v->gameObject()->AddComponent<RectMask>();
}

void ScrollView::Awake() {
  // Fields set after the component was added are seen at Start.
  if (viewport.get()) EnsureMask();
}

RectLayout* ScrollView::view() const {
  if (RectLayout* v = viewport.get()) return v;
  return GetComponent<RectLayout>();
}

bool ScrollView::Bounds(Rect& viewRect, Rect& contentRect) const {
  RectLayout* v = view();
  RectLayout* c = content.get();
  if (!v || !c) return false;
  // A layout group may still have to resize the content, so it is brought up to date before the
  // rectangles are read.
  if (auto* lg = c->GetComponent<LayoutGroup>()) lg->EnsureLayout();
  viewRect = v->CanvasRect();
  contentRect = c->CanvasRect();
  return true;
}

// Returns the correction that brings the content back within its limits after a move by delta,
// zero if none is needed. With a view from 0 to 300 and content from 0 to 1000, a delta.x of 50
// gives -50, and -750 leaves the right edge at 250 and gives 50.
Vec2 ScrollView::OffsetAfter(Vec2 delta) const {
  Rect v, c;
  if (!Bounds(v, c) || movementType == MovementType::Unrestricted) return {};
  c.x += delta.x;
  c.y += delta.y;
  Vec2 off;
  if (horizontal) {
    // Smaller content keeps to the left edge.
    if (c.width <= v.width || c.xMin() > v.xMin()) off.x = v.xMin() - c.xMin();
    else if (c.xMax() < v.xMax()) off.x = v.xMax() - c.xMax();
  }
  if (vertical) {
    // Smaller content keeps to the top edge.
    if (c.height <= v.height || c.yMax() < v.yMax()) off.y = v.yMax() - c.yMax();
    else if (c.yMin() > v.yMin()) off.y = v.yMin() - c.yMin();
  }
  return off;
}

Vec2 ScrollView::ParentScale() const {
  RectLayout* c = content.get();
  if (!c || !c->transform()->parent()) return {1, 1};
  Vec2 s = RectLayout::FrameOf(c->transform()->parent()).scale;
  // A zero scale becomes 1 because SetContentPosition divides by it.
  return {s.x != 0 ? s.x : 1, s.y != 0 ? s.y : 1};
}

Vec2 ScrollView::ContentPosition() const {
  RectLayout* c = content.get();
  if (!c) return {};
  Vec2 s = ParentScale();
  return {c->anchoredPosition.x * s.x, c->anchoredPosition.y * s.y};
}

void ScrollView::SetContentPosition(Vec2 p) {
  RectLayout* c = content.get();
  if (!c) return;
  Vec2 s = ParentScale();
  // Axes that do not scroll keep their position, so callers may pass a vector with both parts set.
  if (horizontal) c->anchoredPosition.x = p.x / s.x;
  if (vertical) c->anchoredPosition.y = p.y / s.y;
}

Vec2 ScrollView::normalizedPosition() const {
  Rect v, c;
  if (!Bounds(v, c)) return {};
  Vec2 n;
  // 0 is the left or bottom end, 1 the right or top. Content 1000 wide in a view of 300, with its
  // left edge 350 left of the view's, gives 350 / 700 = 0.5. An axis whose content fits stays 0,
  // and a pull past an edge goes outside 0 to 1.
  if (c.width > v.width) n.x = (v.xMin() - c.xMin()) / (c.width - v.width);
  if (c.height > v.height) n.y = (v.yMin() - c.yMin()) / (c.height - v.height);
  return n;
}

void ScrollView::SetNormalizedPosition(Vec2 t) {
  Rect v, c;
  if (!Bounds(v, c)) return;
  Vec2 p = ContentPosition();
  if (c.width > v.width) p.x += v.xMin() - mathf::Clamp01(t.x) * (c.width - v.width) - c.xMin();
  if (c.height > v.height) p.y += v.yMin() - mathf::Clamp01(t.y) * (c.height - v.height) - c.yMin();
  SetContentPosition(p);
  velocity_ = {};
  // Keeps this jump from counting as drag speed in the next LateUpdate.
  prevPosition_ = ContentPosition();
  Notify();
}

void ScrollView::SetHorizontalNormalizedPosition(float t) { SetNormalizedPosition({t, normalizedPosition().y}); }
void ScrollView::SetVerticalNormalizedPosition(float t) { SetNormalizedPosition({normalizedPosition().x, t}); }

void ScrollView::OnBeginDrag(const PointerEventData&) {
  if (!isActiveAndEnabled()) return;
  dragging_ = true;
  velocity_ = {};
  dragStartContent_ = ContentPosition();
  prevPosition_ = dragStartContent_;
}

void ScrollView::OnDragMove(const PointerEventData& e) {
  if (!dragging_) return;
  float scale = CanvasScaleOf(view());
  // The content follows the pointer from where it went down.
  Vec2 moved = (e.position - e.pressPosition) / scale;
  if (!horizontal) moved.x = 0;
  if (!vertical) moved.y = 0;
  // Built from the start of the drag, not from the last move, so rounding and edge corrections do
  // not add up.
  Vec2 target = dragStartContent_ + moved;
  Vec2 cur = ContentPosition();
  Vec2 off = OffsetAfter(target - cur);
  if (movementType == MovementType::Clamped) {
    target = target + off;
  } else if (movementType == MovementType::Elastic) {
    Rect v, c;
    Bounds(v, c);
    // target + off is the edge itself; subtracting the damped pull puts the content a little past
    // it. For off.x = -100 and a 500 wide view it ends about 49.5 right of the edge.
    if (off.x != 0) target.x = target.x + off.x - RubberDelta(off.x, v.width);
    if (off.y != 0) target.y = target.y + off.y - RubberDelta(off.y, v.height);
  }
  SetContentPosition(target);
  Notify();
}

// velocity_ is left as it is, so LateUpdate can carry the release speed on.
void ScrollView::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollView::OnDisable() { dragging_ = false; velocity_ = {}; }

void ScrollView::OnScroll(const PointerEventData& e) {
  if (!content.get()) return;
  // The wheel turned towards the player (or tilted right) goes on down (or
  // right) through the content; a view that scrolls on one axis only takes
  // the wheel's main axis for it.
  Vec2 w = e.scrollDelta;
  float forward = std::fabs(w.y) > std::fabs(w.x) ? -w.y : w.x;
  Vec2 d{-w.x, -w.y};
  if (horizontal && !vertical) d = {-forward, 0};
  if (vertical && !horizontal) d = {0, forward};
  Vec2 delta = d * scrollSensitivity;
  Vec2 p = ContentPosition() + delta;
  // Elastic content may be pushed past its edge here; LateUpdate springs it back.
  if (movementType == MovementType::Clamped) p = p + OffsetAfter(delta);
  velocity_ = {};
  SetContentPosition(p);
  prevPosition_ = ContentPosition();
  Notify();
}

void ScrollView::LateUpdate() {
  if (!content.get()) return;
  float dt = Time::unscaledDeltaTime;
  Vec2 pos = ContentPosition();
  if (!dragging_ && dt > 0) {
    Vec2 off = OffsetAfter({});
    float* axes[2] = {&pos.x, &pos.y};
    float* speeds[2] = {&velocity_.x, &velocity_.y};
    float offs[2] = {off.x, off.y};
    for (int i = 0; i < 2; ++i) {
      float& p = *axes[i];
      float& v = *speeds[i];
      if (movementType == MovementType::Elastic && offs[i] != 0) {
        // p + offs[i] is the position at the edge, so the spring starts with the speed the content
        // already has and ends there.
        p = SpringTo(p, p + offs[i], v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // decelerationRate is the share of speed left after one second, whatever the frame rate:
        // at 0.25, half a second leaves half.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // OffsetAfter measures from where the content is now, so it gets the planned move, not the
      // new position. A corrected axis loses its speed, or it would keep pushing at the edge.
      Vec2 back = OffsetAfter(pos - ContentPosition());
      if (back.x != 0) velocity_.x = 0;
      if (back.y != 0) velocity_.y = 0;
      pos = pos + back;
    }
    SetContentPosition(pos);
  }
  if (dragging_ && inertia && dt > 0) {
    // The release speed: the recent speed of the drag, smoothed.
    Vec2 now = (pos - prevPosition_) / dt;
    // The weight grows with the frame time and is capped at 1: at dt 0.02 a fifth of the
    // difference is taken over, so a drag at 500 raises a velocity of 0 to 100.
    velocity_ = velocity_ + (now - velocity_) * std::min(1.0f, dt * 10);
  }
  prevPosition_ = ContentPosition();
  Notify();
}

void ScrollView::Notify() {
  Vec2 n = normalizedPosition();
  if (n == lastNotified_) return;
  // Stored before the call, so a handler that sets the same position again does not set off
  // another round.
  lastNotified_ = n;
  onValueChanged.Invoke(n);
}

}  // namespace engine
