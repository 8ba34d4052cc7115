/*
 * Runs one attempt at a level: it places the hero, counts the clock down, opens the game-over
 * dialog, and handles pause, shop, settings, restart, revival and the way back to the map. Start
 * chooses between a plain and a revived beginning from GameData flags, because restart and revival
 * reload the play scene and pass their decisions through GameData. During play, the clock routine
 * raises GAMEOVER in gameState and Update turns that into one dialog. Win handling is mostly
 * passed to WinLoseController, with the coin reward worked out here.
 */
#include "core/GameController.h"

#include <exception>

#include "core/BackGroundManager.h"
#include "core/BGSounds.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "level/LoadLevelObject.h"
#include "core/SoundBase.h"
#include "core/SoundManager.h"
#include "core/WinLoseController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frontend/PanelShopControl.h"
#include "frontend/UIGameController.h"
#include "player/FunctionItem.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"
#include "player/TestControllEditor.h"
#include "player/StarCollect.h"
#include "scenes/SceneNames.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"

using namespace engine;

namespace {

constexpr int HERO_LAYER = 8;
constexpr int ENEMY_LAYER = 12;
constexpr int LAYER_19 = 19;
constexpr int HURRY_UP_TIME = 50;
constexpr float INVINCIBLE_CLEAR_DELAY = 3;

void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace

// --- the hero ------------------------------------------------------------------

TamsoPlayerController* GameController::Hero() const {
  // The component on the assigned player object wins; the global instance is the fallback when
  // gPlayer is unset or has no controller. The result can still be null, so callers check it.
  if (gPlayer)
    if (auto* p = gPlayer->gameObject()->GetComponent<TamsoPlayerController>()) return p;
  return TamsoPlayerController::Instance;
}

// One sign of death is enough: the die flag on the player's own PlayerDie, the flag on the shared
// PlayerDie, or the DIE state of the controller. The clock stops on this, and restart and the map
// exit read it to decide what to reset or log.
bool GameController::HeroDead() const {
  if (gPlayer)
    if (auto* d = gPlayer->gameObject()->GetComponent<PlayerDie>(); d && d->die) return true;
  if (PlayerDie::Instance && PlayerDie::Instance->die) return true;
  TamsoPlayerController* p = Hero();
  return p && p->state == TamsoPlayerController::DIE;
}

void GameController::CancelSteering() {
  if (TestControllEditor::Instance) TestControllEditor::Instance->MoveCancel();
}

FunctionItem* GameController::HeroItems() const {
  return gPlayer ? gPlayer->gameObject()->GetComponent<FunctionItem>() : nullptr;
}

// --- lifecycle ---------------------------------------------------------------

void GameController::Awake() {
  SceneSingleton::Set(this, Instance, "GameController");
  ui = gameObject()->GetComponent<UIGameController>();
}

void GameController::OnDestroy() {
  PanelShopControl::evBuyItem.RemoveListener(shopItemListener_);
  PanelShopControl::evBuyCoin.RemoveListener(shopCoinListener_);
  PanelShopControl::evBuyResult.RemoveListener(shopResultListener_);
  SceneSingleton::Clear(this, Instance);
}

void GameController::OnEnable() {
  // The HUD hears the shop's purchases and shows its result messages.
  PanelShopControl::evBuyItem.RemoveListener(shopItemListener_);
  // Old registrations are removed before new ones are added, so enabling twice doesn't make one
  // purchase reach the HUD twice.
  PanelShopControl::evBuyCoin.RemoveListener(shopCoinListener_);
  PanelShopControl::evBuyResult.RemoveListener(shopResultListener_);
  // The listeners hold this reference and check it on each call instead of capturing a bare this,
  // as the shop events are static and not tied to this object's lifetime.
  Ref<GameController> self(this);
  shopItemListener_ = PanelShopControl::evBuyItem.AddListener([self] {
    if (GameController* g = self.get())
      if (UIGameController* hud = g->ui.get()) hud->PanelShopControl_evBuyItem();
  });
  shopCoinListener_ = PanelShopControl::evBuyCoin.AddListener([self](int amount) {
    if (GameController* g = self.get())
      if (UIGameController* hud = g->ui.get()) hud->PanelShopControl_evBuyCoin(amount);
  });
  shopResultListener_ = PanelShopControl::evBuyResult.AddListener([self](std::string message) {
    if (GameController* g = self.get())
      if (UIGameController* hud = g->ui.get()) hud->ShowTextResult(message);
  });
  // The shop's coin label shows the short coin text.
  if (UIGameController* hud = ui.get(); hud && hud->txtShopCoins)
    hud->txtShopCoins->SetText(GameData::RECoin(GameData::GetCoin()));
}

void GameController::OnDisable() {
  PanelShopControl::evBuyItem.RemoveListener(shopItemListener_);
  PanelShopControl::evBuyCoin.RemoveListener(shopCoinListener_);
  PanelShopControl::evBuyResult.RemoveListener(shopResultListener_);
  // Clearing the handles keeps the removals in a later OnEnable or OnDestroy from using old ones.
  shopItemListener_ = shopCoinListener_ = shopResultListener_ = 0;
  if (BGSounds::Instance) BGSounds::Instance->Stop();
}

void GameController::OnApplicationQuit() { GameData::lose_count = 0; }

void GameController::Start() {
  // A level set beforehand on the component is kept; zero or less means "take the current one".
  if (curLevel <= 0) curLevel = GameData::level;
  // The level must already be built when Start runs, since loaded is tested once here and not
  // waited for. On failure the method returns before the clock routine starts.
  LoadLevelObject* loader = FindObjectOfType<LoadLevelObject>();
  if (GameData::level <= 0 || !loader || !loader->loaded) {
    // Without a level there is nothing to play: back to the map.
    Log::Error("level " + std::to_string(GameData::level) + " could not be built; returning to the map");
    Show(gPrepareStart, false);  // no banner freeze on the way out
    Time::timeScale = 1;
    SceneManager::LoadScene(scenes::MAP_MENU);
    return;
  }

  isShowGameComplete = false;
  if (SoundManager* sm = FindObjectOfType<SoundManager>()) sm->SetSoundBGType();
  realTime = int(totalTime);
  Show(panelLoading, false);
  if (UIGameController* hud = ui.get()) hud->ShowCoins();
  // False means "do not ignore": the hero collides with both layers again, even if an earlier
  // attempt had switched a pair off.
  Physics::IgnoreLayerCollision(HERO_LAYER, LAYER_19, false);
  Physics::IgnoreLayerCollision(HERO_LAYER, ENEMY_LAYER, false);

  if (gPrepareStart && gPrepareStart->transform()->childCount() > 1)
    if (auto* t = gPrepareStart->transform()->GetChild(1)->gameObject()->GetComponent<Text>())
      t->SetText("GET READY! \nLevel " + std::to_string(GameData::level));
  if (UIGameController* hud = ui.get(); hud && hud->txtLvlDisplay) hud->txtLvlDisplay->gameObject()->SetActive(false);

  GameData::curHaveMush = GameData::playerHasMush;
  GameData::curHaveShots = GameData::playerCanShoot;
  if (FunctionItem* items = HeroItems()) {
    if (GameData::playerHasMush || GameData::playerCanShoot) items->DoEatMush();
    if (!GameData::playerHasMush) items->SetPlayerNormal();
  }

  // RevivalPlayer sets this flag just before it reloads the scene, and CallReStartGame clears it,
  // so the flag tells the two kinds of reload apart.
  if (GameData::hasUseRevival) ReviveStart();
  else PlainStart();

  StartRoutine(CountDownTime());
}

// Gives the hero 3 seconds without harm after a checkpoint or revival start. The delayed call
// checks its reference first, because the hero may be gone by then.
void GameController::MakeHeroInvincible() {
  TamsoPlayerController* hero = Hero();
  if (!hero) return;
  hero->immotal = true;
  Ref<TamsoPlayerController> ref(hero);
  Invoke([ref] { if (ref) ref->immotal = false; }, INVINCIBLE_CLEAR_DELAY);
}

// Starts from the level's beginning or from the checkpoint, with a full clock in both cases. The
// per-attempt counters restart here, which ReviveStart leaves out so that they run on through a
// revival.
void GameController::PlainStart() {
  totalTime = GameData::totalTime;
  if (GameData::isCheckPoint) {
    MakeHeroInvincible();
    if (gPlayer) gPlayer->SetPosition(GameData::vCheckPointPos);
    if (BackGroundManager::Instance) BackGroundManager::Instance->MoveBgCheckPoint();
    if (!GameData::hasUseRevival) GameData::scores = 0;
  } else if (gPlayer) {
    // Recorded for a start at the beginning of the level; a checkpoint start keeps the earlier
    // value.
    GameData::posStartX = gPlayer->position().x;
  }
  GameData::timePlay = 0;
  GameData::shootCount = 0;
  GameData::totalCoinsCollect = 0;
  // Taken before play begins, so it holds the balance without the coins of this attempt.
  GameData::coinsBeforeStartLevel = GameData::GetCoin();
  if (BGSounds* bg = BGSounds::Instance) {
    if (GameData::typeMap != Constants::BOSS_MAP) {
      // In a secret map no music is started here; a boss map gets the castle track regardless of
      // that flag.
      if (!GameData::inSecretMap) bg->PlayMusic(bg->AudioClipBG());
    } else {
      bg->PlayMusic(bg->castle_music);
    }
  }
}

// Continues after a revival: the get-ready banner is skipped, the state goes straight to RUNNING
// and the clock is refilled.
void GameController::ReviveStart() {
  GameData::canShowPopupMission = false;
  totalTime = GameData::totalTime;
  MakeHeroInvincible();
  gameState = RUNNING;
  Time::timeScale = 1;
  PutPlayerBack();
  Show(gGameGUI, true);
  Show(gPrepareStart, false);
}

void GameController::PutPlayerBack() {
  TamsoPlayerController* hero = Hero();
  // The shield and item effects are taken off before the hero is moved, so the revived hero starts
  // in the normal form.
  if (hero) hero->ShieldOff();
  if (FunctionItem* items = HeroItems()) items->SetPlayerNormal();
  Physics::IgnoreLayerCollision(HERO_LAYER, LAYER_19, false);
  if (gPlayer) {
    gPlayer->SetPosition(GameData::vPlayerDie);
    // Gravity is restored from the controller's own current value, so this needs both a body and a
    // controller.
    if (auto* body = gPlayer->gameObject()->GetComponent<RigidBody>(); body && hero) body->gravityScale = hero->curGravity;
  }
  if (GameObject* cam = GameObject::FindWithTag("MainCamera")) {
    Vec3 p = cam->transform()->position();
    // Just x follows the hero; the camera keeps its height and depth.
    cam->transform()->SetPosition({GameData::vPlayerDie.x, p.y, p.z});
  }
  if (BackGroundManager::Instance) BackGroundManager::Instance->MoveBgRevive();
  GameData::lstRevival.clear();
}

// --- the level clock ---------------------------------------------------------

Routine GameController::CountDownTime() {
  co_await WaitForSeconds{1};
  while (true) {
    if (gameState != WIN && gameState != PAUSE && !HeroDead()) {
      if (realTime <= 0) {
        // Time is up: one game over per attempt, not one per tick.
        if (!timeUp_ && !isShowGameComplete) gameState = GAMEOVER;
        // Update soon changes GAMEOVER back to NORMAL, so without this latch the next tick at zero
        // would raise it again. It is also set when the completion is already showing, which rules
        // out a late game over.
        timeUp_ = true;
      } else {
        totalTime -= 1;
        realTime = int(totalTime);
        GameData::timePlay += 1;
      }
      if (UIGameController* hud = ui.get(); hud && hud->txtTime) hud->txtTime->SetText(std::to_string(realTime));
      co_await WaitForSeconds{0.5f};
    }
    // The value can stay at 50 over many frames, for example during a pause, so the latch keeps
    // the sound and animation from being started again.
    if (realTime == HURRY_UP_TIME && !hurryStarted_) {
      hurryStarted_ = true;
      StartHurryUp();
    }
    // This wait is reached in the held states too. Without it the loop would spin forever inside
    // one frame while the game is paused.
    co_await WaitForNextFrame{};
  }
}

void GameController::StartHurryUp() {
  if (UIGameController* hud = ui.get(); hud && hud->txtHurryUp) hud->txtHurryUp->gameObject()->SetActive(true);
  if (SoundBase::Instance) SoundBase::Instance->PlaySoundLoop(SoundBase::Instance->loop_countDown);
  if (UIGameController* hud = ui.get(); hud && hud->txtTime)
    if (Transform* parent = hud->txtTime->transform()->parent())
      if (auto* anim = parent->gameObject()->GetComponent<Animator>()) anim->Play("TextTimeScale");
}

// GAMEOVER is used as a signal: it is moved into dialogDue_ and the state returns to NORMAL. If
// panelGameOver is already open, the request waits there until the panel closes. After a boss
// death nothing is handled.
void GameController::Update() {
  if (isBossDie) return;
  if (gameState == GAMEOVER) {
    dialogDue_ = true;
    gameState = NORMAL;
  }
  if (dialogDue_ && !(panelGameOver && panelGameOver->activeSelf())) {
    dialogDue_ = false;
    if (gameOverOpened_) return;  // one game-over dialog per attempt
    gameOverOpened_ = true;
    Ref<UIGameController> hud = ui;
    // The revive panel follows one second later through a checked reference, while the game-over
    // dialog is requested at once.
    Invoke([hud] { if (hud) hud->ShowPanelRevive(); }, 1);
    if (WinLoseController::instance) WinLoseController::instance->ShowDialogGameOver();
  }
}

// --- pause, settings and shop --------------------------------------------------

void GameController::CallPauseEvent() {
  if (gameState == GAMEOVER) return;
  if (panelComplete && panelComplete->activeInHierarchy()) return;
  if (BGSounds::Instance) BGSounds::Instance->Stop();
  CancelSteering();
  Time::timeScale = 0;
  gameState = PAUSE;
  Show(panelPause, true);
  GameData::isPauseGame = true;
}

void GameController::CallResumeGame() {
  try {
    realTime = int(totalTime);
    if (UIGameController* hud = ui.get(); hud && hud->txtTime) hud->txtTime->SetText(std::to_string(realTime));
    if (BGSounds::Instance)
      if (AudioSource* src = BGSounds::Instance->audioSource.get()) {
        // For both settings 0 means on and 1 means off: music and effects resume on 0 and stay
        // paused on 1.
        if (SoundBase::GetSound() == 0) src->Play();
        else if (SoundBase::GetSound() == 1) src->Pause();
      }
    if (SoundBase::Instance)
      if (AudioSource* src = SoundBase::Instance->audioSource.get()) {
        if (SoundBase::GetEffect() == 0) src->Play();
        else if (SoundBase::GetEffect() == 1) src->Pause();
      }
    Show(panelPause, false);
    Time::timeScale = 1;
    gameState = RUNNING;
    // Cleared here so the flag means "left through the pause menu".
    GameData::isPauseGame = false;
  } catch (const std::exception& ex) {
    Log::Info(std::string("ex ") + ex.what());
  }
}

void GameController::CallShowShop(const std::string& sceneName) {
  GameData::sceneName = sceneName;
  OpenShop();
}

void GameController::AddMoreCoin() { OpenShop(); }

// Freezes time but leaves gameState alone, so a restart afterwards is not taken for one from the
// pause menu.
void GameController::OpenShop() {
  if (gameState == GAMEOVER) return;
  CancelSteering();
  Time::timeScale = 0;
  if (gShopPanel) {
    Vec3 p = gShopPanel->transform()->position();
    gShopPanel->transform()->SetPosition({p.x, p.y, 120});
    gShopPanel->SetActive(true);
  }
}

void GameController::CloseShopPanel() {
  try {
    Time::timeScale = 1;
    Show(gShopPanel, false);
    // If the shop was opened from the revive panel, its countdown is started again, and the flag
    // is cleared so that the next ordinary close doesn't do the same.
    if (UIGameController* hud = ui.get(); hud && hud->checkShowShopRevive) {
      hud->CountTime();
      hud->checkShowShopRevive = false;
    }
  } catch (...) {
  }
}

void GameController::CallShowSetting() { Show(panelSetting, true); }

void GameController::CloseSetting() {
  Show(panelSetting, false);
  // The sliders are read on closing. A missing slider leaves its stored volume as it was, and both
  // values are saved together.
  if (slMusic) GameData::volumeMusic = slMusic->value();
  if (slSound) GameData::volumeSound = slSound->value();
  GameData::SaveSound(GameData::volumeSound, GameData::volumeMusic);
}

void GameController::ClosePopup(GameObject* panel) {
  if (panel) panel->SetActive(false);
}

// --- leaving the attempt ---------------------------------------------------------

void GameController::LogCoinsOfAttempt() {
  LogEventFireBase::LogSpendVirtualCurrency("shoot", shootCoinsSpent, GameData::level, "in_game", GameData::eventXMas);
  LogEventFireBase::LogEarnVirtualCurrency(PlayerDie::TakeUnloggedCoins(), "in_game", "in_game", GameData::level,
                                           GameData::eventXMas);
  // Reset after logging, so a second call doesn't report the same spending again.
  shootCoinsSpent = 0;
}

// Loads the scene directly, or hands the load to the interstitial as its callback. The lambda
// copies the scene name and the async choice, so it doesn't depend on the caller's arguments still
// existing when it runs.
void GameController::LoadAfterInterstitial(const std::string& scene, bool async) {
  auto load = [scene, async] {
    if (async) SceneManager::LoadSceneAsync(scene);
    else SceneManager::LoadScene(scene);
  };
  IronsourceController* ads = IronsourceController::instance_;
  if (ads && ads->ShouldShowInter()) ads->ShowInter(load);
  else load();
}

// Restarts the level by preparing GameData and reloading the play scene. From the pause menu
// everything goes back to the beginning, including checkpoint, mush, shots and shield. Otherwise a
// checkpoint can survive, and PlainStart then places the hero there.
void GameController::CallReStartGame() {
  GameData::positionInter = "restart";
  GameData::buyShowHidden = false;
  GameData::isReplayClick = true;

  // Read once at the top, before the resets below, and used for both the secret-map choice and the
  // loss of items.
  bool dead = HeroDead();
  Vec3 heroPos = gPlayer ? gPlayer->position() : Vec3{};
  if (std::optional<RevivePoint> p = GameData::GetClosestPos(heroPos)) {
    GameData::environment = p->environment;
    if (dead) GameData::inSecretMap = p->isHidden;
  }
  GameData::lstRevival.clear();

  if (GameData::maxLevel < curLevel) return;

  if (gameState == PAUSE) {
    // The first value is clock units used: with a full clock of 300 and 240 left, 60 is logged.
    LogEventFireBase::LogEventLevelSkip(int(GameData::totalTime - totalTime), GameData::shootCount);
    GameData::hasDetectDropMush = false;
    GameData::hasDetectDragon = false;
    Show(gGameGUI, true);
    Show(panelPause, false);
    Time::timeScale = 1;
    GameData::isCheckPoint = false;
    GameData::playerHasMush = false;
    GameData::playerCanShoot = false;
    if (TamsoPlayerController* hero = Hero()) hero->ShieldOff();  // restores the shield's layer pair
    GameData::playerHasSheild = false;
    GameData::inSecretMap = false;
    GameData::scores = 0;
  } else {
    Physics::IgnoreLayerCollision(HERO_LAYER, ENEMY_LAYER, false);
    if (TamsoPlayerController* hero = Hero(); hero && hero->anim) hero->anim->SetBool("hasSwim", false);
    if (!GameData::isCheckPoint) GameData::inSecretMap = false;
    GameData::shootFireHasRespawn = false;
    Show(panelLoading, true);
    if (dead) {
      // A dead hero loses mush and shots, in the saved flags and in the copies made at the start;
      // a living one keeps them.
      GameData::curHaveMush = GameData::curHaveShots = false;
      GameData::playerHasMush = GameData::playerCanShoot = false;
      GameData::scores = 0;
    }
    CancelSteering();
    TamsoPlayerController* hero = Hero();
    // When the hero is already moving by itself or the boss is dead, the checkpoint is dropped and
    // the next attempt begins at the start of the level.
    if ((hero && hero->isAutoMove) || isBossDie) {
      GameData::isCheckPoint = false;
      GameData::scores = 0;
    } else if (!GameData::isCheckPoint) {
      GameData::scores = 0;
    }
    GameData::level = curLevel;
    // The level scene loads once, below, after the optional interstitial.
  }

  // Must be cleared before the load, or the new scene would take the revival path in Start.
  GameData::hasUseRevival = false;
  LogCoinsOfAttempt();
  LoadAfterInterstitial(scenes::MAIN_PLAY, false);
}

void GameController::CallShowMapMenu() {
  GameData::positionInter = "level_select";
  GameData::ResetCacheData();
  GameData::buyShowHidden = false;
  CancelSteering();
  if (BGSounds::Instance)
    if (AudioSource* src = BGSounds::Instance->audioSource.get()) src->volume = 0;

  TamsoPlayerController* hero = Hero();
  // After a finish, meaning auto-move or a won boss map, the map gets this controller's own level;
  // otherwise it gets the level in GameData.
  GameData::curLevel = ((hero && hero->isAutoMove) || isWinBossMap) ? curLevel : GameData::level;
  // Leaving with a dead hero is not logged as a skip.
  if (!HeroDead()) LogEventFireBase::LogEventLevelSkip(int(GameData::totalTime - totalTime), GameData::shootCount);
  LogCoinsOfAttempt();
  GameData::totalCoinsCollect = 0;
  // A checkpoint belongs to one attempt at one level.
  GameData::isCheckPoint = false;
  // Undoes the freeze of the pause menu or shop, so the next scene doesn't begin with time
  // stopped.
  Time::timeScale = 1;
  if (GameData::isNoel) LoadAfterInterstitial(scenes::NOEL_EVENT, true);
  else LoadAfterInterstitial(scenes::MAP_MENU, false);
}

// Stores the revive point in GameData and reloads the scene without an interstitial; Start then
// reaches PutPlayerBack, which reads vPlayerDie. If no point is found, the previous position,
// environment and secret-map flag stay in force.
void GameController::RevivalPlayer() {
  GameData::hasUseRevival = true;
  Vec3 heroPos = gPlayer ? gPlayer->position() : Vec3{};
  if (std::optional<RevivePoint> p = GameData::GetClosestPos(heroPos)) {
    GameData::vPlayerDie = {p->X, p->Y, 0};
    GameData::environment = p->environment;
    GameData::inSecretMap = p->isHidden;
  }
  SceneManager::LoadScene(scenes::MAIN_PLAY);
}

// --- win and lose ------------------------------------------------------------

void GameController::SetNextLevel() {
  if (WinLoseController::instance) WinLoseController::instance->SetNextLevel();
}
void GameController::ShowDialogLevelComplete() {
  if (WinLoseController::instance) WinLoseController::instance->ShowDialogLevelComplete();
}
void GameController::ShowDialogLevelCompleteNoel() {
  if (WinLoseController::instance) WinLoseController::instance->ShowDialogLevelCompleteNoel();
}
void GameController::CallNextButton() {
  if (WinLoseController::instance) WinLoseController::instance->CallNextButton();
}

// Stores the level reward in rewardCoins and returns double the sum of reward and collected coins.
// With a base of 100, level 5 gives 100 + 4 * 100 * 0.05 = 120; a boss map adds 5 * 100 / 10 = 50,
// making 170. With 30 collected coins the result is 2 * (170 + 30) = 400. Level 1 gets the plain
// base, even on a boss map.
int GameController::CoinsRewardWin() {
  int level = GameData::levelComplete;
  int w = GameData::coinsAddWin;
  if (level == 1) {
    rewardCoins = w;
  } else {
    double sum = w + (level - 1) * w * 0.05;
    if (GameData::typeMap == Constants::BOSS_MAP) sum += level * w / 10;
    rewardCoins = int(sum);
  }
  int collected = GameData::totalCoinsCollect;
  return 2 * (rewardCoins + collected);
}

void GameController::SetX2Coins() {
  // The whole bonus is credited at once; the count-up that follows is display and doesn't touch
  // the balance.
  GameData::AddCoin(GameData::levelCompleteBonus);
  Show(gX2Coin, false);
  if (UIGameController* hud = ui.get(); hud && hud->txtCoin) StartRoutine(CountCoins());
  isComplete = false;
  // Logged when CoinsRewardWin has left a reward other than zero.
  if (rewardCoins != 0)
    LogEventFireBase::LogEarnVirtualCurrency(GameData::levelCompleteBonus, "level_reward", "first_reward_x2",
                                             GameData::levelComplete, GameData::eventXMas);
  Time::timeScale = 1;
}

// Raises the label in steps of 2% every 0.02 seconds, so the count takes about a second whatever
// the amount: a bonus of 200 grows by 4 a step. A bonus of zero skips the loop.
Routine GameController::CountCoins() {
  const float bonus = float(GameData::levelCompleteBonus);
  coinsCount = 0;
  while (coinsCount < bonus) {
    co_await WaitForSeconds{0.02f};
    coinsCount += bonus * 0.02f;
    if (UIGameController* hud = ui.get(); hud && hud->txtCoinX2)
      hud->txtCoinX2->SetText("Coins: " + std::to_string(int(coinsCount) + GameData::levelReward));
  }
  // Writes the exact total at the end, since the float steps can overshoot or round differently.
  if (UIGameController* hud = ui.get(); hud && hud->txtCoinX2)
    hud->txtCoinX2->SetText("Coins: " + std::to_string(GameData::levelCompleteBonus + GameData::levelReward));
}

void GameController::SetStarLevel() { StarCollect::NumberStars(); }
