#pragma once
// An on-screen control that reports press and release (move left or right,
// jump, shoot). Each pointer counts: it is held while any pointer holds it,
// and other buttons can be held by other fingers at the same time.
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class HoldButton : public Selectable {
 public:
  Event<> onDown;  // the first pointer went down on it
  Event<> onUp;    // the last pointer let go (or it was disabled or hidden while held)
  bool held() const { return isPressed(); }

 protected:
  void OnPressBegin(const PointerEventData&) override { onDown.Invoke(); }
  void OnPressEnd(const PointerEventData&) override { onUp.Invoke(); }
};

}  // namespace engine
