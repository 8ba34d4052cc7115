#include "services/IronsourceController.h"

#include "core/SceneSingleton.h"

void IronsourceController::Awake() { SceneSingleton::Set(this, instance_, "IronsourceController"); }
void IronsourceController::OnDestroy() {
  SceneSingleton::Clear(this, instance_);
}
// No ads are wired yet: the gate always says no.
bool IronsourceController::ShouldShowInter() { return false; }
void IronsourceController::ShowInter(std::function<void()> onClosed) {
  if (onClosed) onClosed();
}
