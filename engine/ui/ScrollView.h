#pragma once
// A viewport that shows part of a larger content, moved by dragging (mouse or
// finger) and by the mouse wheel, vertically, horizontally or both. Beyond
// its edges the content is held (clamped), pulled back by a spring
// (elastic) or left free; released with speed it glides on and slows down
// (inertia). The viewport clips the content (its object gets a mask).
// Positions are in canvas units and the UI's unscaled time, so a list
// scrolls while the game is paused.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectLayout;

class ScrollView : public Behaviour, public DragHandler, public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectLayout> content;
  Ref<RectLayout> viewport;  // this object's own layout when unset
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;          // seconds the spring takes to pull back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed kept after a second
  float scrollSensitivity = 40;     // canvas units per wheel step
  // The normalised position, whenever the content moved.
  Event<Vec2> onValueChanged;

  // 0 shows the content's left (bottom) edge, 1 its right (top) edge; 0 on
  // an axis where the content is no larger than the viewport.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);  // each axis clamped to 0..1
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float t);
  void SetVerticalNormalizedPosition(float t);

  Vec2 velocity() const { return velocity_; }  // canvas units per second
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  void Awake() override;
  void Start() override { EnsureMask(); }
  void LateUpdate() override;
  void OnDisable() override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDragMove(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void OnScroll(const PointerEventData& e) override;

 private:
  RectLayout* view() const;
  void EnsureMask();
  // Viewport and content rectangles in canvas units, the content laid out first.
  bool Bounds(Rect& viewRect, Rect& contentRect) const;
  // What moving the content by delta (canvas units) leaves to correct to
  // bring it back inside the viewport's edges.
  Vec2 OffsetAfter(Vec2 delta) const;
  // Canvas units to the content's anchored position units and back.
  Vec2 ParentScale() const;
  Vec2 ContentPosition() const;  // canvas units
  void SetContentPosition(Vec2 p);
  void Notify();

  bool dragging_ = false;
  Vec2 dragStartContent_;
  Vec2 velocity_;
  Vec2 prevPosition_;
  Vec2 lastNotified_{-1e9f, -1e9f};
};

}  // namespace engine
