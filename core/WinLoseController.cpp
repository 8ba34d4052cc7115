/*
 * Carries a level from its end to the next one: records the win, opens the complete or game-over
 * dialog and reloads the scene for the following level. SetNextLevel stores the result and
 * progress, the ShowDialog methods change the HUD and the shared GameData flags, and
 * CallNextButton picks the next level number. completeShown_ and piecePopupShown_ keep the
 * completion steps from running twice when several callers report the same win.
 */
#include "core/WinLoseController.h"

#include <string>

#include "core/BGSounds.h"
#include "core/Constants.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/SceneSingleton.h"
#include "core/SoundBase.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "events/christmas/DataLevelNoel.h"
#include "events/christmas/LevelIdPeice.h"
#include "events/christmas/NoelUIMainGame.h"
#include "frontend/UIGameController.h"
#include "player/EventLog.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"
#include "player/TestControllEditor.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"
#include "services/UserProperties.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void CancelSteering() {
  if (TestControllEditor::Instance) TestControllEditor::Instance->MoveCancel();
}

// Prefers the controller on the game controller's own player object and falls back on the static
// instance; the result may be null.
TamsoPlayerController* Hero(GameController* gc) {
  if (gc && gc->gPlayer)
    if (auto* p = gc->gPlayer->gameObject()->GetComponent<TamsoPlayerController>()) return p;
  return TamsoPlayerController::Instance;
}

// Loads the active scene again, so GameData::level has to hold the wanted level before this runs.
void ReloadLevelScene() {
  SceneManager::LoadSceneAsync(SceneManager::ActiveSceneName());
}

}  // namespace

void WinLoseController::Awake() { SceneSingleton::Set(this, instance, "WinLoseController"); }
// Repeats the registration from Awake; Set reports only a different live copy, so this one stays
// silent.
void WinLoseController::Start() { SceneSingleton::Set(this, instance, "WinLoseController"); }
void WinLoseController::OnDestroy() {
  SceneSingleton::Clear(this, instance);
}

void WinLoseController::SetNextLevel() {
  GameController* gc = GameController::Instance;
  if (!gc) return;
  gc->gameState = GameController::WIN;
  // Kept apart from GameData::level, which is changed below and again in CallNextButton; the logs
  // and the rating check need the level that was won.
  GameData::levelComplete = gc->curLevel;
  GameData::buyShowHidden = false;
  GameData::inSecretMap = false;

  // Logged before the counter is cleared and before the replay branch below can change
  // GameData::level.
  LogEventFireBase::LogSpendVirtualCurrency("shoot", gc->shootCoinsSpent, GameData::level, "in_game",
                                            GameData::eventXMas);
  gc->shootCoinsSpent = 0;

  // True only for the first win of the highest unlocked level. The test must come before
  // SetLevelUnlock, which moves the value it compares with; replays therefore skip the unlock and
  // the win logs.
  if (gc->curLevel == GameData::GetLevelUnlock()) {
    if (GameData::isNoel) {
      if (LevelIdPeice* piece = LevelIdPeice::instance)
        DataLevelNoel::RecordWonPiece(piece->id, piece->idItem, piece->finishPice);
    } else if (gc->curLevel == 5 || gc->curLevel == 10) {
      LogEventFireBase::LogPassLevel(gc->curLevel);
    }
    GameData::SetLevelUnlock(1);
    LogEventFireBase::LogEventLevelUp();
    LogEventFireBase::LogEarnVirtualCurrency(PlayerDie::TakeUnloggedCoins(), "in_game", "in_game",
                                             GameData::levelComplete, GameData::eventXMas);
    LogEventFireBase::LogLevelEnd(true, int(GameData::timePlay), GameController::curStar, GameData::levelComplete,
                                  GameData::coinsBeforeStartLevel, GameData::shootCount);
    UserProperties::SetLevelUnlock(GameData::GetLevelUnlock());
    if (GameDataController::Instance) GameDataController::Instance->SetPriceNew();
  } else {
    // A level won again: the map goes on from the highest unlocked level.
    // The state stays WIN so the clock holds and no time-out follows the win.
    GameData::level = GameData::GetLevelUnlock();
  }
}

// Shared by both kinds of completion. The flag decides when the spin reward is shown: first in a
// normal level, last in the Christmas flow.
void WinLoseController::CompleteSteps(bool noel) {
  GameController* gc = GameController::Instance;
  UIGameController* hud = gc ? gc->ui.get() : nullptr;
  if (!gc) return;
  EventLog::Emit("level_complete", std::to_string(gc->curLevel));
  if (!noel && hud) hud->ShowSpinReward();
  Show(gc->btnPause, false);
  if (hud) Show(hud->btnPause, false);
  gc->isShowGameComplete = true;
  gc->isComplete = true;
  if (BGSounds::Instance) BGSounds::Instance->PlayMusic(BGSounds::Instance->levelclear);
  // Copies the hero's power-ups at the moment of the win; ShowDialogGameOver clears the player
  // flags but leaves these copies alone.
  GameData::curHaveMush = GameData::playerHasMush;
  GameData::curHaveShots = GameData::playerCanShoot;
  CancelSteering();
  Show(gc->gGameGUI, false);
  if (GameData::typeMap == Constants::BOSS_MAP) gc->isWinBossMap = true;
  // The second child is the one faded, so at least two must exist before GetChild(1).
  if (gc->gPlayer && gc->gPlayer->childCount() > 1)
    GameData::FadeTo(0, 2, gc->gPlayer->GetChild(1)->gameObject());
  if (hud && hud->txtLevelComplete) hud->txtLevelComplete->SetText(std::to_string(gc->curLevel));
  if (noel) Log::Info("show complete");
  if (gc->curLevel >= GameData::maxLevel) Show(gc->btnNext, false);
  if (noel && hud) hud->ShowSpinReward();
}

