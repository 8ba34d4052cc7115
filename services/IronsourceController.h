#pragma once
// The one component that talks to the ad mediation: the interstitial gate and
// its pacing, retries of failed interstitial loads with a growing delay, the
// banner's reference count and the rewarded-video flow with the caller's
// three callbacks. While a full-screen ad plays the music is muted; an
// interstitial also holds the game at time scale 0. Kept alive across scenes.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class IronsourceController : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  static inline IronsourceController* instance_ = nullptr;

  IronsourceController();

  // The application key: the build's setting TAMSO_AD_APP_KEY.
  std::string ironsourceId;
  float timeDisplay = 0;
  int64_t lastIntertitalShow = 0;
  bool isFinishReward = false;
  int showBannerCount = 0;
  Action actionRewardClose;
  Action actionRewardVideo;
  Action actionNotLoadedVideo;
  Action actionCloseInter;
  bool availableVideo = false;
  bool isCallLoadBanner = false;
  int retryRequestInterstitialAfterFailedSeconds = 5;
  bool interstitialRequestStarted = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool ShouldShowInter();
  void ShowInter(Action actionClose);
  bool CheckTimeAndLevel();
  bool IsLoadedVideoReward();
  void ShowVideoReward(Action actionReward, Action actionNotLoadedVideo, Action actionClose);
  void ShowBanner();
  void HideBanner();

  // Whether an interstitial is on screen (shown and not yet closed).
  bool interstitialOnScreen() const { return interstitialOnScreen_; }

  // The ad SDK's callbacks (public for the SDK's event layer and tests).
  void OnInterstitialReady();
  void OnInterstitialLoadFailed();
  void OnInterstitialShowSucceeded();
  void OnInterstitialShowFailed();
  void OnInterstitialClosed();
  void OnRewardedOpened();
  void OnRewarded();
  void OnRewardedShowFailed();
  void OnRewardedClosed();
  void OnRewardedAvailabilityChanged(bool available);
  void OnBannerLoaded();

 private:
  void RequestInterstitial();
  void MuteMusic(bool mute);
  engine::Routine DelayLoadInterstitial(int delay);
  engine::Routine CheckCloseReward();
  engine::Routine HideBannerNextFrame();
  // The interstitial's end, shown or failed: the game runs again and the
  // caller's next step follows.
  void FinishInterstitial();
  void PayReward();

  bool duplicate_ = false;
  bool interstitialOnScreen_ = false;
  bool retryRunning_ = false;
  // The rewarded video's close arrived and its 0.05 s wait is over, with no
  // reward yet: a reward reported later is still paid then.
  bool rewardWaitingForReport_ = false;
  bool rewardPaid_ = true;
};
