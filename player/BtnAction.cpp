#include "player/BtnAction.h"

#include "core/GameData.h"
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
  if (isShoot) Shoot();
  if (isJump)
    if (TamsoPlayerController* hero = TamsoPlayerController::Instance) hero->MrOnPointerDown();
}

// Free with fire power; else each bullet costs the remote price, and nothing
// flies when the coins do not cover one.
void BtnAction::Shoot() {
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  if (hero && !hero->IsDead()) {
    const bool paid = !GameData::playerCanShoot;
    if (!paid || GameData::GetCoin() >= TamsoPlayerController::ShootPrice()) {
      if (hero->isShootAgain) hero->StartRoutine(hero->CheckShootAgain(paid));
    } else if (UIGameController* hud = UIGameController::instance) {
      hud->AnimCoinsLose();  // too few coins: nothing flies
    }
  }
  ShowShootImage(true);
}

void BtnAction::OnUp() {
  pressed = false;
  if (isShoot) ShowShootImage(false);
  if (isJump)
    if (TamsoPlayerController* hero = TamsoPlayerController::Instance) hero->MrOnPointerUp();
}
