#include "frontend/UIGameController.h"

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "engine/ui/Text.h"
#include "services/LogEventFireBase.h"

void UIGameController::Awake() { SceneSingleton::Set(this, instance, "UIGameController"); }
void UIGameController::OnDestroy() {
  SceneSingleton::Clear(this, instance);
}

void UIGameController::ShowCoins() {
  if (txtCoin) txtCoin->SetText(GameData::RECoin(GameData::GetCoin()));
}

// No revive offer yet: straight to the game-over panel.
void UIGameController::ShowPanelRevive() {
  LogEventFireBase::LogLevelEnd(false, int(GameData::timePlay), 0, GameData::level, GameData::coinsBeforeStartLevel,
                                GameData::shootCount);
  GameData::positionInter = "game_over";
  GameData::buyShowHidden = false;
  if (GameController::Instance && GameController::Instance->panelGameOver)
    GameController::Instance->panelGameOver->SetActive(true);
}

void UIGameController::CountTime() {}

// No bonus spin yet: straight to the level-complete panel.
void UIGameController::ShowSpinReward() { ShowLevelCompletePanel(); }

void UIGameController::ShowLevelCompletePanel() {
  if (GameController::Instance && GameController::Instance->panelComplete)
    GameController::Instance->panelComplete->SetActive(true);
}

void UIGameController::ShowTextResult(const std::string& message) {
  if (!txtResult) return;
  txtResult->gameObject()->SetActive(true);
  txtResult->SetText(message);
  txtResult->color.a = 1;
}

void UIGameController::PanelShopControl_evBuyItem() {
  std::string coins = GameData::RECoin(GameData::GetCoin());
  if (txtShopCoins) txtShopCoins->SetText(coins);
  if (txtCoin) txtCoin->SetText(coins);
}

void UIGameController::PanelShopControl_evBuyCoin(int) { PanelShopControl_evBuyItem(); }
