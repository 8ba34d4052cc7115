#include "player/TamsoPlayerController.h"

void TamsoPlayerController::Awake() { Instance = this; }
void TamsoPlayerController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
void TamsoPlayerController::JumpEnemy() {}
void TamsoPlayerController::JumpEnemyStone() {}
void TamsoPlayerController::JumpTrampoline() {}
void TamsoPlayerController::DeActiveShield() {}
