// The ad controller over the scripted ad service: the interstitial gate and
// its pacing, show and close order, retries, the banner count and the
// rewarded-video flow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "events/christmas/DataLevelNoel.h"
#include "sdk/FakeAds.h"
#include "sdk/FakeAnalytics.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"

using namespace engine;

namespace {

// Runs the controller in a test world whose ad and analytics services are fakes. A test sets the
// fake's readiness, calls the controller, plays the service's part with the Deliver calls and
// steps frames so that the controller can react.
class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The probe and the GameData fields are static, so they are set before the controller exists
    // and its start-up can read them.
    LogEventFireBase::SetReachabilityProbe([] { return true; });
    GameData::lose_count = 0;
    GameData::levelComplete = 0;
    GameData::positionInter = "";
    // Puts the last load at this very moment, so by default no time has passed since it.
    GameData::oldTime = world.deviceClock->Now();
    controller = GameObject::Create("IronsourceController")->AddComponent<IronsourceController>();
    // Lets start-up finish, so every test begins with one interstitial load already counted.
    world.StepFrame();
    ads = world.services.ads.get();
  }
  void TearDown() override {
    LogEventFireBase::SetReachabilityProbe({});
    // Some tests end with the game paused, and the time scale would carry over into the next one.
    Time::timeScale = 1;
  }
  // Ticks are 100 nanoseconds long, ten million to the second; the division drops any part of a
  // second.
  int64_t UnixNow() const {
    return (world.deviceClock->UtcNow().Ticks() - DateTime::UNIX_EPOCH_TICKS) / 10'000'000;
  }
  size_t StartShowInterLogs() const { return world.services.analytics->EventsNamed("start_show_inter").size(); }

  engine::testing::TestWorld world;
  // Neither pointer is owned here: the component belongs to its game object, and the fake belongs
  // to world.services.
  IronsourceController* controller = nullptr;
  sdk::FakeAds* ads = nullptr;
};

TEST_F(AdsTest, StartUpGivesConsentInitialisesTheThreeUnitsAndAsksForAnInterstitial) {
  // The whole list is compared, so the order counts: consent is given before the service is
  // initialised, and the first load comes last.
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"consent true", "init", "tracking on", "load interstitial"}));
  EXPECT_EQ(ads->units, (std::vector<sdk::AdUnit>{sdk::AdUnit::RewardedVideo, sdk::AdUnit::Interstitial,
                                                  sdk::AdUnit::Banner}));
  EXPECT_TRUE(sdk::IsValidAdAppKey(ads->appKey)) << ads->appKey;
  EXPECT_EQ(IronsourceController::instance_, controller);
}

// One row of the gate table: the state before the question, then the answer and the number of
// start_show_inter events expected.
struct GateCase {
  const char* name;
  int secondsSinceShow;  // -1: the first gate of the run
  // Handed to SetLevelUnlock when it is not 0; 0 leaves the save with just its first level.
  int unlockedBeyondFirst;
  int loseCount;
  int secondsSinceLoad;
  bool ratePromptLevel;
  bool ready;
  bool shown;
  // Can be 1 while shown is false: the event is also sent when the timing rules pass but nothing
  // is loaded.
  int startShowInterLogs;
};

class InterstitialGate : public AdsTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InterstitialGate, SaysYesOnlyWhenEveryRulePasses) {
  const GateCase& c = GetParam();
  // A last show of 0 stands for no show yet. For 30 the field becomes the current Unix time minus
  // 30.
  controller->lastIntertitalShow = c.secondsSinceShow < 0 ? 0 : UnixNow() - c.secondsSinceShow;
  if (c.unlockedBeyondFirst) GameData::SetLevelUnlock(c.unlockedBeyondFirst);
  GameData::lose_count = c.loseCount;
  GameData::oldTime = world.deviceClock->Now().AddSeconds(-c.secondsSinceLoad);
  // Find a won level that is (or is not) followed by the rate prompt.
  int level = 1;
  while (DataLevelNoel::CheckLevelRate(level) != c.ratePromptLevel && level < 200) ++level;
  // The search gives up at 200, so it ends even if no level fits.
  GameData::levelComplete = level;
  ads->interstitialReady = c.ready;
  // Start-up has already loaded once, so the check below uses the difference and not the total.
  const int loadsBefore = ads->interstitialLoads;

