/*
 * Holds a value within a range, sets it from pointer positions and shows it by rewriting the
 * anchors of the fill and the handle. Pointer input becomes a fraction of the range and passes
 * through SetValue into Set, which clamps, stores, updates the visuals and then notifies. SetRange
 * clamps and notifies by itself.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"

namespace engine {

void Slider::Set(float v, bool notify) {
  // NaN compares unequal to everything, so it would count as a change on every call.
  if (std::isnan(v)) v = min_;
  v = mathf::Clamp(v, min_, max_);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) return;
  // Stored and shown before the listeners run, so they read the new state.
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetRange(float lo, float hi) {
  if (lo > hi) std::swap(lo, hi);
  min_ = lo;
  max_ = hi;
  float old = value_;
  value_ = mathf::Clamp(value_, min_, max_);
  UpdateVisuals();
  if (old != value_) onValueChanged.Invoke(value_);
}

// An empty range gives 0 instead of dividing by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * mathf::Clamp01(t)); }

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  auto axis = [&](Vec2& v) -> float& { return vertical ? v.y : v.x; };
  if (RectLayout* f = fillRect.get()) {
    // At t 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. The other axis keeps its
    // anchors.
    axis(f->anchorMin) = reverse ? 1 - t : 0;
    axis(f->anchorMax) = reverse ? 1 : t;
  }
  if (RectLayout* h = handleRect.get()) {
    axis(h->anchorMin) = reverse ? 1 - t : t;
    axis(h->anchorMax) = reverse ? 1 - t : t;
  }
}

void Slider::SetFromPointer(Vec2 p) {
  RectLayout* rl = GetComponent<RectLayout>();
  if (!rl) return;
  Rect r = rl->ScreenRect();
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  float t = vertical ? (r.height > 0 ? (p.y - r.y) / r.height : 0) : (r.width > 0 ? (p.x - r.x) / r.width : 0);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
  // The clamp in here holds the value at an end when a drag leaves the rectangle.
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  // The base call records the pointer, which OnDrag needs before it will follow it.
  Selectable::OnPointerDown(e);
  if (interactable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (interactable() && IsPressedBy(e.pointerId)) SetFromPointer(e.position);
}

}  // namespace engine
