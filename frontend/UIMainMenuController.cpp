/*
 * Opens and closes popup panels for the scene it sits in, and runs the checks that go with
 * entering a scene or resuming the app. OnEnable and OnApplicationPause decide whether a panel
 * opens by itself, while Start decides whether progress is saved. Buttons get their click sound
 * lazily, from the press that Update sees. Panels close at once, except those routed through
 * CloseAfterInterstitial, which may put an ad first. Flags and dates in GameData carry state
 * between scenes, so a suggestion made in one is not repeated in the next.
 */
#include "frontend/UIMainMenuController.h"

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/SceneSingleton.h"
#include "core/SoundBase.h"
#include "engine/app/Input.h"
#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "scenes/SceneNames.h"
#include "sdk/Services.h"
#include "services/IronsourceController.h"
#include "services/RemoteConfigManager.h"

using namespace engine;

namespace {

constexpr double SAVE_EVERY_MINUTES = 30;

bool InMainMenu() { return SceneManager::ActiveSceneName() == scenes::MAIN_MENU; }

// An unset or expired reference is ignored, so a scene may leave out panels it does not have.
void SetActive(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}

// Marks a button that already carries its click sound, so it gets the
// listener once however often it is pressed or re-enabled.
class ClickSound : public Component {};

}  // namespace

void UIMainMenuController::Awake() { SceneSingleton::Set(this, instance, "UIMainMenuController"); }

void UIMainMenuController::OnDestroy() { SceneSingleton::Clear(this, instance); }

// Two stored times that differ make a save due at once, without looking at the clock. When they
// match, more than 30 minutes must have passed since that time: at exactly 30 the answer is still
// false, at 30.5 it is true.
bool UIMainMenuController::SaveIsDue() {
  const DateTime last = GameData::GetLastSaveData();
  const DateTime success = GameData::GetLastSaveDataSuccess();
  if (last != success) return true;
  return Clocks::TamperResistant()->Now().Subtract(success).TotalMinutes() > SAVE_EVERY_MINUTES;
}

void UIMainMenuController::Start() {
  GameDataController* gdc = GameDataController::Instance;
  // Runs only where a daily panel exists and is hidden. The flag is set here, so later scene
  // starts skip the block for as long as it stays true.
  if (GameObject* daily = panelDaily.get(); daily && !daily->activeSelf() && !GameData::canSuggestShareFB) {
    GameData::canSuggestShareFB = true;
    if (gdc) gdc->SetTimeSuggestConnectFB(Clocks::TamperResistant()->Now());
  }
  if (InMainMenu() && gdc) gdc->CheckTwoDay();
  if (SaveIsDue()) DataManager::SaveGameData();
}

void UIMainMenuController::OnEnable() {
  GameDataController* gdc = GameDataController::Instance;
  IronsourceController* ads = IronsourceController::instance_;
  // The two branches exclude each other, so at most one popup opens per enable. The main menu
  // fails the first test even on a new day and can still reach the bullets offer.
  if (gdc && gdc->ResetDaily() && panelDaily.get() && !InMainMenu()) {
    ShowDaily();
    // Stamped together with showing the panel, so the new-day check has a fresh time to compare
    // with.
    GameData::SetDailyRewardTime(Clocks::TamperResistant()->Now());
  } else if (panelAllBulletsPack.get() && GameData::GetLevelUnlock() > 4 && !GameData::suggestAllBulletsToday &&
             GameData::GetSkin(5) != 1 && !GameData::OwnAllBullets() && ads && ads->IsLoadedVideoReward()) {
    // Set before the popup opens, so enabling this object again, as on the next scene, does not
    // repeat the offer. Unlocked level 5 is the first that qualifies.
    GameData::suggestAllBulletsToday = true;
    ShowPopup(panelAllBulletsPack.get());
  }
  // The remote switch can only hide the button; when it is on, the button keeps the state the
  // scene gave it.
  if (!RemoteConfigManager::GetBool("enable_suggest_connect_fb")) SetActive(btnSuggestFB, false);
}

void UIMainMenuController::OnApplicationPause(bool paused) {
  // The ad service hears of both pausing and resuming, so this call must stay ahead of the early
  // return. The daily check below is for resuming only, and catches a day that changed while the
  // app was in the background.
  sdk::Services::Ads().OnApplicationPause(paused);
  if (paused) return;
  GameDataController* gdc = GameDataController::Instance;
  if (gdc && gdc->ResetDaily() && panelDaily.get() && !InMainMenu()) ShowDaily();
}

