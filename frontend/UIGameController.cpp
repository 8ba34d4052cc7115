/*
 * Drives the in-game screen: item and coin counts, mission targets, the shield button, the revive
 * offer and the panels that end a level. A revive offer runs from ShowPanelRevive through a
 * countdown to either RevivalPlayer or ClosePanelRevive, and the latter leads to game over.
 * reviveClosed_ marks the offer as decided, so that only one of these outcomes follows. Most state
 * is read from GameData, and the level's panels are reached through GameController, which may be
 * absent.
 */
#include "frontend/UIGameController.h"

#include <cctype>

#include "core/EventDispatcher.h"
#include "core/Helper.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/SceneSingleton.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/AchievementController.h"
#include "frontend/MenuLinks.h"
#include "player/EventLog.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"
#include "services/SDKInitializer.h"

using namespace engine;

namespace {

constexpr const char* VIDEO_FAILED = "Video is not available\nPlease try again!";

void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}

// Asked for afresh at each use, so a callback that arrives late works with the controller of that
// moment; callers must allow for null.
GameController* Level() { return GameController::Instance; }

}  // namespace

void UIGameController::Awake() {
  SceneSingleton::Set(this, instance, "UIGameController");
  if (Text* t = txtBombInGame.get()) t->text = std::to_string(GameData::GetTotalItem(true));
  if (Text* t = txtPowInGame.get()) t->text = std::to_string(GameData::GetTotalItem(false));
}

void UIGameController::OnDestroy() { SceneSingleton::Clear(this, instance); }

void UIGameController::Start() {
  time_ = timeRevive;
  // The target counts are filled in only on a plain start of a level, not after a revive, from a
  // checkpoint or in the isNoel mode.
  if (!GameData::hasUseRevival && !GameData::isCheckPoint && !GameData::isNoel) {
    auto it = GameData::dicEnemy.find(GameData::level);
    // A level without a mission record shows no targets.
    if (it != GameData::dicEnemy.end()) {
      if (Text* t = txtMission1.get()) t->text = std::to_string(it->second.quantityM1);
      if (Text* t = txtMission2.get()) t->text = std::to_string(it->second.quantityM2);
    } else {
      if (Text* t = txtMission1.get()) t->gameObject()->SetActive(false);
      if (Text* t = txtMission2.get()) t->gameObject()->SetActive(false);
      if (Image* i = imgM1.get()) i->gameObject()->SetActive(false);
      if (Image* i = imgM2.get()) i->gameObject()->SetActive(false);
    }
  }
  Show(imgShootingCoins, !GameData::playerCanShoot);
  if (Text* t = txtLevel.get()) t->text = std::to_string(GameData::level);
  ShowMission();
  // Does the shield work that OnEnable put off. The purchase is looked at again because it may
  // have changed since.
  if (shieldPending_) {
    shieldPending_ = false;
    if (GameData::buyShield) ActiveBuyShield();
  }
  // The mission popup opens once per level load asked for by the map or the
  // next-level step; a revive's reload shows none.
  if (GameData::canShowPopupMission && !GameData::hasUseRevival) Show(popupMission, true);
}

// Only ever turns the picture on, undoing anything that hid it while the player cannot shoot;
// hiding it is left to SetBtnShoot.
void UIGameController::Update() {
  if (!GameData::playerCanShoot)
    if (GameObject* g = imgShootingCoins.get(); g && !g->activeSelf()) g->SetActive(true);
}

void UIGameController::OnEnable() {
  ResetVideoButtons();
  if (GameData::buyShield) {
    // useShield may still be empty when the object is first enabled, so the work then waits for
    // Start.
    if (useShield) ActiveBuyShield();
    else shieldPending_ = true;
  }
  Ref<UIGameController> self(this);
  // The handle is kept because OnDisable removes the listener with it; without that, each enabling
  // would add one more.
  videoListener_ = EventDispatcherExtension::RegisterListener(this, EventID::VideoAvailable, [self](const std::any&) {
    if (UIGameController* h = self.get()) h->ResetVideoButtons();
  });
}

void UIGameController::OnDisable() {
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_);
  StopAllRoutines();
}

void UIGameController::ResetVideoButtons() {
  Show(completeFail, false);
  Show(reviveFail, false);
  if (GameObject* r = revive.get()) r->transform()->SetLocalScale({1, 1, 1});
}

void UIGameController::ShowCoins() {
  if (Text* t = txtCoin.get()) t->SetText(GameData::RECoin(GameData::GetCoin()));
}

