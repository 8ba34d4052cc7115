#pragma once
// The level controller: one attempt at a level in the level scene. It starts
// the level behind the "GET READY" banner, runs the level clock, pauses and
// resumes, opens the in-game shop, restarts, leaves to the map, re-enters after
// a revive, turns the game-over state into the game-over dialog and pays out
// the win coins. The win and lose panels belong to WinLoseController.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
class Slider;
}
class FunctionItem;
class MapHidden;
class TamsoPlayerController;
class UIGameController;

class GameController : public engine::Behaviour {
 public:
  enum GAME_STATE { RUNNING = 0, GAMEOVER = 1, NORMAL = 2, WIN = 3, MOVE = 4, PREPARE = 5, PAUSE = 6 };

  // The level scene's controller; set when it wakes, cleared when it goes.
  static inline GameController* Instance = nullptr;
  // Stars picked up in this level.
  static inline int curStar = 0;

  GAME_STATE gameState = RUNNING;
  int curLevel = 0;
  // Remaining time in clock ticks. The scene's value is tested by the first
  // tick; the level start then copies GameData::totalTime into it.
  float totalTime = 360;
  int realTime = 0;  // totalTime truncated, as shown
  bool isShowGameComplete = false;
  bool isBossDie = false, isWinBossMap = false, isMeetBoss = false;
  int shootCoinsSpent = 0;
  // Set by the snail's shell hit; any run or jump of the hero clears it.
  bool checkhitSnail = false;
  int rewardCoins = 0;
  bool isComplete = false;
  float coinsCount = 0;
  std::vector<engine::Ref<engine::GameObject>> lstEnemies;
  engine::Ref<MapHidden> map;
  engine::Ref<UIGameController> ui;

  // Set by the scene.
  engine::Ref<engine::GameObject> panelPause, panelGameOver, panelComplete, panelSetting, panelLoading, gShopPanel,
      gGameGUI, gPrepareStart, gX2Coin, gBalloon;
  engine::Ref<engine::GameObject> btnPause, btnNext;  // the pause button; the level-complete play button
  engine::Ref<engine::Transform> gPlayer, posMap;
  engine::TemplateRef gBone;
  engine::Ref<engine::Slider> slMusic, slSound;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Buttons.
  void CallPauseEvent();
  void CallResumeGame();
  void CallReStartGame();
  void CallShowMapMenu();
  void CallNextButton();
  void CallShowShop(const std::string& sceneName);
  void AddMoreCoin();
  void CloseShopPanel();
  void CallShowSetting();
  void CloseSetting();
  void ClosePopup(engine::GameObject* panel);

  // Called by the flag, the castle, the bosses and the HUD.
  void SetNextLevel();
  void ShowDialogLevelComplete();
  void ShowDialogLevelCompleteNoel();
  void RevivalPlayer();
  // Stores the win reward in rewardCoins; returns twice reward plus coins collected.
  int CoinsRewardWin();
  void SetX2Coins();
  void SetStarLevel();

 private:
  engine::Routine CountDownTime();
  engine::Routine CountCoins();
  void PlainStart();
  void ReviveStart();
  void PutPlayerBack();
  void OpenShop();
  void LogCoinsOfAttempt();
  void LoadAfterInterstitial(const std::string& scene, bool async);
  void MakeHeroInvincible();
  void StartHurryUp();
  TamsoPlayerController* Hero() const;
  FunctionItem* HeroItems() const;
  bool HeroDead() const;
  static void CancelSteering();

  bool dialogDue_ = false;
  bool gameOverOpened_ = false;
  bool hurryStarted_ = false;
  bool timeUp_ = false;
  bool subscribed_ = false;
  // The shop's announcements the HUD hears while this controller is enabled.
  int shopItemListener_ = 0, shopCoinListener_ = 0, shopResultListener_ = 0;
};
