/*
 * Runs the main menu: it loads the saved volumes, keeps the coin label current and switches
 * between the menu, the settings and the shop. The label is a copy of the balance in GameData, so
 * each change of coins has to be followed by RefreshCoins; the shop and the event report theirs
 * through callbacks set in OnEnable. Panels are swapped by hiding one object and showing the
 * other.
 */
#include "frontend/ButtonMenu.h"

#include "frontend/PanelShopControl.h"
#include "core/GameData.h"
#include "engine/app/Application.h"
#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/christmas/XmasController.h"
#include "frontend/MenuLinks.h"
#include "scenes/SceneNames.h"
#include "services/IronsourceController.h"

using namespace engine;

namespace {
void SetActive(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
}  // namespace

void ButtonMenu::Start() {
  // The time scale is static and outlives a scene, so a value left by an earlier scene would
  // otherwise slow or stop the menu.
  Time::timeScale = 1;
  // Both volumes are loaded before the sliders are wired, because each slider's listener saves the
  // pair: moving one would otherwise store a stale value for the other.
  GameData::volumeSound = GameData::GetSound(true);
  GameData::volumeMusic = GameData::GetSound(false);
  GameData::timeShowAds = Clocks::Device()->Now().AddMinutes(-200);
  SetActive(btnDelete, false);
  SetActive(btnNextLevel, false);
  SetActive(btnHackCoins, false);
  SetActive(btnEvent, GameData::eventNoel);
  // The sliders show the saved volumes and save what the player sets.
  if (Slider* s = slMucis.get()) {
    // Set without notifying, so that showing the saved value does not count as a change by the
    // player.
    s->SetValueWithoutNotify(GameData::volumeSound);
    s->onValueChanged.AddListener([](float v) {
      GameData::volumeSound = v;
      GameData::SaveSound(GameData::volumeSound, GameData::volumeMusic);
    });
  }
  if (Slider* s = slSound.get()) {
    s->SetValueWithoutNotify(GameData::volumeMusic);
    s->onValueChanged.AddListener([](float v) {
      GameData::volumeMusic = v;
      GameData::SaveSound(GameData::volumeSound, GameData::volumeMusic);
    });
  }
}

void ButtonMenu::OnEnable() {
  RefreshCoins();
  // Drops listeners left from an earlier enabling, so that one purchase does not refresh the label
  // twice.
  OnDisable();
  Ref<ButtonMenu> self(this);
  // This is a single slot, not a listener list: each enabling replaces the callback. OnDisable
  // leaves it set, and the Ref test covers a menu that has been destroyed.
  NoelEvent::acClaimCoin = [self] {
    if (ButtonMenu* m = self.get()) m->RefreshCoins();
  };
  shopCoinListener_ = PanelShopControl::evBuyCoinMenu.AddListener([self](int) {
    if (ButtonMenu* m = self.get()) m->RefreshCoins();
  });
  shopCloseListener_ = PanelShopControl::evCloseShop.AddListener([self] {
    if (ButtonMenu* m = self.get()) m->Close_Shop();
  });
}

void ButtonMenu::OnDisable() {
  PanelShopControl::evBuyCoinMenu.RemoveListener(shopCoinListener_);
  PanelShopControl::evCloseShop.RemoveListener(shopCloseListener_);
  shopCoinListener_ = shopCloseListener_ = 0;
}

void ButtonMenu::OnDestroy() { OnDisable(); }

void ButtonMenu::RefreshCoins() {
  if (Text* t = txtCoin.get()) t->text = GameData::RECoin(GameData::GetCoin());
}

void ButtonMenu::ButtonPlay() {
  SetActive(gGUI, false);
  SceneManager::LoadScene(scenes::MAP_MENU);
}

void ButtonMenu::ButtonSetting() {
  SetActive(gGUI, false);
  SetActive(gPanelSetting, true);
}

void ButtonMenu::ClosePanelSetting() {
  IronsourceController* ads = IronsourceController::instance_;
  Ref<ButtonMenu> self(this);
  // With an ad due, the settings stay open until the ad's callback runs; otherwise they close at
  // once. Both ways end in CloseSetting.
  if (ads && ads->ShouldShowInter()) {
    ads->ShowInter([self] {
      if (ButtonMenu* m = self.get()) m->CloseSetting();
    });
  } else {
    CloseSetting();
  }
}

void ButtonMenu::CloseSetting() {
  SetActive(gPanelSetting, false);
  SetActive(gGUI, true);
}

void ButtonMenu::CallShowShop() {
  SetActive(gShop, true);
  SetActive(gGUI, false);
}

void ButtonMenu::Close_Shop() {
  SetActive(gShop, false);
  SetActive(gGUI, true);
  RefreshCoins();
}

void ButtonMenu::LoadSceneNoelEvent() { SceneManager::LoadScene("NoelEvent"); }

// Quits in order: the quit callbacks run and the store is closed, so nothing
// written is lost.
void ButtonMenu::ButtonQuit() { Application::Quit(); }

void ButtonMenu::OpenTermsOfUse() { Application::OpenURL(MenuLinks::Get().termsOfUse); }
void ButtonMenu::PrivacyPolicy() { Application::OpenURL(MenuLinks::Get().privacyPolicy); }
void ButtonMenu::OpenJoinGroupFB() { Application::OpenURL(MenuLinks::Get().community); }

void ButtonMenu::Hack() {
#ifdef TAMSO_DEBUG_TOOLS
  GameData::AddCoin(1000);
  RefreshCoins();
#else
  Log::Error("the coin tool is a debug tool; this build has none");
#endif
}

void ButtonMenu::AddBonusCoins() {
  // The balance changes first, since RefreshCoins reads it back for the label.
  GameData::AddCoin(50);
  RefreshCoins();
  if (Text* t = txtResult.get()) t->text = "Get 50 coins";
  GameData::SetCoinAddReward(50);
}
