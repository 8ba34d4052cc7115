#include "player/PlayerDie.h"

#include "core/GameController.h"

void PlayerDie::Awake() { Instance = this; }
void PlayerDie::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
void PlayerDie::Die() {
  if (die) return;
  die = true;
  if (GameController::Instance) GameController::Instance->gameState = GameController::GAMEOVER;
}
