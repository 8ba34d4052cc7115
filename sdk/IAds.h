#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sdk {

enum class AdUnit { RewardedVideo, Interstitial, Banner };
enum class BannerPosition { Bottom, Top };

// What the ad service reports. Every handler runs on the main thread at a
// later pump, never inside the call that caused it. Unset handlers are skipped.
struct AdEvents {
    std::function<void()> interstitialReady;
    std::function<void()> interstitialLoadFailed;
    std::function<void()> interstitialShowSucceeded;
    std::function<void()> interstitialShowFailed;
    std::function<void()> interstitialClosed;
    std::function<void()> rewardedOpened;
    std::function<void()> rewardedShowFailed;
    std::function<void()> rewardedClosed;
    std::function<void()> rewarded;
    std::function<void(bool available)> rewardedAvailabilityChanged;
    std::function<void()> bannerLoaded;
    std::function<void()> bannerLoadFailed;
};

// Ad mediation: consent, initialisation with an application key and units,
// interstitials, rewarded videos and one banner.
class IAds {
public:
    virtual ~IAds() = default;

    virtual void SetEvents(AdEvents events) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    virtual void SetNetworkTracking(bool on) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadBanner(BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void OnApplicationPause(bool paused) = 0;
};

// An application key the mediation accepts: 8 lowercase hexadecimal digits.
bool IsValidAdAppKey(const std::string& key);

} // namespace sdk
