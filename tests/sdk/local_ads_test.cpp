// The local stand-in ad network: its settings file, loads after the delay,
// the stand-in screen's countdown and close, and the switches that make ads
// fail.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sdk/LocalAds.h"
#include "sdk/MainThread.h"
#include "tests/engine/storage/temp_folder.h"

namespace {

// Writes down ad events as short texts in order of arrival, so a test can compare a whole sequence
// at once and notice extra or misplaced events.
struct Recorder {
  std::vector<std::string> seen;
  // The handlers hold a pointer to this recorder, so it must outlive the ads object they are given
  // to. The fixture's rec does, since each test creates its ads locally.
  sdk::AdEvents Events() {
    sdk::AdEvents e;
    // Builds a handler for one text. Only the pointer is stored, which holds because the texts
    // passed in are string literals.
    auto note = [this](const char* what) { return [this, what] { seen.push_back(what); }; };
    e.interstitialReady = note("interstitial ready");
    e.interstitialLoadFailed = note("interstitial load failed");
    e.interstitialShowSucceeded = note("interstitial shown");
    e.interstitialShowFailed = note("interstitial show failed");
    e.interstitialClosed = note("interstitial closed");
    e.rewardedOpened = note("rewarded opened");
    e.rewardedShowFailed = note("rewarded show failed");
    e.rewardedClosed = note("rewarded closed");
    e.rewarded = note("rewarded");
    e.rewardedAvailabilityChanged = [this](bool a) { seen.push_back(a ? "video available" : "video gone"); };
    e.bannerLoaded = note("banner loaded");
    return e;
  }
};

class LocalAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The callback queue is static and shared by the tests of this process, so leftovers are
    // dropped before and after each test.
    sdk::MainThread::Clear();
    sdk::MainThread::BindToCurrentThread();
  }
  void TearDown() override { sdk::MainThread::Clear(); }
  // Frames of 1/60 s: the clock moves, then the queued callbacks run.
  void Frames(sdk::LocalAds& ads, int n) {
    for (int i = 0; i < n; ++i) {
      // Time moves first, so a callback that falls due in this frame is run by the pump of the
      // same frame.
      ads.Advance(1.0 / 60);
      sdk::MainThread::Pump();
    }
  }
  Recorder rec;
};


TEST_F(LocalAdsTest, AnInterstitialLoadsShowsCountsDownAndClosesByItself) {
  sdk::LocalAds ads;
  ads.SetEvents(rec.Events());
  ads.Init("0a1b2c3d", {sdk::AdUnit::RewardedVideo, sdk::AdUnit::Interstitial, sdk::AdUnit::Banner});
  ads.LoadInterstitial();
  EXPECT_FALSE(ads.IsInterstitialReady());  // never inside the call
  Frames(ads, 2);
  EXPECT_TRUE(ads.IsInterstitialReady());
  ads.ShowInterstitial();
  // 60 frames are one second: the ad is on screen but its countdown still runs, so it cannot be
  // closed.
  Frames(ads, 60);
  EXPECT_EQ(ads.CurrentScreen().kind, sdk::LocalAds::ScreenKind::Interstitial);
  EXPECT_FALSE(ads.CurrentScreen().canClose);
  // With these 180 frames four seconds have passed since the show, and the screen has closed
  // without a CloseScreen call.
  Frames(ads, 3 * 60);
  EXPECT_EQ(ads.CurrentScreen().kind, sdk::LocalAds::ScreenKind::None);
  // "video available" comes first because Init was also given the rewarded unit; no load was
  // requested for it.
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"video available", "interstitial ready", "interstitial shown",
                                                "interstitial closed"}));
}

TEST_F(LocalAdsTest, InAWindowTheScreenWaitsForThePlayersClose) {
  sdk::LocalAds ads({.autoClose = false});
  ads.SetEvents(rec.Events());
  ads.Init("0a1b2c3d", {sdk::AdUnit::RewardedVideo});
  Frames(ads, 1);
  ads.ShowRewardedVideo();
  // This early close must have no effect, or "rewarded closed" would arrive without "rewarded"
  // before it.
  ads.CloseScreen();  // too early: the countdown still runs
  // Four seconds outlast the countdown. With autoClose off the screen stays up and only canClose
  // changes.
  Frames(ads, 4 * 60);
  EXPECT_TRUE(ads.CurrentScreen().canClose);
  ads.CloseScreen();
  Frames(ads, 2);
  // The video stops being available while it is shown, the reward comes before the close, and a
  // new video is available afterwards.
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"video available", "video gone", "rewarded opened", "rewarded",
                                                "rewarded closed", "video available"}));
}

