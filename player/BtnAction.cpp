#include "player/BtnAction.h"

#include "frontend/UIGameController.h"
#include "player/TamsoPlayerController.h"

namespace {
void ShowShootImage(bool on) {
  if (UIGameController* hud = UIGameController::instance)
    if (hud->imgShoot) hud->imgShoot->SetActive(on);
}
}  // namespace

void BtnAction::OnDown() {
  pressed = true;
  // The shot itself is the shooting code's half; the pressed image shows while held.
  if (isShoot) ShowShootImage(true);
  if (isJump)
    if (TamsoPlayerController* hero = TamsoPlayerController::Instance) hero->MrOnPointerDown();
}

void BtnAction::OnUp() {
  pressed = false;
  if (isShoot) ShowShootImage(false);
  if (isJump)
    if (TamsoPlayerController* hero = TamsoPlayerController::Instance) hero->MrOnPointerUp();
}
