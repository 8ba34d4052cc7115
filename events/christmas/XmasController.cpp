/*
 * Runs a pack paid for with watched videos, a days-left button and a gift that pays on one tap.
 * Each finished video raises a count held in GameData; at VideoPrice the count returns to zero and
 * Grant pays out. UpdateXmasStatus shows or hides the event button by the remote switch and
 * restarts CountDown, which writes the timer texts and hides the button when time runs out. The
 * days-left button has its own end time and clock.
 */
#include "events/christmas/XmasController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/GameData.h"
#include "core/TimeUtils.h"
#include "engine/clock/Clock.h"
#include "engine/clock/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/PanelShopControl.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"

using namespace engine;

namespace {
void SetActive(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}

// The event's end on the tamper-resistant clock; none when unreadable.
std::optional<DateTime> EventEnd() {
  return DateTime::Parse(RemoteConfigManager::GetConfig("xmas_event_end_date").StringValue());
}

// Turns negative once the end has passed; CountDown takes zero or less as over.
double SecondsLeft(const DateTime& end) { return (end - Clocks::TamperResistant()->Now()).TotalSeconds(); }
}  // namespace

// --- the pack and its countdown ---------------------------------------------

void XmasController::Start() {
  UpdateXmasStatus();
  SetTextCurrentReward();
}

void XmasController::OnEnable() {
  // Drops an earlier subscription first, since overwriting readyHandle_ would leave that listener
  // registered with no handle to remove it by.
  OnDisable();
  Ref<XmasController> self(this);
  readyHandle_ = RemoteConfigManager::OnRemoteConfigReadyListener.Subscribe([self] {
    if (XmasController* x = self.get()) x->RemoteConfigReady();
  });
}

void XmasController::OnDisable() {
  if (readyHandle_) RemoteConfigManager::OnRemoteConfigReadyListener.Unsubscribe(readyHandle_);
  readyHandle_ = 0;
}

void XmasController::OnDestroy() { OnDisable(); }

void XmasController::RemoteConfigReady() {
  if (!RemoteConfigManager::XmasEventEnabled()) return;
  if (countDown_) StopRoutine(countDown_);
  UpdateXmasStatus();
}

void XmasController::UpdateXmasStatus() {
  if (!RemoteConfigManager::XmasEventEnabled()) {
    SetActive(btnEvent, false);
    return;
  }
  if (countDown_) StopRoutine(countDown_);
  countDown_ = StartRoutine(CountDown());
  SetActive(btnEvent, true);
  // The offer opens by itself only on the main menu while the pack is unbought; clearing the flag
  // keeps later status updates from opening it again.
  if (SceneManager::ActiveSceneName() == "mainMenu" && GameData::canSuggestPackgeXmas && !GameData::GetBuyEvent()) {
    SetActive(panelXmas, true);
    GameData::canSuggestPackgeXmas = false;
  }
}

std::string XmasController::FormatTimeLeft(double seconds, bool prefix) {
  // Time already past becomes zero. From a day up the seconds are left out: 3661.9 gives
  // "01:01:01", 90061 gives "1d 1h 1m".
  const long long s = std::max(0LL, static_cast<long long>(std::floor(seconds)));
  char buf[64];
  if (s < 86400)
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s % 3600 / 60, s % 60);
  else
    std::snprintf(buf, sizeof buf, "%lldd %lldh %lldm", s / 86400, s % 86400 / 3600, s % 3600 / 60);
  return prefix ? "TIME LEFT: " + std::string(buf) : std::string(buf);
}

Routine XmasController::CountDown() {
  const std::optional<DateTime> end = EventEnd();
  // Without a readable date the time left is 0, so the loop ends on its first pass and never
  // reaches the dereference of end below.
  double left = end ? SecondsLeft(*end) : 0;
  for (;;) {
    if (left <= 0) {
      SetActive(btnEvent, false);
      co_return;
    }
    if (Text* t = txtTimer.get()) t->SetText(FormatTimeLeft(left));
    if (Text* t = txtTimeLeft.get()) t->SetText(FormatTimeLeft(left, false));
    co_await WaitForSecondsRealtime{1};
    // Reads the clock again rather than subtracting one, so late wake-ups don't add up.
    left = SecondsLeft(*end);
  }
}

int XmasController::VideoPrice() { return std::max(1, RemoteConfigManager::XmasPackVideoPrice()); }

void XmasController::SetTextCurrentReward() {
  if (Text* t = txtCurrentReward.get())
    t->SetText(std::to_string(GameData::GetCountTotalReward()) + "/" + std::to_string(VideoPrice()));
}

