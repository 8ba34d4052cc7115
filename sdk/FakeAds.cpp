/*
 * Queues the callbacks a test asks for by posting handlers from events_ through lifetime_. Where a
 * delivery also changes readiness, the flag changes at once, so a query made before the pump
 * already sees the new state.
 */
#include "sdk/FakeAds.h"

namespace sdk {

void FakeAds::Init(const std::string& key, const std::vector<AdUnit>& u) {
    appKey = key;
    units = u;
    calls.push_back("init");
}

// An event without a handler posts nothing.
void FakeAds::Deliver(const std::function<void()>& handler) {
    if (handler) lifetime_.Post(handler);
}

void FakeAds::DeliverInterstitialReady() {
    interstitialReady = true;
    Deliver(events_.interstitialReady);
}
void FakeAds::DeliverInterstitialLoadFailed() { Deliver(events_.interstitialLoadFailed); }
// Readiness ends here, not in ShowInterstitial.
void FakeAds::DeliverInterstitialShowSucceeded() {
    interstitialReady = false;
    Deliver(events_.interstitialShowSucceeded);
}
void FakeAds::DeliverInterstitialShowFailed() { Deliver(events_.interstitialShowFailed); }
void FakeAds::DeliverInterstitialClosed() { Deliver(events_.interstitialClosed); }
void FakeAds::DeliverRewardedOpened() { Deliver(events_.rewardedOpened); }
void FakeAds::DeliverRewardedShowFailed() { Deliver(events_.rewardedShowFailed); }
void FakeAds::DeliverRewardedClosed() { Deliver(events_.rewardedClosed); }
void FakeAds::DeliverRewarded() { Deliver(events_.rewarded); }
void FakeAds::DeliverRewardedAvailability(bool available) {
    rewardedAvailable = available;
    // The handler and value are copied into the closure, so queuing true and then false still
    // passes each its own value.
    if (auto h = events_.rewardedAvailabilityChanged) lifetime_.Post([h, available] { h(available); });
}
void FakeAds::DeliverBannerLoaded() { Deliver(events_.bannerLoaded); }

} // namespace sdk
