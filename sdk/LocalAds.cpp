/*
 * Simulates ad loads and shows on a clock that moves only in Advance(). Loads queue timed work
 * through After(); once it comes due, Advance() runs it, which updates the ready flags and reports
 * the outcome. A successful show uses up the ready ad and starts the countdown in screenLeft_;
 * CloseScreen() ends the show and, for a rewarded video, loads the next one. Handlers are not
 * called directly but posted through lifetime_. Init() with a valid key has to come before any
 * interstitial or rewarded video can load.
 */
#include "sdk/LocalAds.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include <nlohmann/json.hpp>

#include "sdk/DataFiles.h"

namespace sdk {

// "0a1b2c3d" passes, "0A1B2C3D" fails on its capitals. The unsigned char parameter keeps
// std::isdigit defined for bytes above 127.
bool IsValidAdAppKey(const std::string& key) {
    return key.size() == 8 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

LocalAds::LocalAds(Options options) : options_(options) {}

LocalAds::Options LocalAds::ReadOptions(const std::filesystem::path& dataDir) {
    Options o;
    if (dataDir.empty()) return o;
    const std::filesystem::path path = dataDir / FILE_NAME;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return o;
    // Only a small regular file is read: a FIFO or a device would hang the boot.
    std::string text, why;
    if (!ReadDataFile(path, text, why)) {
        std::cerr << "ads: " << path.string() << " " << why << "; ignored\n";
        return o;
    }
    // With exceptions turned off by the last argument, malformed text gives a discarded value,
    // which the check below turns into the defaults.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // One bad field also drops the fields already read: "fill": false with "delay_seconds": -1
    // ends with fill true and a delay of 0.
    auto bad = [&](const std::string& why) {
        std::cerr << "ads: " << path.string() << ": " << why << "; the defaults apply\n";
        return Options{};
    };
    if (doc.is_discarded() || !doc.is_object()) return bad("not a JSON object");
    if (doc.contains("fill")) {
        if (!doc["fill"].is_boolean()) return bad("\"fill\" must be true or false");
        o.fill = doc["fill"].get<bool>();
    }
    if (doc.contains("fail_show")) {
        if (!doc["fail_show"].is_boolean()) return bad("\"fail_show\" must be true or false");
        o.failShow = doc["fail_show"].get<bool>();
    }
    if (doc.contains("delay_seconds")) {
        const auto& d = doc["delay_seconds"];
        if (!d.is_number() || d.get<double>() < 0 || d.get<double>() > 3600)
            return bad("\"delay_seconds\" must be a number of seconds from 0 to 3600");
        o.delaySeconds = d.get<double>();
    }
    return o;
}

void LocalAds::Init(const std::string& appKey, const std::vector<AdUnit>& units) {
    if (!IsValidAdAppKey(appKey)) {
        std::cerr << "ads: the application key is not 8 lowercase hexadecimal digits; no ads\n";
        return;
    }
    initialised_ = true;
    if (std::find(units.begin(), units.end(), AdUnit::RewardedVideo) != units.end()) LoadRewarded();
}

// Even with a delay of 0 the work does not run here; it stays in pending_ until Advance() next
// scans the queue.
void LocalAds::After(double seconds, std::function<void()> work) {
    pending_.push_back({now_ + std::max(0.0, seconds), std::move(work)});
}

// Posts a copy of the handler as it is now, so a later SetEvents() does not redirect an event
// already on its way.
void LocalAds::Emit(const std::function<void()>& handler) {
    if (!handler) return;
    lifetime_.Post(handler);
}

void LocalAds::LoadRewarded() {
    if (rewardedLoading_ || rewardedAvailable_) return;
    rewardedLoading_ = true;
    After(options_.delaySeconds, [this] {
        rewardedLoading_ = false;
        // No fill ends the load without an event; the loading flag is already cleared, so a later
        // load can start.
        if (!options_.fill) return;
        rewardedAvailable_ = true;
        if (events_.rewardedAvailabilityChanged) {
            auto h = events_.rewardedAvailabilityChanged;
            lifetime_.Post([h] { h(true); });
        }
    });
}

void LocalAds::LoadInterstitial() {
    // A call during a load or with an ad ready is dropped without an event; only a call before
    // Init() reports a failure.
    if (!initialised_ || interstitialLoading_ || interstitialReady_) {
        if (!initialised_) Emit(events_.interstitialLoadFailed);
        return;
    }
    interstitialLoading_ = true;
    After(options_.delaySeconds, [this] {
        interstitialLoading_ = false;
        interstitialReady_ = options_.fill;
        Emit(options_.fill ? events_.interstitialReady : events_.interstitialLoadFailed);
    });
}

void LocalAds::ShowInterstitial() {
    // A refused show leaves interstitialReady_ untouched, so the same ad can still be shown later.
    if (!interstitialReady_ || options_.failShow || screen_ != ScreenKind::None) {
        Emit(events_.interstitialShowFailed);
        return;
    }
    interstitialReady_ = false;
    screen_ = ScreenKind::Interstitial;
    screenLeft_ = options_.showSeconds;
    Emit(events_.interstitialShowSucceeded);
}

void LocalAds::ShowRewardedVideo() {
    if (!rewardedAvailable_ || options_.failShow || screen_ != ScreenKind::None) {
        Emit(events_.rewardedShowFailed);
        return;
    }
    rewardedAvailable_ = false;
    if (events_.rewardedAvailabilityChanged) {
        auto h = events_.rewardedAvailabilityChanged;
        lifetime_.Post([h] { h(false); });
    }
    screen_ = ScreenKind::Rewarded;
    screenLeft_ = options_.showSeconds;
    // Reset for each video, so that Advance() grants one reward per showing.
    rewardGiven_ = false;
    Emit(events_.rewardedOpened);
}

void LocalAds::LoadBanner(BannerPosition) {
    // BannerVisible() needs both flags, so a HideBanner() during the load keeps the banner hidden
    // when it arrives.
    bannerShown_ = true;
    After(options_.delaySeconds, [this] {
        bannerLoaded_ = options_.fill;
        Emit(options_.fill ? events_.bannerLoaded : events_.bannerLoadFailed);
    });
}

void LocalAds::DisplayBanner() { bannerShown_ = true; }
void LocalAds::HideBanner() { bannerShown_ = false; }

LocalAds::Screen LocalAds::CurrentScreen() const {
    // A long step can push screenLeft_ below zero: 1 second left and a step of 1.5 gives -0.5,
    // reported as 0 with canClose true.
    return {screen_, std::max(0.0, screenLeft_), screen_ != ScreenKind::None && screenLeft_ <= 0};
}

void LocalAds::CloseScreen() {
    if (screen_ == ScreenKind::None || screenLeft_ > 0) return;
    const ScreenKind was = screen_;
    screen_ = ScreenKind::None;
    if (was == ScreenKind::Interstitial) {
        Emit(events_.interstitialClosed);
    } else {
        Emit(events_.rewardedClosed);
        LoadRewarded();
    }
}

void LocalAds::Advance(double seconds) {
    // A pause freezes the countdown and the loads alike, since both depend on this clock.
    if (seconds <= 0 || paused_) return;
    now_ += seconds;
    if (screen_ != ScreenKind::None && screenLeft_ > 0) {
        screenLeft_ -= seconds;
        if (screenLeft_ <= 0) {
            // Watched to the end: the video earns its reward.
            if (screen_ == ScreenKind::Rewarded && !rewardGiven_) {
                rewardGiven_ = true;
                Emit(events_.rewarded);
            }
            // The reward is posted above, ahead of the closed event. Without autoClose the screen
            // stays up at zero, and this block is not entered again for it.
            if (options_.autoClose) CloseScreen();
        }
    }
    // Due work in the order it was asked for; work may ask for more.
    std::vector<Pending> due;
    // Waiting entries move to the front and due ones to the back, each group keeping its order: at
    // now_ 5, entries due at 7, 4, 5 split into 7 and 4, 5.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [this](const Pending& p) { return p.at > now_; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    // Due entries leave pending_ before any of them runs, because work that calls After() would
    // grow the vector during the loop. What it adds waits for the next Advance().
    pending_.erase(split, pending_.end());
    for (auto& p : due) p.work();
}

} // namespace sdk