void UIGameController::AnimCoinsLose() {
  Animator* a = objCoinsLose.get();
  if (!a) return;
  a->gameObject()->SetActive(true);
  a->SetBool("play", true);
  // A second loss within the half second plays on from the latest one.
  StopRoutine(coinsLose_);
  Ref<Animator> anim(a);
  coinsLose_ = StartRoutine(Helper::StartAction(
      [anim] {
        if (Animator* x = anim.get()) x->SetBool("play", false);
      },
      0.5f));
}

// Most levels keep the button usable and only time its animation, while each tenth level locks it:
// level 12 starts the timers, level 20 disables the button and its first child.
void UIGameController::ActiveBuyShield() {
  Log::Info("GameData.level " + std::to_string(GameData::level));
  GameObject* button = useShield.get();
  if (!button) return;
  button->SetActive(true);
  Ref<Animator> anim(button->GetComponent<Animator>());
  if (GameData::level % 10 != 0) {
    auto animatorOn = [anim](bool on) {
      return [anim, on] {
        if (Animator* a = anim.get()) a->SetEnabled(on);
      };
    };
    // The three timers all count from now and not from one another: the animation stops at 3
    // seconds, runs again from 20 and stops at 23.
    StartRoutine(Helper::StartAction(animatorOn(false), 3));
    StartRoutine(Helper::StartAction(animatorOn(true), 20));
    StartRoutine(Helper::StartAction(animatorOn(false), 23));
  } else {
    if (button->transform()->childCount() > 0)
      if (auto* b = button->transform()->GetChild(0)->gameObject()->GetComponent<Button>()) b->SetInteractable(false);
    if (auto* b = button->GetComponent<Button>()) b->SetInteractable(false);
    if (Animator* a = anim.get()) a->SetEnabled(false);
  }
}

void UIGameController::SetBtnShoot() { Show(imgShootingCoins, false); }
void UIGameController::SetBtnNormalShoot() { Show(imgShootingCoins, true); }

// ---------------------------------------------------------------- revive offer

int UIGameController::RevivePrice() { return GameData::coinBuyRevive; }

bool UIGameController::revivePanelOpen() const {
  GameObject* p = panelRevive.get();
  return p && p->activeSelf();
}

// Once the revival has been used, or when the level's time is up, there is nothing to offer and
// the call goes straight on towards game over.
void UIGameController::ShowPanelRevive() {
  GameController* gc = Level();
  if (GameData::hasUseRevival || (gc && gc->realTime <= 0)) {
    ClosePanelRevive();
    return;
  }
  // Must be cleared before CountTime, which does nothing while the offer counts as closed.
  reviveClosed_ = false;
  time_ = timeRevive;
  if (Text* t = txtReviveCoins.get()) t->text = std::to_string(RevivePrice());
  Show(panelRevive, true);
  EventLog::Emit("panel", "revive open");
  CountTime();
}

// Carries on from the present time_ and does not refill it, so the countdown can be taken up again
// after the shop has ended it. The old routine is stopped first so that two never count together.
void UIGameController::CountTime() {
  if (reviveClosed_) return;
  StopRoutine(countdown_);
  countdown_ = StartRoutine(CountTimeRoutine());
}

// With time_ at 5, five unpaused seconds pass before the offer closes. Opening the shop ends the
// routine but keeps time_.
Routine UIGameController::CountTimeRoutine() {
  auto shopOpen = [] {
    GameController* gc = Level();
    return gc && gc->gShopPanel && gc->gShopPanel->activeSelf();
  };
  while (time_ > 0 && !shopOpen() && !reviveClosed_) {
    co_await WaitForSeconds{1};
    // Looked at again after the wait, since the shop or a decision may have come during that
    // second; it is then not taken off.
    if (shopOpen() || reviveClosed_) co_return;
    // A paused second is waited out but not counted.
    if (pauseTimeRevive) continue;
    time_ -= 1;
    if (Text* t = txtTimeCountRevive.get()) t->text = std::to_string(int(time_));
    if (time_ <= 0) ClosePanelRevive();
  }
}

