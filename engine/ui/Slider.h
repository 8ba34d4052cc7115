#pragma once
// A value between a minimum and a maximum, shown by a fill and a handle and
// set by pointer presses and drags along its rectangle.
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectLayout;

class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  bool wholeNumbers = false;
  Ref<RectLayout> fillRect;    // its anchors follow the value
  Ref<RectLayout> handleRect;  // placed at the value
  Event<float> onValueChanged;

  float value() const { return value_; }
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Clamps (and rounds for whole numbers); notifies when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // A reversed range is put in order; the value is clamped into it.
  void SetRange(float min, float max);
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  void UpdateVisuals();

  void Awake() override { UpdateVisuals(); }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  void SetFromPointer(Vec2 screen);
  float value_ = 0, min_ = 0, max_ = 1;
};

}  // namespace engine
