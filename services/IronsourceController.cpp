/*
 * Runs the game's interstitials, bottom banner and rewarded videos through the installed
 * sdk::IAds. Start registers the event handlers, initialises the ads and requests the first
 * interstitial; after that the handlers drive the flow and run the callbacks saved by the show
 * methods. An interstitial stops game time and mutes sound until FinishInterstitial restores both
 * and requests the next one. For a rewarded video, the reward report and the close may arrive in
 * either order, and three flags shared by the handlers keep the payment to one per video.
 */
#include "services/IronsourceController.h"

#include "core/BGSounds.h"
#include "core/EventDispatcher.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "events/christmas/DataLevelNoel.h"
#include "player/EventLog.h"
#include "sdk/LocalAds.h"
#include "sdk/Services.h"
#include "services/LogEventFireBase.h"
#include "services/RemoteConfigManager.h"

#ifndef TAMSO_AD_APP_KEY
#define TAMSO_AD_APP_KEY "00000000"
#endif

using engine::Routine;

namespace {

// The delay grows before it is used, so the first failure waits 10 seconds, the next 15, and so on
// up to 60. A successful load sets it back to 5.
constexpr int FIRST_RETRY_DELAY = 5;
constexpr int RETRY_STEP = 5;
constexpr int RETRY_CAP = 60;
constexpr float REWARD_CHECK_DELAY = 0.05f;
constexpr double SECONDS_SINCE_LOAD = 25;

int64_t UnixNow() {
  const engine::DateTime now = engine::Clocks::Device()->UtcNow();
  // A tick is 100 nanoseconds, so ten million make a second. The division drops the fraction:
  // 25,000,000 ticks past the epoch give 2.
  return (now.Ticks() - engine::DateTime::UNIX_EPOCH_TICKS) / 10'000'000;
}

sdk::IAds& Ads() { return sdk::Services::Ads(); }

}  // namespace

IronsourceController::IronsourceController() : ironsourceId(TAMSO_AD_APP_KEY) {
  retryRequestInterstitialAfterFailedSeconds = FIRST_RETRY_DELAY;
}

void IronsourceController::Awake() {
  if (instance_ && instance_ != this) {
    // Makes Start return early on the duplicate, which would otherwise replace the kept
    // controller's event handlers with its own.
    duplicate_ = true;
    engine::Destroy(gameObject());
    return;
  }
  SceneSingleton::KeepFirst(this, instance_);
}

void IronsourceController::Start() {
  if (duplicate_) return;
  sdk::IAds& ads = Ads();
  ads.SetConsent(true);
  // Each handler reaches this controller only while it lives.
  engine::Ref<IronsourceController> self(this);
  auto on = [self](void (IronsourceController::*f)()) {
    return [self, f] {
      if (IronsourceController* c = self.get()) (c->*f)();
    };
  };
  sdk::AdEvents events;
  events.rewardedOpened = on(&IronsourceController::OnRewardedOpened);
  events.rewardedShowFailed = on(&IronsourceController::OnRewardedShowFailed);
  events.rewardedClosed = on(&IronsourceController::OnRewardedClosed);
  events.rewarded = on(&IronsourceController::OnRewarded);
  events.rewardedAvailabilityChanged = [self](bool available) {
    if (IronsourceController* c = self.get()) c->OnRewardedAvailabilityChanged(available);
  };
  events.interstitialReady = on(&IronsourceController::OnInterstitialReady);
  events.interstitialLoadFailed = on(&IronsourceController::OnInterstitialLoadFailed);
  events.interstitialShowSucceeded = on(&IronsourceController::OnInterstitialShowSucceeded);
  events.interstitialShowFailed = on(&IronsourceController::OnInterstitialShowFailed);
  events.interstitialClosed = on(&IronsourceController::OnInterstitialClosed);
  events.bannerLoaded = on(&IronsourceController::OnBannerLoaded);
  // Registered before Init, so that an event raised during initialisation already finds its
  // handler.
  ads.SetEvents(std::move(events));
  ads.Init(ironsourceId, {sdk::AdUnit::RewardedVideo, sdk::AdUnit::Interstitial, sdk::AdUnit::Banner});
  ads.SetNetworkTracking(true);
  RequestInterstitial();
}

// Unscaled time matters because an interstitial sets timeScale to 0; with scaled time the ad's own
// clock would stop as well. For any other ad service the cast gives null and nothing is advanced.
void IronsourceController::Update() {
  // The local stand-in network runs on real frame time.
  if (auto* local = dynamic_cast<sdk::LocalAds*>(&Ads())) local->Advance(engine::Time::unscaledDeltaTime);
}

void IronsourceController::OnDestroy() { SceneSingleton::Clear(this, instance_); }