  EXPECT_EQ(controller->ShouldShowInter(), c.shown);
  EXPECT_EQ(int(StartShowInterLogs()), c.startShowInterLogs);
  // A gate that passes with nothing loaded asks for the next interstitial.
  EXPECT_EQ(ads->interstitialLoads - loadsBefore, (c.startShowInterLogs == 1 && !c.ready) ? 1 : 0);
}

// The rows sit on both sides of each limit. After a show, 30 seconds are too few and 31 enough.
// Progress is met by one level beyond the first, by more than 25 seconds since the load (25 fails,
// 26 passes) or by three losses (two fail); one of them is enough. The rate prompt overrules them
// all: its row has a level, three losses and 60 seconds, and still gets no.
INSTANTIATE_TEST_SUITE_P(
    Table, InterstitialGate,
    ::testing::Values(
        //        name                      since unl lose load rate  ready shown logs
        GateCase{"ThirtySecondsIsTooSoon", 30, 1, 0, 0, false, true, false, 0},
        GateCase{"TwentyNineIsTooSoon", 29, 1, 0, 0, false, true, false, 0},
        GateCase{"ThirtyOnePasses", 31, 1, 0, 0, false, true, true, 1},
        GateCase{"FirstGateOfTheRunPasses", -1, 1, 0, 0, false, true, true, 1},
        GateCase{"FreshSaveTwentyFiveSecondsAfterALoad", -1, 0, 0, 25, false, true, false, 0},
        GateCase{"FreshSaveTwentySixSecondsAfterALoad", -1, 0, 0, 26, false, true, true, 1},
        GateCase{"TwoLossesAreNotEnough", -1, 0, 2, 0, false, true, false, 0},
        GateCase{"ThreeLossesPass", -1, 0, 3, 0, false, true, true, 1},
        GateCase{"RatePromptLevelTakesTheMoment", -1, 1, 3, 60, true, true, false, 0},
        GateCase{"NotLoadedSaysNoAndAsksAgain", -1, 1, 0, 0, false, false, false, 1},
        GateCase{"NotLoadedAndTooSoonAsksNothing", 10, 1, 0, 0, false, false, false, 0}),
    [](const ::testing::TestParamInfo<GateCase>& i) { return std::string(i.param.name); });

TEST_F(AdsTest, ARatedGameIsNoLongerHeldBackByTheRatePrompt) {
  GameData::SetIsGameRated(true);
  int level = 1;
  while (!DataLevelNoel::CheckLevelRate(level) && level < 200) ++level;
  GameData::levelComplete = level;
  // Meets the progress rule, and no show has happened yet, so the rate prompt is the one rule left
  // that could say no.
  GameData::SetLevelUnlock(1);
  ads->interstitialReady = true;
  EXPECT_TRUE(controller->ShouldShowInter());
}

TEST_F(AdsTest, ShowHoldsTheGameAndTheCloseRunsTheNextStepOnceAtTimeScaleOne) {
  ads->interstitialReady = true;
  std::vector<float> scalesAtClose;
  controller->ShowInter([&] { scalesAtClose.push_back(Time::timeScale); });
  // The game stops inside ShowInter itself, with no frame stepped and before the service reports
  // anything.
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_EQ(ads->interstitialShows, 1);
  GameData::positionInter = "restart";
  ads->DeliverInterstitialShowSucceeded();
  world.StepFrame();
  EXPECT_EQ(world.services.analytics->EventsNamed("interstitial_impression").size(), 1u);
  // A show that succeeds does not run the next step; that waits for the close.
  EXPECT_TRUE(scalesAtClose.empty());

  const int loads = ads->interstitialLoads;
  ads->DeliverInterstitialClosed();
  world.StepFrames(2);
  // The value was noted inside the callback, so the time scale is back at 1 before the next step
  // runs, not just afterwards.
  EXPECT_EQ(scalesAtClose, std::vector<float>{1});
  EXPECT_EQ(ads->interstitialLoads, loads + 1);
  // A second close (the service's stray callback) has nothing left to run.
  ads->DeliverInterstitialClosed();
  world.StepFrames(2);
  EXPECT_EQ(scalesAtClose.size(), 1u);
}