// Each block has its own ads object, gone before the next block starts, and rec is cleared in
// between so that each sequence starts empty.
TEST_F(LocalAdsTest, SwitchesMakeAdsFail) {
  {
    sdk::LocalAds ads({.fill = false});
    ads.SetEvents(rec.Events());
    ads.Init("0a1b2c3d", {sdk::AdUnit::RewardedVideo, sdk::AdUnit::Interstitial});
    ads.LoadInterstitial();
    Frames(ads, 2);
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    // Without fill the rewarded video never becomes available, so no availability event is
    // recorded, only the failed load.
    EXPECT_EQ(rec.seen, std::vector<std::string>{"interstitial load failed"});
  }
  rec.seen.clear();
  {
    // Loading still succeeds here; only showing fails, and a failed show brings no opened or
    // closed event.
    sdk::LocalAds ads({.failShow = true});
    ads.SetEvents(rec.Events());
    ads.Init("0a1b2c3d", {sdk::AdUnit::RewardedVideo, sdk::AdUnit::Interstitial});
    ads.LoadInterstitial();
    Frames(ads, 2);
    ads.ShowInterstitial();
    ads.ShowRewardedVideo();
    Frames(ads, 2);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"video available", "interstitial ready", "interstitial show failed",
                                                  "rewarded show failed"}));
  }
  rec.seen.clear();
  {
    sdk::LocalAds ads({.delaySeconds = 2});
    ads.SetEvents(rec.Events());
    ads.Init("0a1b2c3d", {sdk::AdUnit::Interstitial});
    ads.LoadInterstitial();
    // The delay of 2 s is 120 frames. After 110 frames, about 1.83 s, the ad must not be ready; 20
    // more make 130 frames, about 2.17 s, and it must be.
    Frames(ads, 110);
    EXPECT_FALSE(ads.IsInterstitialReady());
    Frames(ads, 20);
    EXPECT_TRUE(ads.IsInterstitialReady());
  }
  rec.seen.clear();
  {
    // A key that is not 8 lowercase hex digits starts nothing.
    sdk::LocalAds ads;
    ads.SetEvents(rec.Events());
    // A load after the refused key is still answered, with a failure, so the caller is not left
    // waiting.
    ads.Init("NOT-A-KEY", {sdk::AdUnit::RewardedVideo, sdk::AdUnit::Interstitial});
    ads.LoadInterstitial();
    Frames(ads, 2);
    EXPECT_EQ(rec.seen, std::vector<std::string>{"interstitial load failed"});
  }
}

// A settings file and the options it must yield. The null text differs from an empty one: it
// leaves the folder without a file.
struct FileCase {
  const char* name;
  const char* text;  // nullptr: no file
  bool fill, failShow;
  double delay;
};

class AdsFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(AdsFile, ReadsTheTestersSwitches) {
  const FileCase& c = GetParam();
  engine::testing_support::TempFolder dir;
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before ReadOptions opens the file.
  if (c.text) std::ofstream(dir.Path() / sdk::LocalAds::FILE_NAME) << c.text;
  const sdk::LocalAds::Options o = sdk::LocalAds::ReadOptions(dir.Path());
  EXPECT_EQ(o.fill, c.fill);
  EXPECT_EQ(o.failShow, c.failShow);
  EXPECT_DOUBLE_EQ(o.delaySeconds, c.delay);
}

// The rows fix the fallback: a missing key, a value of the wrong kind, a negative delay or a file
// that is not JSON gives the defaults of fill on, failShow off and no delay. OnlyTheDelay shows
// that one valid key works without the others.
INSTANTIATE_TEST_SUITE_P(
    Table, AdsFile,
    ::testing::Values(FileCase{"NoFileMeansAlwaysReady", nullptr, true, false, 0},
                      FileCase{"AllThree", R"({"fill": false, "fail_show": true, "delay_seconds": 2.5})", false, true,
                               2.5},
                      FileCase{"OnlyTheDelay", R"({"delay_seconds": 4})", true, false, 4},
                      FileCase{"NotJson", "fill=false", true, false, 0},
                      FileCase{"WrongKind", R"({"fill": "no"})", true, false, 0},
                      FileCase{"NegativeDelay", R"({"delay_seconds": -1})", true, false, 0}),
    [](const ::testing::TestParamInfo<FileCase>& i) { return std::string(i.param.name); });

}  // namespace
