/*
 * Stands in for the ad service behind IAds without showing anything. Requests from the game go
 * into calls and the counters, while the answers come only from the Deliver methods or from flags
 * the test sets. A load or show request therefore triggers no callback by itself.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/IAds.h"
#include "sdk/Lifetime.h"

namespace sdk {

// Ad mediation for tests: every call is recorded, the test says what is
// ready and delivers each callback when it wants (at the next pump).
class FakeAds : public IAds {
public:
    // Replaces the whole set of handlers and leaves no entry in calls. A delivery picks its
    // handler when it is queued, so this must come before the Deliver call.
    void SetEvents(AdEvents events) override { events_ = std::move(events); }
    void SetConsent(bool consent) override { calls.push_back(consent ? "consent true" : "consent false"); }
    void Init(const std::string& appKey, const std::vector<AdUnit>& units) override;
    void SetNetworkTracking(bool on) override { calls.push_back(on ? "tracking on" : "tracking off"); }

    // Leaves interstitialReady alone; the test decides whether the load succeeds.
    void LoadInterstitial() override {
        ++interstitialLoads;
        calls.push_back("load interstitial");
    }
    bool IsInterstitialReady() const override { return interstitialReady; }
    // Counts the request even when no ad is ready, and does not use up the readiness.
    void ShowInterstitial() override {
        ++interstitialShows;
        calls.push_back("show interstitial");
    }
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void ShowRewardedVideo() override {
        ++rewardedShows;
        calls.push_back("show rewarded");
    }
    // The position is ignored and not recorded.
    void LoadBanner(BannerPosition) override {
        ++bannerLoads;
        calls.push_back("load banner");
    }
    // Takes effect at once, with or without an earlier load.
    void DisplayBanner() override {
        ++bannerDisplays;
        bannerVisible = true;
        calls.push_back("display banner");
    }
    void HideBanner() override {
        ++bannerHides;
        bannerVisible = false;
        calls.push_back("hide banner");
    }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }

    // Callbacks, delivered at the next pump.
    void DeliverInterstitialReady();
    void DeliverInterstitialLoadFailed();
    void DeliverInterstitialShowSucceeded();
    void DeliverInterstitialShowFailed();
    void DeliverInterstitialClosed();
    void DeliverRewardedOpened();
    void DeliverRewardedShowFailed();
    void DeliverRewardedClosed();
    void DeliverRewarded();
    void DeliverRewardedAvailability(bool available);
    void DeliverBannerLoaded();

    // Setting these directly changes what the queries return without queuing a callback.
    bool interstitialReady = false;
    bool rewardedAvailable = false;
    bool bannerVisible = false;
    std::string appKey;
    std::vector<AdUnit> units;
    // One log shared by all recorded requests, so a test can check their order across ad types.
    std::vector<std::string> calls;
    int interstitialLoads = 0, interstitialShows = 0, rewardedShows = 0;
    int bannerLoads = 0, bannerDisplays = 0, bannerHides = 0;

private:
    void Deliver(const std::function<void()>& handler);
    AdEvents events_;
    Lifetime lifetime_;
};

} // namespace sdk