// Covers both ways a show can come to nothing. Either way the game must go on: the next step runs
// once and time moves again.
TEST_F(AdsTest, AFailedShowCountsAsClosed) {
  for (bool readyInsideTheShow : {true, false}) {
    SCOPED_TRACE(readyInsideTheShow ? "show failed" : "not ready inside the show");
    ads->interstitialReady = readyInsideTheShow;
    int runs = 0;
    controller->ShowInter([&] {
      ++runs;
      EXPECT_EQ(Time::timeScale, 1);
    });
    // With nothing loaded there is no report to deliver; ShowInter has to finish by itself.
    if (readyInsideTheShow) ads->DeliverInterstitialShowFailed();
    world.StepFrames(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Time::timeScale, 1);
  }
}

// Measures the waits by counting frames from a failed load to the next load request.
TEST_F(AdsTest, FailedLoadsRetryAfterTenFifteenTwentyTwentyFiveSecondsOfGameTime) {
  std::vector<int> waits;
  for (int attempt = 0; attempt < 4; ++attempt) {
    const int before = ads->interstitialLoads;
    ads->DeliverInterstitialLoadFailed();
    world.StepFrame();
    // Nothing moves while the game stands at time scale 0.
    Time::timeScale = 0;
    // Thirty seconds is longer than any of the four waits, so a retry timed by the real clock
    // would show up here.
    world.StepSeconds(30);
    EXPECT_EQ(ads->interstitialLoads, before);
    Time::timeScale = 1;
    int frames = 0;
    // The cap is 4200 frames, or 70 seconds at 60 frames a second, so a retry that never comes
    // fails the comparison and does not hang the test.
    while (ads->interstitialLoads == before && frames < 60 * 70) {
      world.StepFrame();
      ++frames;
    }
    // Rounding absorbs a frame or two of delay: 601 frames still count as 10 seconds.
    waits.push_back(int(std::lround(frames / 60.0)));
  }
  EXPECT_EQ(waits, (std::vector<int>{10, 15, 20, 25}));
  // A load that succeeds puts the next failure's wait back at ten seconds.
  ads->DeliverInterstitialReady();
  world.StepFrame();
  // The field holds 5 although the wait is ten; the five-second step comes on top of it.
  EXPECT_EQ(controller->retryRequestInterstitialAfterFailedSeconds, 5);
}

TEST_F(AdsTest, FailuresWhileARetryWaitsStartNoSecondRetry) {
  const int before = ads->interstitialLoads;
  for (int i = 0; i < 3; ++i) ads->DeliverInterstitialLoadFailed();
  world.StepFrame();
  // Seventy seconds would hold waits of 10, 15 and 20 seconds even one after the other, 45 in all,
  // so any extra retry would be counted.
  world.StepSeconds(70);
  EXPECT_EQ(ads->interstitialLoads, before + 1);
}

// The banner follows a running count of shows minus hides and is wanted while the count is above
// 0, so surplus hides have to be paid back before a show has any effect.
TEST_F(AdsTest, BannerCountsItsShowsAndHides) {
  controller->HideBanner();
  controller->HideBanner();
  controller->ShowBanner();
  // Two hides and one show: 0, -1, -2, -1. Nothing is loaded at this point.
  EXPECT_EQ(controller->showBannerCount, -1);
  EXPECT_EQ(ads->bannerLoads, 0);
  // These two take the count to 0 and then 1, with a single load between them.
  controller->ShowBanner();
  controller->ShowBanner();
  EXPECT_EQ(ads->bannerLoads, 1);
  // Down to 0 and up to 1 again: the banner already loaded is displayed and not loaded a second
  // time.
  controller->HideBanner();
  controller->ShowBanner();
  EXPECT_EQ(ads->bannerLoads, 1);
  EXPECT_EQ(ads->bannerDisplays, 1);
  // A banner that finishes loading while nobody wants it goes down a frame later.
  controller->HideBanner();
  controller->HideBanner();
  // Set by hand, because the fake's load report alone need not put the banner on screen.
  ads->bannerVisible = true;
  ads->DeliverBannerLoaded();
  world.StepFrame();
  world.StepFrame();
  EXPECT_FALSE(ads->bannerVisible);
}

