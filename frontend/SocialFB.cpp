/*
 * Opens and closes the social panels and pays the referral reward. The suggestion passes through
 * CanShowSuggestShareFB and a remote switch, and each showing is stamped to start the next rest. A
 * joined friend goes from ShowPanelJoinedFriend through ClaimDynamicLink to ShowPanelReward, which
 * adds the items at once; CollectReward then only closes the panels. Panel and text references
 * that yield nothing are skipped.
 */
#include "frontend/SocialFB.h"

#include <climits>
#include <string>

#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/SavedDate.h"
#include "core/SceneSingleton.h"
#include "core/StringConstant.h"
#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frontend/ButtonMenu.h"
#include "frontend/UIMainMenuController.h"
#include "sdk/Services.h"
#include "services/RemoteConfigManager.h"

using namespace engine;

namespace {

constexpr int64_t TICKS_PER_SECOND = 10'000'000;

// The controller keeps the suggestion's time; a scene without it reads the
// same saved key.
DateTime LastSuggestion() {
  if (GameDataController* gdc = GameDataController::Instance) return gdc->GetTimeSuggestConnectFB();
  return saveddate::Read(StringConstant::KEY::TIME_SUGGEST_CONNECT_FB, DateTime::MinValue());
}

void StampSuggestion(const DateTime& time) {
  if (GameDataController* gdc = GameDataController::Instance) {
    gdc->SetTimeSuggestConnectFB(time);
  } else {
    saveddate::Write(StringConstant::KEY::TIME_SUGGEST_CONNECT_FB, time);
  }
}

bool ActiveInScene(const Ref<GameObject>& panel) {
  GameObject* g = panel.get();
  return g && g->activeInHierarchy();
}

void Show(const Ref<GameObject>& panel, bool on) {
  if (GameObject* g = panel.get()) g->SetActive(on);
}

void SetText(const Ref<Text>& text, const std::string& value) {
  if (Text* t = text.get()) t->text = value;
}

}  // namespace

void SocialFB::Awake() { SceneSingleton::Set(this, instance, "SocialFB"); }

void SocialFB::OnDestroy() { SceneSingleton::Clear(this, instance); }

int64_t SocialFB::RestHoursBetween(const DateTime& a, const DateTime& b) {
  // Ticks lie in [0, MAX_TICKS], so their difference cannot overflow.
  int64_t ticks = a.Ticks() - b.Ticks();
  // Dropping the sign makes the order of the two times irrelevant, so a stamp ahead of the current
  // time counts by its distance too.
  if (ticks < 0) ticks = -ticks;
  // Both divisions round down, so only full units count: 7319 seconds give 1 and 7320 give 2.
  return ticks / TICKS_PER_SECOND / SECONDS_PER_REST_HOUR;
}

bool SocialFB::CanShowSuggestShareFB() const {
  const int64_t hours = RestHoursBetween(LastSuggestion(), Clocks::TamperResistant()->Now());
  // Reaching the setting exactly is enough: 24 lets the suggestion through after 24 units, which
  // is 87840 seconds or 24 hours 24 minutes. A setting of 0 or below means no rest.
  if (hours < RemoteConfigManager::GetConfig("duration_suggest_connect_fb_hours").LongValue()) return false;
  if (ActiveInScene(paneljoined)) return false;
  return !ActiveInScene(panelAccept);
}

void SocialFB::ShowPanelSuggestConnectFB() {
  if (!CanShowSuggestShareFB() || !RemoteConfigManager::GetBool("enable_suggest_connect_fb")) return;
  Show(panelConnectFB, true);
  // Stamped only when the panel was really asked to show, so a refused call doesn't prolong the
  // rest.
  StampSuggestion(Clocks::Device()->Now());
}

void SocialFB::ShowPanelAcceptJoined() { Show(panelAccept, true); }

void SocialFB::ShowPanelJoinedFriend() {
  joinedClaimed_ = false;
  Show(paneljoined, true);
}

void SocialFB::ClaimDynamicLink() {
  // One friend is shown, so one reward: a second tap before the panel is
  // shown again pays nothing.
  if (joinedClaimed_) return;
  joinedClaimed_ = true;
  ShowPanelReward(1);
}

void SocialFB::ShowPanelReward(int count) {
  // Nothing to pay for no friend; the count is held where the coins fit.
  if (count < 1) return;
  // INT_MAX / 1000 is 2147483, and that many friends give 2147483000 coins, which still fits an
  // int. Coins have the largest factor, so bombs and power items fit as well.
  if (count > INT_MAX / COINS_PER_FRIEND) count = INT_MAX / COINS_PER_FRIEND;
  Show(panelReward, true);
  const int coins = COINS_PER_FRIEND * count, bombs = BOMBS_PER_FRIEND * count, power = POWER_PER_FRIEND * count;
  GameData::AddCoin(coins);
  GameData::SetPowerItem(bombs, true);
  GameData::SetPowerItem(power, false);
  SetText(txtCoins, "x" + std::to_string(coins));
  SetText(txtBomb, "x" + std::to_string(bombs));
  SetText(txtMush, "x" + std::to_string(power));
  // The menu's coin total in its own format.
  if (UIMainMenuController* host = UIMainMenuController::instance) {
    // A ButtonMenu on the menu's object refreshes the coins itself; the controller's own text is
    // the fallback.
    if (auto* menu = host->gameObject()->GetComponent<ButtonMenu>()) {
      menu->RefreshCoins();
    } else {
      host->ShowTextCoins();
    }
  }
}

void SocialFB::CollectReward() {
  Show(panelReward, false);
  Show(paneljoined, false);
  Show(panelAccept, false);
  Show(panelConnectFB, false);
}

void SocialFB::ClosePanel(GameObject* panel) {
  if (panel) panel->SetActive(false);
}

void SocialFB::ShareToOthers() { (void)GameData::GetRefferalDynamicLink(); }

void SocialFB::ShareToFBMessenger() { (void)GameData::GetRefferalDynamicLink(); }

void SocialFB::ConnectFB() {
  sdk::ISocial& social = sdk::Services::Social();
  if (social.IsLoggedIn()) {
    Show(panelConnectFB, false);
    return;
  }
  Ref<SocialFB> self(this);
  social.LogInWithReadPermissions({"public_profile", "email"}, [self](sdk::LoginResult result) {
    SocialFB* s = self.get();
    // The panel closes only if the result and the service's state both confirm the login;
    // otherwise it stays open for another try.
    if (s && result.Succeeded() && sdk::Services::Social().IsLoggedIn()) Show(s->panelConnectFB, false);
  });
}
