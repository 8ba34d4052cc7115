#pragma once

#include <filesystem>
#include <string>

#include "sdk/IAds.h"
#include "sdk/Lifetime.h"

namespace sdk {

// How the local ad service behaves, read from `ads.json` in the data folder:
//   {"fill": true|false, "fail_show": true|false, "delay_seconds": N}
// fill: whether loads find an ad; fail_show: every show fails; delay_seconds:
// how long a load takes. A missing file means ads are always ready.
struct LocalAdsOptions {
    bool fill = true;
    bool failShow = false;
    double delaySeconds = 0;
    // How long a stand-in ad runs before it can be closed (and, when
    // `autoClose` is set, closes by itself).
    double showSeconds = 3;
    bool autoClose = true;
};

// The stand-in ad network for play. A shown ad is a stand-in screen that the
// game draws (Screen() says what is on it) with a countdown and a close
// button; its clock is Advance(), fed with real frame time by the game, so a
// headless run sees the same ad for the same number of frames every time.
class LocalAds : public IAds {
public:
    static constexpr const char* FILE_NAME = "ads.json";
    using Options = LocalAdsOptions;

    explicit LocalAds(Options options = {});
    // Options from the data folder's ads.json; a malformed file is reported
    // on stderr and the defaults apply.
    static Options ReadOptions(const std::filesystem::path& dataDir);

    void SetEvents(AdEvents events) override { events_ = std::move(events); }
    void SetConsent(bool consent) override { consent_ = consent; }
    void Init(const std::string& appKey, const std::vector<AdUnit>& units) override;
    void SetNetworkTracking(bool) override {}

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void ShowRewardedVideo() override;

    void LoadBanner(BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;

    void OnApplicationPause(bool paused) override { paused_ = paused; }

    // The stand-in screen.
    enum class ScreenKind { None, Interstitial, Rewarded };
    struct Screen {
        ScreenKind kind = ScreenKind::None;
        double secondsLeft = 0;  // of the countdown
        bool canClose = false;
    };
    Screen CurrentScreen() const;
    bool BannerVisible() const { return bannerLoaded_ && bannerShown_; }
    // The player's close: only once the countdown has run out.
    void CloseScreen();
    // Moves the service's clock on (real seconds).
    void Advance(double seconds);

    const Options& options() const { return options_; }
    bool initialised() const { return initialised_; }

private:
    struct Pending {
        double at;
        std::function<void()> work;
    };
    void After(double seconds, std::function<void()> work);
    void Emit(const std::function<void()>& handler);
    void LoadRewarded();

    Options options_;
    AdEvents events_;
    bool consent_ = false;
    bool initialised_ = false;
    bool paused_ = false;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    bool rewardedAvailable_ = false;
    bool rewardedLoading_ = false;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
    ScreenKind screen_ = ScreenKind::None;
    double screenLeft_ = 0;
    bool rewardGiven_ = false;
    double now_ = 0;
    std::vector<Pending> pending_;
    Lifetime lifetime_;
};

} // namespace sdk
