/*
 * Flips a stored flag on clicks, shows or hides the check graphic to match, then tells the
 * listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::UpdateVisuals() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::SetIsOn(bool on) {
  // Stops here on an unchanged value, so a listener setting the same state again does not loop.
  if (on == isOn_) return;
  isOn_ = on;
  UpdateVisuals();
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  UpdateVisuals();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (interactable() && isActiveAndEnabled()) SetIsOn(!isOn_);
}

}  // namespace engine