void XmasController::BuyReward() {
  IronsourceController* ads = IronsourceController::instance_;
  if (ads && ads->IsLoadedVideoReward()) {
    // The video can outlive this controller, so the callbacks hold a Ref and do nothing when it is
    // gone.
    Ref<XmasController> self(this);
    SetActive(notVideo, false);
    ads->ShowVideoReward(
        [self] {
          if (XmasController* x = self.get()) x->OnVideoWatched();
        },
        [self] {
          if (XmasController* x = self.get()) x->ShowNotVideo();
        },
        [] {});
    LogEventFireBase::LogEventRewardAds(true, SCENARIO);
    return;
  }
  LogEventFireBase::LogEventRewardAds(false, SCENARIO);
  ShowNotVideo();
}

void XmasController::ShowNotVideo() { SetActive(notVideo, true); }

void XmasController::OnVideoWatched() {
  // With a price of 3, the third video takes the count from 2 to 3, and it is reset to 0 before
  // Grant; Grant redraws the label, which then reads "0/3".
  int count = GameData::GetCountTotalReward() + 1;
  GameData::SetCountTotalReward(count);
  SetTextCurrentReward();
  if (count >= VideoPrice()) {
    GameData::SetCountTotalReward(0);
    Grant();
  }
}

// SetBuyEvent also stops the panel from opening by itself. The coin event further down passes the
// total read back, so it must stay after AddCoin.
void XmasController::Grant() {
  GameData::SetBuyEvent(true);
  GameData::AddCoin(totalCoins);
  GameData::SetPowerItem(powers, false);
  GameData::SetPowerItem(bombs, true);
  GameData::SetSkin(skinId, 1);
  GameData::SetSkinPlayer(skinId);
  LogEventFireBase::LogEarnVirtualCurrency(totalCoins, SOURCE, "coins", GameData::level, SOURCE);
  LogEventFireBase::LogEarnVirtualCurrency(powers, SOURCE, "powers", GameData::level, SOURCE);
  LogEventFireBase::LogEarnVirtualCurrency(bombs, SOURCE, "bombs", GameData::level, SOURCE);
  // The menu's coin total follows.
  PanelShopControl::evBuyCoinMenu.Invoke(GameData::GetCoin());
  SetActive(claim, true);
  SetTextCurrentReward();
}

// --- the days-left button ------------------------------------------------------

std::string UIXMasButton::DaysLeftText(double seconds) {
  // The cast cuts toward zero: 172799 seconds is "1 Day left", 172800 is "2 Days left", and under
  // a day gives "0 Day left".
  const long long days = static_cast<long long>(seconds / 86400);
  return std::to_string(days) + (days < 2 ? " Day left" : " Days left");
}

void UIXMasButton::SetStopTimeNoel(int value) { Prefs::SetInt(KEY_STOP_TIME, value); }
int UIXMasButton::GetStopTimeNoel() { return Prefs::GetInt(KEY_STOP_TIME, 0); }

void UIXMasButton::Start() {
  Image* img = image.get() ? image.get() : gameObject()->GetComponent<Image>();
  if (GameData::eventNoel) {
    if (img) img->SetSprite(imgNoel);
  } else if (imgNormal.empty()) {
    gameObject()->SetActive(false);
    return;
  } else if (img) {
    img->SetSprite(imgNormal);
  }
  endTimexmas = static_cast<float>(RemoteConfigManager::GetConfig("event_xmas_end_timestamp").LongValue());
  if (GameData::eventNoel) StartRoutine(CountDays());
}

void UIXMasButton::OnDisable() { StopAllRoutines(); }

Routine UIXMasButton::CountDays() {
  // seconds starts at 0, which lets the first pass in. A stored stop flag ends the loop before any
  // text is written.
  while (seconds >= 0 && GetStopTimeNoel() == 0) {
    const DateTime now = Clocks::Device()->UtcNow();
    const float unixNow = static_cast<float>((now.Ticks() - DateTime::UNIX_EPOCH_TICKS) / 10'000'000);
    seconds = static_cast<float>(endTimexmas - unixNow);
    if (seconds >= 0) {
      if (Text* t = txtDaysLeft.get()) t->SetText(DaysLeftText(seconds));
    } else {
      SetStopTimeNoel(1);
      GameData::eventNoel = false;
    }
    co_await WaitForSeconds{2};
  }
}

// --- the gift panel -----------------------------------------------------------------

void NoelEvent::Start() {
  Log::Error(std::string("Noel Event: ") + LogEventFireBase::BoolText(TimeUtils::isNoelEvent()));
}

void NoelEvent::ClaimButton() {
  GameData::AddCoin(COINS);
  GameData::SetPowerItem(BOMBS, true);
  GameData::SetPowerItem(POWERS, false);
  // Runs after the payout, so a listener that reads the totals finds the gift included.
  if (acClaimCoin) acClaimCoin();
  gameObject()->SetActive(false);
}