// ---------------------------------------------------------------- interstitial

bool IronsourceController::ShouldShowInter() {
  timeDisplay = static_cast<float>(RemoteConfigManager::GetConfig("interstitial_frequency_seconds").LongValue());
  const float sinceLast = static_cast<float>(UnixNow() - lastIntertitalShow);
  // The gap must be strictly longer than the configured one: with 30 seconds, a call after 30 is
  // refused and one after 31 goes on.
  if (!(timeDisplay < sinceLast)) return false;
  if (!CheckTimeAndLevel()) return false;
  if (Ads().IsInterstitialReady()) {
    LogEventFireBase::StartShowInter(true);
    return true;
  }
  // Nothing is loaded, so this call refuses but asks for an ad that a later call can use.
  RequestInterstitial();
  LogEventFireBase::StartShowInter(false);
  return false;
}

bool IronsourceController::CheckTimeAndLevel() {
  const int64_t firstLevel = RemoteConfigManager::GetConfig("first_interstitial_level").LongValue();
  // Comes before the three allowances below, so a level picked by CheckLevelRate blocks the ad
  // until the game is rated, whatever the level or loss count. After that, any one allowance is
  // enough.
  if (DataLevelNoel::CheckLevelRate(GameData::levelComplete) && !GameData::GetIsGameRated()) return false;
  if (static_cast<float>(GameData::GetLevelUnlock()) > static_cast<float>(firstLevel)) return true;
  if (GameData::lose_count > 2) return true;
  const engine::DateTime now = engine::Clocks::Device()->Now();
  return now.Subtract(GameData::oldTime).TotalSeconds() > SECONDS_SINCE_LOAD;
}

void IronsourceController::ShowInter(Action actionClose) {
  actionCloseInter = std::move(actionClose);
  const bool ready = Ads().IsInterstitialReady();
  // Stamped even when no ad is ready, so the gap between ads counts from the last attempt, not
  // from the last ad shown.
  lastIntertitalShow = UnixNow();
  engine::Time::timeScale = 0;
  if (ready) {
    MuteMusic(true);
    // Set before the show call, so a failure reported from within it still finishes the
    // interstitial. OnInterstitialShowFailed does nothing while this is false, which keeps a stray
    // failure from ending a show that never began.
    interstitialOnScreen_ = true;
    Ads().ShowInterstitial();
  } else {
    // Nothing to show after all: the game goes on as after a close.
    EventLog::Emit("ad", "interstitial failed");
    FinishInterstitial();
  }
}

void IronsourceController::RequestInterstitial() {
  interstitialRequestStarted = true;
  Ads().LoadInterstitial();
}

void IronsourceController::OnInterstitialReady() { retryRequestInterstitialAfterFailedSeconds = FIRST_RETRY_DELAY; }

void IronsourceController::OnInterstitialLoadFailed() {
  interstitialRequestStarted = false;
  retryRequestInterstitialAfterFailedSeconds =
      std::min(retryRequestInterstitialAfterFailedSeconds + RETRY_STEP, RETRY_CAP);
  // One retry at a time: a failure while one waits only lengthens the next.
  if (!retryRunning_) StartRoutine(DelayLoadInterstitial(retryRequestInterstitialAfterFailedSeconds));
}

Routine IronsourceController::DelayLoadInterstitial(int delay) {
  retryRunning_ = true;
  if (interstitialRequestStarted) co_await engine::WaitForNextFrame{};
  // Without a connection the same delay is waited again. It is this routine's own copy, so
  // failures arriving meanwhile do not stretch it.
  for (;;) {
    co_await engine::WaitForSeconds{static_cast<float>(delay)};
    if (LogEventFireBase::CheckInternet()) break;
  }
  // Cleared before the request below, so if that load fails too, its handler can start a new
  // retry.
  retryRunning_ = false;
  if (!Ads().IsInterstitialReady()) RequestInterstitial();
}

void IronsourceController::OnInterstitialShowSucceeded() {
  engine::Time::timeScale = 0;
  EventLog::Emit("ad", "interstitial shown");
  LogEventFireBase::LogEventCheckInter(GameData::positionInter);
}

void IronsourceController::OnInterstitialShowFailed() {
  // A show that fails is an interstitial that closed at once.
  EventLog::Emit("ad", "interstitial failed");
  if (interstitialOnScreen_) FinishInterstitial();
}

void IronsourceController::OnInterstitialClosed() {
  EventLog::Emit("ad", "interstitial closed");
  FinishInterstitial();
}