// Either opens the complete panel or, for a Christmas piece already received whose popup has not
// been shown, opens that popup first. A piece with id -1 or a popup already shown takes the normal
// route at the end.
void WinLoseController::ShowDialogLevelComplete() {
  // The princess ending and the boss may both ask: one dialog per win.
  if (completeShown_ || piecePopupShown_) return;
  if (GameData::isNoel) {
    LevelIdPeice* piece = LevelIdPeice::instance;
    if (piece && piece->id != -1 && DataLevelNoel::GetShowPopupGiftComplete(piece->id) != 1) {
      // Without the in-level popup there would be no button to go on with:
      // the complete panel opens at once and the popup is kept for later.
      NoelUIMainGame* noelUi = NoelUIMainGame::instance;
      if (DataLevelNoel::GetPieceRecived(piece->id) == 1 && noelUi && noelUi->panelGift) {
        // The popup's continue button still has to open the complete panel.
        piecePopupShown_ = true;
        noelUi->ShowPopupReciveGift();
        DataLevelNoel::SetPieceRecived(piece->id, 1);
        DataLevelNoel::SetShowPopupGiftComplete(piece->id, 1);
      } else {
        completeShown_ = true;
        CompleteSteps(true);
      }
      return;
    }
  }
  completeShown_ = true;
  CompleteSteps(false);
}

void WinLoseController::ShowDialogLevelCompleteNoel() {
  if (completeShown_) return;
  completeShown_ = true;
  CompleteSteps(true);
}

// The losing counterpart of CompleteSteps: it takes the hero's power-ups and shield away and
// writes the same failure text to both labels, whichever of them exist.
void WinLoseController::ShowDialogGameOver() {
  GameController* gc = GameController::Instance;
  if (!gc) return;
  gc->isShowGameComplete = true;
  if (SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->gameover);
  CancelSteering();
  TamsoPlayerController* hero = Hero(gc);
  if (hero) hero->playerState = TamsoPlayerController::DIE;
  GameData::playerCanShoot = false;
  GameData::playerHasMush = false;
  // The lost shield gives the enemy shots their contact back.
  if (hero) hero->ShieldOff();
  GameData::playerHasSheild = false;
  Show(gc->gGameGUI, false);
  std::string text = "Level " + std::to_string(GameData::level) + " failed!";
  if (UIGameController* hud = gc->ui.get()) {
    if (hud->txtDisPlay) hud->txtDisPlay->SetText(text);
    if (hud->txtLevelFaile) hud->txtLevelFaile->SetText(text);
  }
  GameData::lose_count += 1;
}

void WinLoseController::CallNextButton() {
  GameController* gc = GameController::Instance;
  if (!gc) return;
  // On the last level the button does nothing and no state is touched; Christmas levels have their
  // own limit.
  if (GameData::isNoel ? gc->curLevel >= DataLevelNoel::maxLevel : gc->curLevel >= GameData::maxLevel) return;

  GameData::canShowPopupMission = true;
  GameData::hasUseRevival = false;
  if (BGSounds::Instance)
    if (AudioSource* src = BGSounds::Instance->audioSource.get()) src->volume = 0;
  Show(gc->panelPause, false);
  GameData::isCheckPoint = false;
  GameData::scores = 0;

  // Counts from the level just played. After replaying level 3 with 9 unlocked, SetNextLevel left
  // GameData::level at 9 and this makes it 4. In normal play a level that is still the highest
  // unlocked one does not advance.
  if (GameData::isNoel || gc->curLevel < GameData::GetLevelUnlock()) GameData::level = gc->curLevel + 1;
  LogEventFireBase::LogEventLevelStart(GameData::level);

  // The rating panel takes the place of the reload: the complete panel's first child is hidden and
  // the method returns, leaving the scene change to LoadNextLevelAfterRated.
  if (DataLevelNoel::CheckLevelRate(GameData::levelComplete) && !GameData::GetIsGameRated()) {
    if (gc->panelComplete && gc->panelComplete->transform()->childCount() > 0)
      gc->panelComplete->transform()->GetChild(0)->gameObject()->SetActive(false);
    if (UIGameController* hud = gc->ui.get()) Show(hud->panelRate, true);
    return;
  }
  IronsourceController* ads = IronsourceController::instance_;
  // The reload is handed to the ad call as its callback, so the scene is not changed from here
  // while an ad is due.
  if (ads && ads->ShouldShowInter()) ads->ShowInter(ReloadLevelScene);
  else ReloadLevelScene();
}

// The next level was already chosen and its start logged in CallNextButton, so only the delayed
// reload remains.
void WinLoseController::LoadNextLevelAfterRated() { Invoke(ReloadLevelScene, 2); }