void UIGameController::Revival() {
  if (GameData::hasUseRevival) return;
  IronsourceController* ads = IronsourceController::instance_;
  if (ads && ads->IsLoadedVideoReward()) {
    LogEventFireBase::LogEventRewardAds(true, "reward_revive");
    Ref<UIGameController> self(this);
    ads->ShowVideoReward(
        [self] {
          if (UIGameController* h = self.get()) h->ActionRewardRevive();
        },
        [self] {
          if (UIGameController* h = self.get()) h->NotAvaiableVideo();
        },
        [self] {
          if (UIGameController* h = self.get()) h->pauseTimeRevive = false;
        });
    // Holds the countdown while the video is up, so the offer does not run out behind it. The
    // failure callback and the last callback both release it.
    pauseTimeRevive = true;
  } else {
    LogEventFireBase::LogEventRewardAds(false, "reward_revive");
    ShowVideoFailed();
    if (GameObject* r = revive.get()) r->transform()->SetLocalScale({1, 1, 1});
    Show(reviveFail, true);
  }
}

void UIGameController::ActionRewardRevive() {
  // The revive quest counts once the video has paid, not when it starts.
  AchievementController::Report(TypeQuest::revive);
  LogEventFireBase::LogRevive("reward", int(GameData::posDie.x), GameData::level);
  // Marked as decided before the player is revived, so that a late ClosePanelRevive returns at
  // once and does not bring up game over.
  reviveClosed_ = true;
  StopRoutine(countdown_);
  if (GameController* gc = Level()) gc->RevivalPlayer();
}

void UIGameController::NotAvaiableVideo() {
  ShowVideoFailed();
  pauseTimeRevive = false;
}

void UIGameController::ShowVideoFailed() {
  if (Text* t = txtShowRewardedFailed.get()) {
    t->gameObject()->SetActive(true);
    t->text = VIDEO_FAILED;
    // Makes the text opaque again in case it was left faded.
    t->color.a = 1;
  }
}

// Holding exactly the price is enough: at a price of 500, a balance of 500 goes to 0. The price is
// read once so that the check, the charge and the log agree.
void UIGameController::RevivalBuyCoins() {
  const int price = RevivePrice();
  if (!GameData::hasUseRevival && GameData::GetCoin() >= price) {
    GameData::AddCoin(-price);
    LogEventFireBase::LogSpendVirtualCurrency("revive", price, GameData::level, "in_game", GameData::eventXMas);
    reviveClosed_ = true;
    StopRoutine(countdown_);
    if (GameController* gc = Level()) gc->RevivalPlayer();
    LogEventFireBase::LogRevive("coins", int(GameData::posDie.x), GameData::level);
    AchievementController::Report(TypeQuest::revive);
  } else {
    checkShowShopRevive = true;
    // An open shop also ends the revive countdown at its next check, so the player is not timed
    // out while buying coins.
    if (GameController* gc = Level(); gc && gc->gShopPanel) gc->gShopPanel->SetActive(true);
    GameData::sceneName = "shop_revive";
  }
}

void UIGameController::ClosePanelRevive() {
  // Declining, running out and the stray second call all end in one game over.
  if (reviveClosed_) return;
  reviveClosed_ = true;
  StopRoutine(countdown_);
  // Tested before the panel is hidden. The event is left out when ShowPanelRevive came straight
  // here without opening the panel.
  if (revivePanelOpen()) EventLog::Emit("panel", "revive close");
  Show(panelRevive, false);
  TryToShowLevelFinishAds(false);
}

// Despite the name no ad is requested here: positionInter records which ending it was, and the
// matching panel is opened. A failed level is logged first, with the counts of that attempt.
void UIGameController::TryToShowLevelFinishAds(bool completed) {
  levelCompleted_ = completed;
  if (completed) {
    GameData::positionInter = "level_complete";
    StartRoutine(LevelCompleteRoutine());
    return;
  }
  LogEventFireBase::LogLevelEnd(false, int(GameData::timePlay), 0, GameData::level, GameData::coinsBeforeStartLevel,
                                GameData::shootCount);
  Log::Info("shootCount  " + std::to_string(GameData::shootCount));
  GameData::positionInter = "game_over";
  GameData::buyShowHidden = false;
  if (GameController* gc = Level(); gc && gc->panelGameOver) {
    gc->panelGameOver->SetActive(true);
    EventLog::Emit("panel", "game_over open");
  }
}

// ---------------------------------------------------------------- level end

void UIGameController::ShowSpinReward() {
  // The spin reward is offered only if no reward is saved for this level and the panel exists;
  // otherwise the completion panel comes up directly.
  if (!GameData::GetSaveReward(GameData::levelComplete) && panelSpinReward.get()) {
    Show(panelSpinReward, true);
    EventLog::Emit("panel", "spin_reward open");
  } else {
    StartRoutine(LevelCompleteRoutine());
  }
}