// One order of reward report and close, with the time scale the game has at that moment.
struct RewardCase {
  const char* name;
  bool rewardFirst;        // the reward report before the close
  int framesAfterClose;    // when the late reward report comes
  // 0 checks that the payment does not wait on game time, which stands still during a pause.
  float timeScale;
};

class RewardedVideo : public AdsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedVideo, ClosePaysOnceAfterTheCloseCallback) {
  const RewardCase& c = GetParam();
  Time::timeScale = c.timeScale;
  ads->rewardedAvailable = true;
  std::vector<std::string> order;
  controller->ShowVideoReward([&] { order.push_back("reward"); }, [&] { order.push_back("not loaded"); },
                              [&] { order.push_back("close"); });
  EXPECT_EQ(ads->rewardedShows, 1);
  // The report may come on either side of the close; whichever comes first has to be remembered
  // until the other arrives.
  if (c.rewardFirst) ads->DeliverRewarded();
  ads->DeliverRewardedClosed();
  world.StepFrames(c.framesAfterClose);
  if (!c.rewardFirst) ads->DeliverRewarded();
  world.StepFrames(10);
  // A stray second report pays nothing more.
  ads->DeliverRewarded();
  world.StepFrames(10);
  // Close comes before reward in both orders, and each appears once despite the second report.
  EXPECT_EQ(order, (std::vector<std::string>{"close", "reward"}));
}

// The late rows leave 30 frames between close and report, about half a second at 60 frames a
// second, so the controller must still accept a reward well after the close.
INSTANTIATE_TEST_SUITE_P(Table, RewardedVideo,
                         ::testing::Values(RewardCase{"RewardThenClose", true, 0, 1},
                                           RewardCase{"CloseThenRewardAtOnce", false, 0, 1},
                                           RewardCase{"CloseThenRewardMuchLater", false, 30, 1},
                                           RewardCase{"RewardThenCloseWhilePaused", true, 0, 0},
                                           RewardCase{"CloseThenRewardLaterWhilePaused", false, 30, 0}),
                         [](const ::testing::TestParamInfo<RewardCase>& i) { return std::string(i.param.name); });

TEST_F(AdsTest, NoVideoRunsNoCallbackAndAFailedShowRunsNotLoaded) {
  std::vector<std::string> order;
  auto show = [&] {
    controller->ShowVideoReward([&] { order.push_back("reward"); }, [&] { order.push_back("not loaded"); },
                                [&] { order.push_back("close"); });
  };
  // With no video available the call ends quietly: not even the "not loaded" callback runs, and
  // the service is not asked to show anything.
  ads->rewardedAvailable = false;
  show();
  world.StepFrames(5);
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(ads->rewardedShows, 0);

  ads->rewardedAvailable = true;
  show();
  ads->DeliverRewardedShowFailed();
  // A reward report after a failed show must pay nothing.
  ads->DeliverRewarded();
  world.StepFrames(5);
  EXPECT_EQ(order, std::vector<std::string>{"not loaded"});
}

TEST_F(AdsTest, WithoutACloseCallbackNoRewardIsPaid) {
  ads->rewardedAvailable = true;
  int rewards = 0;
  // The reward hangs on the close callback: without one, even a complete report and close pay
  // nothing. A caller that wants the reward has to pass a close callback.
  controller->ShowVideoReward([&] { ++rewards; }, nullptr, nullptr);
  ads->DeliverRewarded();
  ads->DeliverRewardedClosed();
  world.StepFrames(10);
  EXPECT_EQ(rewards, 0);
}

}  // namespace
