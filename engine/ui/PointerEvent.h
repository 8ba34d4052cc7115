#pragma once
// Pointer input shared by the input layer and the UI: mouse and fingers, each
// with an id, in screen pixels from the bottom-left corner.
#include "engine/core/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  PointerPhase phase = PointerPhase::Down;
  int id = 0;  // -1 the mouse, 0.. fingers
  Vec2 position;
};

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // screen pixels, bottom-left origin
  Vec2 pressPosition;  // where this pointer went down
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

}  // namespace engine
