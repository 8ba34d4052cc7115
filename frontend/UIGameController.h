#pragma once
// The in-level HUD: the coin, score, time and level texts, the mission
// targets, the touch buttons' pressed images, and the panels that close a
// level: the revive offer with its countdown, game over, level complete and
// the rate prompt. The level flow writes its texts and calls its operations.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "core/EventCallback.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

class UIGameController : public engine::Behaviour {
 public:
  static inline UIGameController* instance = nullptr;

  engine::Ref<engine::Text> txtCoin, txtShopCoins, txtCoinX2, txtScore, txtTime, txtTimeDisplay, txtScoreDisplay,
      txtHurryUp, txtLvlDisplay, txtDisPlay, txtLevelFaile, txtLevelComplete, txtLevel, txtResult;
  engine::Ref<engine::Text> txtBombInGame, txtPowInGame, txtMission1, txtMission2;
  engine::Ref<engine::Image> imgM1, imgM2;
  // The sprites mission icons are picked from by name.
  std::vector<std::string> imgEnemies = {"walker_walk1", "turtle_walk1", "bee"};
  engine::Ref<engine::GameObject> btnPause, panelRevive, panelSpinReward, panelRate, panelLevelComplete,
      panelLeaderboard;
  // The touch controls' pressed images, shown while their button is held.
  engine::Ref<engine::GameObject> imgLeft, imgRight, imgDown, imgJump, imgShoot;
  engine::Ref<engine::GameObject> imgShootingCoins;
  // The coins-lost effect (its animator's bool "play").
  engine::Ref<engine::Animator> objCoinsLose;
  // The shield button, shown while a bought shield waits to be used.
  engine::Ref<engine::GameObject> useShield;
  // The level-start popup with the mission targets.
  engine::Ref<engine::GameObject> popupMission;
  // The revive offer.
  engine::Ref<engine::Text> txtReviveCoins, txtTimeCountRevive, txtShowRewardedFailed;
  engine::Ref<engine::GameObject> revive, reviveFail, complete, completeFail;
  float timeRevive = 5;
  bool pauseTimeRevive = false;
  bool checkShowShopRevive = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Writes the saved coin total into txtCoin.
  void ShowCoins();
  // Plays the coins-lost effect for 0.5 s of game time.
  void AnimCoinsLose();
  // Shows the shield button: on every tenth level it stays but cannot be
  // pressed; elsewhere its animator rests at 3 s, runs at 20 s, rests at 23 s.
  void ActiveBuyShield();
  void SetBtnShoot();
  void SetBtnNormalShoot();
  // The revive offer, 1 s after a game over; with no offer, the game-over panel.
  void ShowPanelRevive();
  // The revive countdown (restarted by the level controller when the shop closes).
  void CountTime();
  void Revival();
  void RevivalBuyCoins();
  void ClosePanelRevive();
  void TryToShowLevelFinishAds(bool completed);
  // The level-end entry: the bonus spin on a level's first reward, otherwise
  // the level-complete panel.
  void ShowSpinReward();
  void ShowLevelCompletePanel();
  void CloseSpinReward();
  void CallX2Coin();
  void ButtonRate();
  void CloseRate();
  void ShowLeaderboard();
  void CloseLeaderboard();
  void ShowScore();
  void ShowMission();
  // The sprite of imgEnemies that shows a mission's enemy ("" when none).
  std::string MissionSprite(std::string name) const;
  void ShowTextResult(const std::string& message);
  void PanelShopControl_evBuyItem();
  void PanelShopControl_evBuyCoin(int amount);
  // The shop's hook: the bullet skin in use shows in imgSkin (one sprite
  // name per skin in spritesSkin).
  void SetImgSkin();
  engine::Ref<engine::Image> imgSkin;
  std::vector<std::string> spritesSkin;

  // Seconds left on the revive countdown.
  float timeLeft() const { return time_; }
  bool revivePanelOpen() const;
  // The price the revive panel shows and charges.
  static int RevivePrice();

 private:
  engine::Routine CountTimeRoutine();
  engine::Routine LevelCompleteRoutine();
  void NotAvaiableVideo();
  void ActionRewardRevive();
  void ResetVideoButtons();
  void ShowVideoFailed();

  float time_ = 0;
  bool levelCompleted_ = false;
  bool reviveClosed_ = false;
  engine::RoutineHandle countdown_;
  engine::RoutineHandle coinsLose_;
  // A shield bought before the scene wired the button shows at start.
  bool shieldPending_ = false;
  EventCallback videoListener_;
};