void UIGameController::ShowLevelCompletePanel() { StartRoutine(LevelCompleteRoutine()); }

// Only hides the panel; the completion panel is opened separately, by ShowLevelCompletePanel.
void UIGameController::CloseSpinReward() { Show(panelSpinReward, false); }

Routine UIGameController::LevelCompleteRoutine() {
  if (GameController* gc = Level(); gc && gc->panelComplete) {
    gc->panelComplete->SetActive(true);
    EventLog::Emit("panel", "level_complete open");
  }
  // The panel is opened before this wait, so the messaging setup does not hold it back. Disabling
  // this object within the tenth of a second stops the routine, and the setup is then skipped.
  co_await WaitForSeconds{0.1f};
  SDKInitializer::InitFirebaseMessaging();
}

void UIGameController::CallX2Coin() {
  IronsourceController* ads = IronsourceController::instance_;
  if (ads && ads->IsLoadedVideoReward()) {
    Ref<UIGameController> self(this);
    ads->ShowVideoReward(
        [] {
          if (GameController* gc = Level()) gc->SetX2Coins();
        },
        [self] {
          if (UIGameController* h = self.get()) h->NotAvaiableVideo();
        },
        [] {});
    LogEventFireBase::LogEventRewardAds(true, "reward_complete");
  } else {
    Show(completeFail, true);
    LogEventFireBase::LogEventRewardAds(false, "reward_complete");
    ShowVideoFailed();
  }
}

void UIGameController::ButtonRate() { Application::OpenURL(MenuLinks::Get().store); }

void UIGameController::CloseRate() {
  Show(panelRate, false);
  // Loads the active scene again, so closing the rating panel restarts the level's scene.
  SceneManager::LoadSceneAsync(SceneManager::ActiveSceneName());
}

void UIGameController::ShowLeaderboard() { Show(panelLeaderboard, true); }
void UIGameController::CloseLeaderboard() { Show(panelLeaderboard, false); }

void UIGameController::ShowScore() {
  if (Text* t = txtScore.get()) t->text = std::to_string(int(GameData::scores));
}

// Returns the first entry that contains the name, so the order of imgEnemies matters: "bee" is
// also found inside "beetle_run1". The worm has its picture under the beetle's name. No match
// gives an empty string.
std::string UIGameController::MissionSprite(std::string name) const {
  if (name == "worm") name = "beetle_run1";
  for (const std::string& s : imgEnemies)
    if (s.find(name) != std::string::npos) return s;
  return "";
}

void UIGameController::ShowMission() {
  auto pick = [this](const std::string& name) { return MissionSprite(name); };
  auto it = GameData::dicEnemy.find(GameData::level);
  // A level without a record falls back to the bee, so a valid name is always looked up; on a
  // plain start, Start has already hidden these pictures.
  const std::string n1 = it != GameData::dicEnemy.end() ? it->second.nameM1 : "bee";
  const std::string n2 = it != GameData::dicEnemy.end() ? it->second.nameM2 : "bee";
  if (Image* i = imgM1.get()) i->SetSprite(pick(n1));
  if (Image* i = imgM2.get()) i->SetSprite(pick(n2));
}

void UIGameController::ShowTextResult(const std::string& message) {
  Text* t = txtResult.get();
  if (!t) return;
  t->gameObject()->SetActive(true);
  t->SetText(message);
  t->color.a = 1;
}

// Reads the stored totals again and takes nothing from the event, so the purchase must be booked
// in GameData before this runs.
void UIGameController::PanelShopControl_evBuyItem() {
  if (Text* t = txtBombInGame.get()) t->text = std::to_string(GameData::GetTotalItem(true));
  if (Text* t = txtPowInGame.get()) t->text = std::to_string(GameData::GetTotalItem(false));
  std::string coins = GameData::RECoin(GameData::GetCoin());
  if (Text* t = txtShopCoins.get()) t->SetText(coins);
  if (Text* t = txtCoin.get()) t->SetText(coins);
}

// The amount passed in is ignored; both texts show the full stored balance, which keeps the shop
// and the game screen equal.
void UIGameController::PanelShopControl_evBuyCoin(int) {
  std::string coins = GameData::RECoin(GameData::GetCoin());
  if (Text* t = txtShopCoins.get()) t->SetText(coins);
  if (Text* t = txtCoin.get()) t->SetText(coins);
}
