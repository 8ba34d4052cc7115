/*
 * Keeps the list of pointers holding a control and reduces it to one begin and one end per hold,
 * then tints the graphic to match. Releases come from a pointer's up, from SetInteractable or from
 * OnDisable.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
  Graphic* g = graphic();
  if (!g) return;
  if (!interactable_) g->tint = disabledColor;
  else if (isPressed()) g->tint = pressedColor;
  else g->tint = normalColor;
}

void Selectable::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // The list is cleared before the hook runs, so isPressed() is already false inside it. The event
  // carries the last pointer's id but no real positions.
  if (!on && !pressedBy_.empty()) {
    PointerEventData e{pressedBy_.back(), {}, {}};
    pressedBy_.clear();
    OnPressEnd(e);
  }
  ApplyTint();
}

bool Selectable::IsPressedBy(int id) const {
  return std::find(pressedBy_.begin(), pressedBy_.end(), id) != pressedBy_.end();
}

void Selectable::OnPointerDown(const PointerEventData& e) {
  if (!interactable_ || IsPressedBy(e.pointerId)) return;
  EventSystem::SetSelected(gameObject());
  pressedBy_.push_back(e.pointerId);
  // With two fingers, the first down begins the press and the last up ends it.
  if (pressedBy_.size() == 1) OnPressBegin(e);
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData& e) {
  auto it = std::find(pressedBy_.begin(), pressedBy_.end(), e.pointerId);
  // A pointer already dropped by disabling ends here, so no second end is sent.
  if (it == pressedBy_.end()) return;
  pressedBy_.erase(it);
  if (pressedBy_.empty()) OnPressEnd(e);
  ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
  // A control hidden while held lets go, so nothing stays pressed for good.
  if (!pressedBy_.empty()) {
    PointerEventData e{pressedBy_.back(), {}, {}};
    pressedBy_.clear();
    OnPressEnd(e);
  }
  ApplyTint();
}

}  // namespace engine
