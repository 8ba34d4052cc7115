#include "services/IronsourceController.h"

void IronsourceController::Awake() { instance_ = this; }
void IronsourceController::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}
// No ads are wired yet: the gate always says no.
bool IronsourceController::ShouldShowInter() { return false; }
void IronsourceController::ShowInter(std::function<void()> onClosed) {
  if (onClosed) onClosed();
}