void UIMainMenuController::Update() {
  // The pressed button gets its click sound: the clip by its tag, none for
  // the on-screen controls.
  bool down = false;
  for (const PointerEvent& e : Input::pointerEvents()) down = down || e.phase == PointerPhase::Down;
  if (!down) return;
  GameObject* selected = EventSystem::currentSelected();
  if (!selected) return;
  auto* button = selected->GetComponent<Button>();
  // Looking at the selected object on a press also covers buttons created after the scene was
  // loaded. The marker sits on the button's own object, so it lasts exactly as long as the button
  // does.
  if (!button || selected->GetComponent<ClickSound>()) return;
  selected->AddComponent<ClickSound>();
  ++clickListeners_;
  // The tag is copied into the listener, which therefore never touches the button object, and a
  // later change of tag does not alter the sound. SoundBase is looked up at each click instead, as
  // it may be absent.
  std::string tag = selected->tag;
  button->onClick.AddListener([tag] {
    SoundBase* s = SoundBase::Instance;
    if (!s || tag == "ButtonControl") return;
    if (tag == "buy") s->PlaySound(s->purchase);
    else if (tag == "Collect") s->PlaySound(s->claim_item);
    else s->PlaySound(s->acButtonClick);
  });
}

void UIMainMenuController::ShowDaily() { SetActive(panelDaily, true); }
void UIMainMenuController::CloseDaily() { SetActive(panelDaily, false); }
void UIMainMenuController::ShowFreeGift() { SetActive(panelFreeGift, true); }
void UIMainMenuController::CloseFreeGift() {
  if (GameDataController::Instance) GameDataController::Instance->SetCanShowPopupFreeGift(1);
  SetActive(panelFreeGift, false);
}
void UIMainMenuController::ShowPanelProfile() { SetActive(panelProfile, true); }
void UIMainMenuController::ClosePanelProfile() { CloseAfterInterstitial(panelProfile.get()); }
void UIMainMenuController::ShowPanelSpin() { SetActive(panelSpinLucky, true); }
void UIMainMenuController::ClosePanelSpin() { SetActive(panelSpinLucky, false); }
void UIMainMenuController::OpenProcess() { SetActive(panelProcess, true); }
void UIMainMenuController::CloseProcess() { SetActive(panelProcess, false); }

void UIMainMenuController::ShowPopup(GameObject* panel) {
  if (panel) AnimShow(panel->transform());
}

void UIMainMenuController::ClosePopup(GameObject* panel) {
  // Needed before the comparison: a null panel would equal an unset panelAchivie, and otherwise
  // would be dereferenced for its transform.
  if (!panel) return;
  if (panel == panelAchivie.get()) CloseAfterInterstitial(panel);
  else CloseAnim(panel->transform());
}

void UIMainMenuController::CloseAfterInterstitial(GameObject* panel) {
  if (!panel) return;
  IronsourceController* ads = IronsourceController::instance_;
  // The ad may outlast the panel, so the callback holds a Ref and looks the object up again; a raw
  // pointer could dangle by then.
  Ref<GameObject> p(panel);
  auto close = [p] {
    if (GameObject* g = p.get()) g->SetActive(false);
  };
  // With an ad due, hiding the panel is left to the callback and it stays open until then.
  if (ads && ads->ShouldShowInter()) ads->ShowInter(close);
  else close();
}

void UIMainMenuController::ShowCongratulation() {
  Log::Info("show claim");
  SetActive(panelShowCongra, true);
  SetActive(panelDaily, false);
}

void UIMainMenuController::CloseCongra() {
  SetActive(panelShowCongra, false);
  if (Text* t = txtTitle.get()) t->gameObject()->SetActive(false);
}

// Copies the total once, so it has to be called again after the coins change.
void UIMainMenuController::ShowTextCoins() {
  if (Text* t = txtCoins.get()) t->text = std::to_string(GameData::GetCoin());
}

// AnimShow and CloseAnim switch the object at once; no animation is played.
void UIMainMenuController::AnimShow(Transform* t) {
  if (t) t->gameObject()->SetActive(true);
}
void UIMainMenuController::CloseAnim(Transform* t) {
  if (t) t->gameObject()->SetActive(false);
}

void UIMainMenuController::DeleteAll() {
#ifdef TAMSO_DEBUG_TOOLS
  Prefs::DeleteAll();
#else
  Log::Error("deleting the saved progress is a debug tool; this build has none");
#endif
}