void IronsourceController::FinishInterstitial() {
  interstitialOnScreen_ = false;
  engine::Time::timeScale = 1;
  RequestInterstitial();
  MuteMusic(false);
  // Time and sound are back to normal before the callback runs. It is moved out and the field
  // cleared first, so a callback that calls ShowInter again does not have its new action wiped,
  // and a second close event finds nothing to run.
  Action next = std::move(actionCloseInter);
  actionCloseInter = nullptr;
  if (next) next();
}

// ---------------------------------------------------------------- banner

void IronsourceController::ShowBanner() {
  ++showBannerCount;
  // Shows and hides are counted against each other. A hide that comes first leaves -1, the next
  // show brings the count to 0 and displays nothing, and one more show is needed to reach 1.
  if (showBannerCount <= 0) return;
  if (isCallLoadBanner) {
    Ads().DisplayBanner();
  } else {
    // The banner is loaded once; later shows only display it again.
    isCallLoadBanner = true;
    Ads().LoadBanner(sdk::BannerPosition::Bottom);
  }
}

void IronsourceController::HideBanner() {
  --showBannerCount;
  Ads().HideBanner();
}

void IronsourceController::OnBannerLoaded() {
  // Loading takes time, so the banner may have been hidden again before it arrives; in that case
  // it is taken down on the next frame.
  if (showBannerCount <= 0) StartRoutine(HideBannerNextFrame());
}

Routine IronsourceController::HideBannerNextFrame() {
  co_await engine::WaitForNextFrame{};
  Ads().HideBanner();
}

// ---------------------------------------------------------------- rewarded video

bool IronsourceController::IsLoadedVideoReward() { return Ads().IsRewardedVideoAvailable(); }

void IronsourceController::ShowVideoReward(Action actionReward, Action notLoaded, Action actionClose) {
  actionNotLoadedVideo = std::move(notLoaded);
  actionRewardClose = std::move(actionClose);
  if (!Ads().IsRewardedVideoAvailable()) return;
  actionRewardVideo = std::move(actionReward);
  MuteMusic(true);
  // The flags start afresh for each video and must be reset before the show, whose events set
  // them: reward reported, closed without a report so far, and settled.
  isFinishReward = false;
  rewardWaitingForReport_ = false;
  rewardPaid_ = false;
  Ads().ShowRewardedVideo();
}

void IronsourceController::OnRewardedOpened() { EventLog::Emit("ad", "rewarded shown"); }

void IronsourceController::OnRewarded() {
  if (!actionRewardVideo) return;
  EventLog::Emit("ad", "rewarded rewarded");
  // When the report precedes the close, this only records it, and CheckCloseReward pays later.
  isFinishReward = true;
  // The close came first and its wait is over: pay now.
  if (rewardWaitingForReport_) PayReward();
}

void IronsourceController::OnRewardedShowFailed() {
  EventLog::Emit("ad", "rewarded failed");
  MuteMusic(false);
  // Marks this video as settled, so neither a late report nor the check after a close can pay for
  // it.
  rewardPaid_ = true;
  if (actionNotLoadedVideo) actionNotLoadedVideo();
}

void IronsourceController::OnRewardedClosed() {
  EventLog::Emit("ad", "rewarded closed");
  MuteMusic(false);
  if (!actionRewardClose) return;
  actionRewardClose();
  // The close callback has already run at this point; a reward reported earlier is paid only after
  // the short wait.
  StartRoutine(CheckCloseReward());
}

Routine IronsourceController::CheckCloseReward() {
  // Real time, so the wait also ends while timeScale is 0. If the report comes 0.2 seconds after
  // the close, the check at 0.05 finds none and sets the waiting flag, and OnRewarded then pays at
  // 0.2.
  co_await engine::WaitForSecondsRealtime{REWARD_CHECK_DELAY};
  if (isFinishReward) PayReward();
  else if (!rewardPaid_) rewardWaitingForReport_ = true;
}

void IronsourceController::PayReward() {
  // Both the close check and a late report lead here, so whichever comes second stops at this
  // test. The flag is set before the callback runs.
  if (rewardPaid_) return;
  rewardPaid_ = true;
  rewardWaitingForReport_ = false;
  isFinishReward = false;
  if (actionRewardVideo) actionRewardVideo();
}

void IronsourceController::OnRewardedAvailabilityChanged(bool available) {
  availableVideo = available;
  // Listeners hear only that a video became available; losing it just updates the field.
  if (available) EventDispatcher::Instance()->PostEvent(EventID::VideoAvailable);
}

void IronsourceController::MuteMusic(bool mute) {
  // Either singleton, or its audio source, may be absent; the one that exists is still muted or
  // unmuted.
  if (SoundManager::Instance)
    if (engine::AudioSource* s = SoundManager::Instance->audioSource.get()) s->mute = mute;
  if (BGSounds::Instance)
    if (engine::AudioSource* s = BGSounds::Instance->audioSource.get()) s->mute = mute;
}
