#pragma once
// Pointer input shared by the input layer and the UI: mouse and fingers, each
// with an id, in screen pixels from the bottom-left corner.
#include "engine/core/Math.h"

namespace engine {

// Scroll: the mouse wheel turned over the position (no press needed).
enum class PointerPhase { Down, Move, Up, Scroll };

struct PointerEvent {
  PointerEvent() = default;
  PointerEvent(PointerPhase ph, int pointerId, Vec2 at, Vec2 scroll = {})
      : phase(ph), id(pointerId), position(at), scrollDelta(scroll) {}
  PointerPhase phase = PointerPhase::Down;
  int id = 0;  // -1 the mouse, 0.. fingers
  Vec2 position;
  Vec2 scrollDelta;  // wheel steps (y up is away from the player), Scroll only
};

struct PointerEventData {
  PointerEventData() = default;
  PointerEventData(int id, Vec2 at, Vec2 press, Vec2 scroll = {})
      : pointerId(id), position(at), pressPosition(press), scrollDelta(scroll) {}
  int pointerId = 0;
  Vec2 position;       // screen pixels, bottom-left origin
  Vec2 pressPosition;  // where this pointer went down
  Vec2 scrollDelta;    // wheel steps, scroll events only
};

// Implemented by UI components that take pointer events. The event goes to
// the first enabled handler from the hit widget up through its parents.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  // Up on the same handler that took the down.
  virtual void OnPointerClick(const PointerEventData&) {}
  // The pointer moved while pressed on this handler.
  virtual void OnDrag(const PointerEventData&) {}
};

// Implemented by UI components that are dragged (scroll views, lists). A
// drag goes to the first enabled one from the pressed widget up through its
// parents, so a drag that starts on a button inside a scroll view scrolls
// it; once the pointer has moved DRAG_THRESHOLD pixels from where it went
// down the drag begins and the press no longer counts as a click.
class DragHandler {
 public:
  static constexpr float DRAG_THRESHOLD = 10;  // screen pixels
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDragMove(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

// Implemented by UI components that take the mouse wheel; the wheel goes to
// the first enabled one from the widget under the pointer up.
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEventData&) {}
};

}  // namespace engine
