#pragma once
// Base of the controls (button, hold button, slider, toggle): an
// interactable flag, the pointers pressing it, and a tint on its graphic for
// the pressed and disabled looks.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Graphic;

class Selectable : public Behaviour, public PointerHandler {
 public:
  Color normalColor = Color::White();
  Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
  Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
  // The graphic tinted by the control's state; the one on this object when unset.
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Held by at least one pointer.
  bool isPressed() const { return !pressedBy_.empty(); }
  bool IsPressedBy(int pointerId) const;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The first pointer went down on it / the last one came up (or the press
  // was cancelled because the control was disabled or hidden).
  virtual void OnPressBegin(const PointerEventData&) {}
  virtual void OnPressEnd(const PointerEventData&) {}
  Graphic* graphic() const;
  void ApplyTint();

 private:
  bool interactable_ = true;
  std::vector<int> pressedBy_;
};

}  // namespace engine
