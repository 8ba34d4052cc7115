#pragma once
// The in-level HUD (stand-in until the HUD lands): the texts and panels the
// level flow writes, and the calls it makes.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class UIGameController : public engine::Behaviour {
 public:
  static inline UIGameController* instance = nullptr;

  engine::Ref<engine::Text> txtCoin, txtShopCoins, txtCoinX2, txtScore, txtTime, txtTimeDisplay, txtScoreDisplay,
      txtHurryUp, txtLvlDisplay, txtDisPlay, txtLevelFaile, txtLevelComplete, txtLevel, txtResult;
  engine::Ref<engine::GameObject> btnPause, panelRevive, panelSpinReward, panelRate, panelLevelComplete;
  // The touch controls' pressed images, shown while their button is held.
  engine::Ref<engine::GameObject> imgLeft, imgRight, imgDown, imgJump, imgShoot;
  bool checkShowShopRevive = false;

  void Awake() override;
  void OnDestroy() override;

  // Writes the saved coin total into txtCoin.
  void ShowCoins();
  // The revive offer; with no offer it goes straight to the game-over panel.
  void ShowPanelRevive();
  // The revive countdown.
  void CountTime();
  // The level-end entry: opens the level-complete panel.
  void ShowSpinReward();
  void ShowLevelCompletePanel();
  void ShowTextResult(const std::string& message);
  void PanelShopControl_evBuyItem();
  void PanelShopControl_evBuyCoin(int amount);
};
