// The Christmas pack on the main menu: the event button's countdown, the
// pack opening by itself once a run, the videos counted across sessions
// toward the pack, the days-left text of the Christmas window and the
// one-tap Christmas gift.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "engine/clock/Clock.h"
#include "engine/clock/TimeSpan.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "events/christmas/XmasController.h"
#include "frontend/AchievementController.h"
#include "sdk/FakeAds.h"
#include "sdk/FakeAnalytics.h"
#include "sdk/FakeRemoteSettings.h"
#include "services/IronsourceController.h"
#include "services/RemoteConfigManager.h"
#include "tests/core/level_test_world.h"

using namespace engine;
using level_testing::LevelTest;

namespace {

class XmasPack : public LevelTest {
 protected:
  // These flags are statics and outlive a test's world, so they are put back both before and after
  // each test. Otherwise one test's opened pack would keep the next menu from opening it.
  void SetUp() override {
    LevelTest::SetUp();
    AchievementController::ClearReports();
    GameData::canSuggestPackgeXmas = true;
    GameData::eventNoel = false;
    NoelEvent::acClaimCoin = nullptr;
  }
  void TearDown() override {
    GameData::canSuggestPackgeXmas = true;
    GameData::eventNoel = false;
    // The menu sets this callback, so it is cleared here, before the world that the menu belongs
    // to is torn down.
    NoelEvent::acClaimCoin = nullptr;
    LevelTest::TearDown();
  }
  // The event on, ending `secondsLeft` from now on the tamper-resistant clock.
  void Event(double secondsLeft, int price = 8, bool enabled = true) {
    // The end is sent as date text, the way the setting holds it. A negative secondsLeft gives an
    // event that is already over.
    const DateTime end = Clocks::TamperResistant()->Now().AddSeconds(secondsLeft);
    w->services.remoteSettings->SetAnswer({{"xmas_event_enabled", enabled},
                                           {"xmas_event_end_date", end.ToString()},
                                           {"xmas_event_video_price", int64_t{price}}});
    RemoteConfigManager::InitRemoteConfig();
    w->StepFrames(4);
  }
  // Needed before any test that asks for a video; the frame stepped here lets the new component
  // start.
  void Ads() {
    GameObject::Create("IronsourceController")->AddComponent<IronsourceController>();
    w->StepFrame();
  }
  XmasController& Menu() {
    SceneManager::LoadScene("mainMenu");
    w->StepFrames(2);
    GameObject* root = GameObject::Find("XmasController");
    EXPECT_NE(root, nullptr);
    return *root->GetComponent<XmasController>();
  }
  // Asks only the object's own switch, activeSelf, whatever the state of its parents.
  static bool Shown(const Ref<GameObject>& g) { return g.get() && g.get()->activeSelf(); }
  static std::string Progress(XmasController& x) { return x.txtCurrentReward.get()->text; }
  // One full video: the request, the reward, the closing, then a moment for the result to reach
  // the pack. Set rewardedAvailable first, or BuyReward only shows the notice that there is no
  // video.
  void Watch(XmasController& x) {
    x.BuyReward();
    w->services.ads->DeliverRewarded();
    w->services.ads->DeliverRewardedClosed();
    w->StepSeconds(0.2f);
  }
};

// The form changes at 86400 s. Fractions are cut and not rounded: 86399.7 stays 23:59:59, where
// rounding up would already give a day. From one day on the seconds are dropped, so the last row
// ends at 59m.
TEST(XmasTexts, TimeLeftReadsClockUnderADayAndDaysFromOneDay) {
  struct Case {
    double seconds;
    const char* expected;
  } cases[] = {
      {90000, "TIME LEFT: 1d 1h 0m"},
      {3661, "TIME LEFT: 01:01:01"},
      {86399.7, "TIME LEFT: 23:59:59"},  // a fraction never shows as ":60"
      {86400, "TIME LEFT: 1d 0h 0m"},
      {59.6, "TIME LEFT: 00:00:59"},
      {10 * 86400 + 23 * 3600 + 59 * 60 + 59, "TIME LEFT: 10d 23h 59m"},
  };
  for (const Case& c : cases) EXPECT_EQ(XmasController::FormatTimeLeft(c.seconds), c.expected) << c.seconds;
  // With false the text comes without its "TIME LEFT: " label, which is the form txtTimeLeft
  // shows.
  EXPECT_EQ(XmasController::FormatTimeLeft(3661, false), "01:01:01");
}

// The word follows the number after the cut: one second short of two days is 1, hence "1 Day
// left", and 0.4 days read "0 Day left".
TEST(XmasTexts, DaysLeftCutsToWholeDaysAndSaysDayBelowTwo) {
  struct Case {
    double seconds;
    const char* expected;
  } cases[] = {
      {1.5 * 86400, "1 Day left"}, {2 * 86400, "2 Days left"}, {0.4 * 86400, "0 Day left"},
      {2 * 86400 - 1, "1 Day left"}, {30.9 * 86400, "30 Days left"},
  };
  for (const Case& c : cases) EXPECT_EQ(UIXMasButton::DaysLeftText(c.seconds), c.expected) << c.seconds;
}

TEST_F(XmasPack, ThePackOpensByItselfOncePerRunOnlyInTheMenuAndNeverOnceEarned) {
  Event(3 * 86400);
  XmasController& x = Menu();
  EXPECT_TRUE(Shown(x.btnEvent));
  EXPECT_TRUE(Shown(x.panelXmas));
  // Opening by itself uses this flag up. As a static it survives the reload of the scene, which is
  // what limits the pack to once a run.
  EXPECT_FALSE(GameData::canSuggestPackgeXmas);
  ASSERT_TRUE(w->Tap("BtnClosePanelXmas"));
  EXPECT_FALSE(Shown(x.panelXmas));

  // Back to the menu in the same run: the button, not the panel.
  XmasController& again = Menu();
  EXPECT_TRUE(Shown(again.btnEvent));
  EXPECT_FALSE(Shown(again.panelXmas));
  ASSERT_TRUE(w->Tap("BtnXmasEvent"));  // the button still opens it
  EXPECT_TRUE(Shown(again.panelXmas));

  // A new run after the pack was earned: no suggestion.
  GameData::canSuggestPackgeXmas = true;
  GameData::SetBuyEvent(true);
  XmasController& earned = Menu();
  EXPECT_TRUE(Shown(earned.btnEvent));
  EXPECT_FALSE(Shown(earned.panelXmas));
  // Nothing was suggested, so the flag must not be used up either.
  EXPECT_TRUE(GameData::canSuggestPackgeXmas);
}

TEST_F(XmasPack, WithTheEventOffOrOverThereIsNoButtonAndNoPanel) {
  struct Case {
    const char* name;
    bool enabled;
    double secondsLeft;
  } cases[] = {{"switched off", false, 86400}, {"already over", true, -10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Run again for each case, so that the second one doesn't start from the flags and settings
    // the first one left.
    SetUp();
    Event(c.secondsLeft, 8, c.enabled);
    XmasController& x = Menu();
    EXPECT_FALSE(Shown(x.btnEvent));
    EXPECT_FALSE(Shown(x.panelXmas));
    EXPECT_TRUE(GameData::canSuggestPackgeXmas);
  }
}

TEST_F(XmasPack, TheCountdownTicksInRealTimeAndHidesTheButtonAtTheEnd) {
  // The spare half second keeps the text at 01:01:01 even if the set-up takes a little time.
  Event(3661 + 0.5);
  XmasController& x = Menu();
  EXPECT_EQ(x.txtTimer.get()->text, "TIME LEFT: 01:01:01");
  EXPECT_EQ(x.txtTimeLeft.get()->text, "01:01:01");
  // The clock jumps 61 s while the frames cover only about one second. 3661 - 61 = 3600 gives
  // 01:00:00; a countdown that merely took one off per tick would show 01:01:00.
  w->tamperClock->Advance(TimeSpan::FromSeconds(61));
  w->StepSeconds(1.05f);
  EXPECT_EQ(x.txtTimer.get()->text, "TIME LEFT: 01:00:00");
  w->tamperClock->Advance(TimeSpan::FromSeconds(3600));
  w->StepSeconds(2.1f);
  EXPECT_FALSE(Shown(x.btnEvent));
}

TEST_F(XmasPack, TheEighthVideoGrantsThePackAndTheCountStartsAgain) {
  Ads();
  Event(3 * 86400, 8);
  w->services.ads->rewardedAvailable = true;
  XmasController& x = Menu();
  // The level is set only because the analytics events below must carry it.
  GameData::level = 5;
  const int coins = GameData::GetCoin(), mush = GameData::GetTotalItem(false), bombs = GameData::GetTotalItem(true);
  EXPECT_EQ(Progress(x), "0/8");
  // Seven videos stop one short of the price, so the checks that follow show that nothing is
  // granted early.
  for (int i = 1; i <= 7; ++i) Watch(x);
  EXPECT_EQ(Progress(x), "7/8");
  EXPECT_EQ(Prefs::GetInt("count_reward_xmas"), 7);
  EXPECT_FALSE(GameData::GetBuyEvent());
  EXPECT_FALSE(Shown(x.claim));

  Watch(x);
  // The grant also sets the saved count back to 0, so the text reads 0/8 and not 8/8.
  EXPECT_EQ(Progress(x), "0/8");
  EXPECT_EQ(GameData::GetCountTotalReward(), 0);
  EXPECT_TRUE(GameData::GetBuyEvent());
  EXPECT_EQ(GameData::GetCoin(), coins + 1000);
  EXPECT_EQ(GameData::GetTotalItem(false), mush + 7);
  EXPECT_EQ(GameData::GetTotalItem(true), bombs + 3);
  // Skin 3 is both unlocked and put on, which are two separate records.
  EXPECT_EQ(GameData::GetSkin(3), 1);
  EXPECT_EQ(GameData::GetSkinPlayer(), 3);
  EXPECT_TRUE(Shown(x.claim));
  EXPECT_EQ(GameObject::Find("TxtCoin")->GetComponent<Text>()->text, GameData::RECoin(GameData::GetCoin()));
  // One event per kind of item, in a fixed order: the two arrays below are matched to the events
  // by index. The skin has no event of its own here.
  const auto earned = Events("event_xmasearn_virtual_currency");
  ASSERT_EQ(earned.size(), 3u);
  const char* items[] = {"coins", "powers", "bombs"};
  const int amounts[] = {1000, 7, 3};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ParamText(earned[i], "source_item"), items[i]);
    EXPECT_EQ(ParamText(earned[i], "value"), std::to_string(amounts[i]));
    EXPECT_EQ(ParamText(earned[i], "source"), "event_xmas");
    EXPECT_EQ(ParamText(earned[i], "level"), "5");
  }
  // The button stays: the pack can be earned again from 0.
  ASSERT_TRUE(w->Tap("BtnCloseXmasClaim"));
  // GetBuyEvent is still true from the first pack, and yet the video counts: being earned stops
  // the suggestion, not the counting.
  Watch(x);
  EXPECT_EQ(Progress(x), "1/8");
}

TEST_F(XmasPack, VideosCountAcrossSessionsAndNoVideoCountsNothing) {
  Ads();
  Event(3 * 86400, 3);
  XmasController& x = Menu();
  // No video loaded: the notice, nothing counted, the refusal logged.
  x.BuyReward();
  EXPECT_TRUE(Shown(x.notVideo));
  EXPECT_EQ(GameData::GetCountTotalReward(), 0);
  const auto refused = Events("watch_rewarded_ads");
  ASSERT_FALSE(refused.empty());
  // The last event is the one looked at, since it belongs to the request just made.
  EXPECT_EQ(ParamText(refused.back(), "scenarios"), "reward_xmas_event");

  w->services.ads->rewardedAvailable = true;
  Watch(x);
  Watch(x);
  EXPECT_EQ(Progress(x), "2/3");
  // A later session reads the saved count.
  GameData::canSuggestPackgeXmas = true;
  // Reloading the scene stands for the later session. The new controller has watched nothing
  // itself, so 2/3 can only come from the saved count, and its first video is the third.
  XmasController& later = Menu();
  EXPECT_EQ(Progress(later), "2/3");
  Watch(later);
  EXPECT_TRUE(GameData::GetBuyEvent());
  EXPECT_EQ(Progress(later), "0/3");
}

TEST_F(XmasPack, APriceOfZeroStillNeedsOneVideo) {
  Ads();
  Event(3 * 86400, 0);
  w->services.ads->rewardedAvailable = true;
  XmasController& x = Menu();
  // A price of 0 is raised to 1. Taken as it stands, a count of 0 would already meet it and the
  // pack would be granted with no video, hence the check before Watch.
  EXPECT_EQ(Progress(x), "0/1");
  EXPECT_FALSE(GameData::GetBuyEvent());
  Watch(x);
  EXPECT_TRUE(GameData::GetBuyEvent());
  // Three events are one pack's worth, so the pack was granted once.
  EXPECT_EQ(Events("event_xmasearn_virtual_currency").size(), 3u);
}

TEST_F(XmasPack, TheRemoteSettingsComingLateShowTheButtonWithOneCountdown) {
  SceneManager::LoadScene("mainMenu");
  w->StepFrames(2);
  XmasController& x = *GameObject::Find("XmasController")->GetComponent<XmasController>();
  EXPECT_FALSE(Shown(x.btnEvent));
  // Here the settings arrive after the menu has opened, the reverse of the other tests, so the
  // open menu has to react by itself.
  Event(90000);
  EXPECT_TRUE(Shown(x.btnEvent));
  EXPECT_EQ(x.txtTimer.get()->text, "TIME LEFT: 1d 1h 0m");
  // The late path also opens the pack by itself and uses up the run's one suggestion.
  EXPECT_FALSE(GameData::canSuggestPackgeXmas);
}

TEST_F(XmasPack, TheDaysLeftRunsWhileTheWindowIsOnAndEndsItForGood) {
  // This setting is a Unix time in seconds, while the clock counts ticks from an earlier start:
  // take off the ticks at the Unix epoch, then divide by the ticks in a second. It is the device
  // clock, not the tamper-resistant one the pack uses.
  const int64_t now = (w->deviceClock->UtcNow().Ticks() - DateTime::UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
  // 86400 + 43200 s are a day and a half, which the text cuts to "1 Day left".
  w->services.remoteSettings->SetAnswer({{"event_xmas_end_timestamp", int64_t{now + 86400 + 43200}}});
  RemoteConfigManager::InitRemoteConfig();
  w->StepFrames(4);

  GameData::eventNoel = true;
  SceneManager::LoadScene("mainMenu");
  w->StepFrames(2);
  GameObject* mapButton = GameObject::Find("BtnEvent");
  ASSERT_NE(mapButton, nullptr);
  UIXMasButton* days = mapButton->GetComponent<UIXMasButton>();
  ASSERT_NE(days, nullptr);
  EXPECT_EQ(days->txtDaysLeft.get()->text, "1 Day left");

  // Moves to 300 s past the end; the frames after it let the running check notice and record the
  // stop.
  w->deviceClock->Advance(TimeSpan::FromSeconds(86400 + 43200 + 300));
  w->StepSeconds(2.1f);
  EXPECT_EQ(UIXMasButton::GetStopTimeNoel(), 1);
  EXPECT_FALSE(GameData::eventNoel);

  // A later run with the window on again: the recorded end keeps it off.
  w->deviceClock->Advance(TimeSpan::FromSeconds(-3 * 86400));
  GameData::eventNoel = true;
  SceneManager::LoadScene("mainMenu");
  w->StepFrames(2);
  w->StepSeconds(4.1f);
  EXPECT_EQ(GameObject::Find("BtnEvent")->GetComponent<UIXMasButton>()->txtDaysLeft.get()->text, "");
  EXPECT_TRUE(GameData::eventNoel);
}

TEST_F(XmasPack, TheGiftPaysEachTimeItIsClaimedAndRefreshesTheCoins) {
  SceneManager::LoadScene("mainMenu");
  w->StepFrames(2);
  ASSERT_TRUE(NoelEvent::acClaimCoin);  // the menu set it
  // Looked up as a child of the Canvas, which reaches the panel while it is closed;
  // GameObject::Find doesn't return a hidden object.
  Transform* found = GameObject::Find("Canvas")->transform()->Find("PanelNoelGift");
  ASSERT_NE(found, nullptr);
  GameObject* panel = found->gameObject();
  const int coins = GameData::GetCoin(), mush = GameData::GetTotalItem(false), bombs = GameData::GetTotalItem(true);
  // Two rounds show that nothing marks the gift as taken: the totals grow by 500 coins, 2 bombs
  // and 3 powers each time. Claiming closes the panel, so each round opens it again.
  for (int i = 1; i <= 2; ++i) {
    panel->SetActive(true);
    w->StepFrame();
    ASSERT_TRUE(w->Tap("BtnClaimNoelGift"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(GameData::GetCoin(), coins + 500 * i);
    EXPECT_EQ(GameData::GetTotalItem(true), bombs + 2 * i);
    EXPECT_EQ(GameData::GetTotalItem(false), mush + 3 * i);
    EXPECT_EQ(GameObject::Find("TxtCoin")->GetComponent<Text>()->text, GameData::RECoin(GameData::GetCoin()));
  }
}

// The event button, the days-left text and the pack's parts keep clear of
// the menu's other buttons and of each other, and stay inside the frame.
TEST_F(XmasPack, TheButtonsAndThePanelDoNotOverlap) {
  // One answer carries all three settings, so the suggestion's button is on the menu as well and
  // the layout is checked at its fullest.
  w->services.remoteSettings->SetAnswer({{"xmas_event_enabled", true},
                                         {"xmas_event_end_date", std::string("2030-01-01 00:00:00")},
                                         {"enable_suggest_connect_fb", true}});
  RemoteConfigManager::InitRemoteConfig();
  w->StepFrames(4);
  GameData::eventNoel = true;
  XmasController& x = Menu();
  // CanvasRect puts objects with different parents into the same coordinates; without that their
  // rectangles couldn't be compared.
  auto rect = [](GameObject* g) { return g->GetComponent<RectLayout>()->CanvasRect(); };
  GameObject* gui = GameObject::Find("GUI");
  ASSERT_NE(gui, nullptr);
  const Rect event = rect(x.btnEvent.get());
  const Rect days = rect(GameObject::Find("TxtDaysLeft"));
  for (int i = 0; i < gui->transform()->childCount(); ++i) {
    GameObject* g = gui->transform()->GetChild(i)->gameObject();
    if (!g->activeSelf() || g == x.btnEvent.get() || !g->GetComponent<Button>()) continue;
    EXPECT_FALSE(event.Overlaps(rect(g))) << g->name;
    // The days-left text belongs to BtnEvent, so the two may share space.
    if (g->name != "BtnEvent") {
      EXPECT_FALSE(days.Overlaps(rect(g))) << g->name;
    }
  }

  GameObject* panel = x.panelXmas.get();
  // The panel opened by itself when the menu loaded. The test relies on that and stops here if it
  // didn't.
  ASSERT_TRUE(panel->activeSelf());
  const Rect frame = rect(panel->transform()->Find("Frame")->gameObject());
  // This notice normally appears only after a refused video. Switched on here, it must find room
  // beside the other parts.
  x.notVideo.get()->SetActive(true);
  std::vector<std::pair<std::string, Rect>> parts;
  for (const char* name : {"Title", "TxtTimer", "TileCoins", "TilePowers", "TileBombs", "TileSkin", "LabelVideos",
                           "TxtCurrentReward", "BtnXmasVideo", "TxtNotVideo", "BtnClosePanelXmas"})
    parts.push_back({name, rect(panel->transform()->Find(name)->gameObject())});
  for (size_t i = 0; i < parts.size(); ++i) {
    const Rect& r = parts[i].second;
    // Two opposite corners inside the frame are enough for an upright rectangle.
    EXPECT_TRUE(frame.Contains({r.xMin(), r.yMin()}) && frame.Contains({r.xMax(), r.yMax()})) << parts[i].first;
    // Starting at i + 1 takes each pair once and never a part with itself: 11 parts make 55 pairs.
    for (size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(r.Overlaps(parts[j].second)) << parts[i].first << " and " << parts[j].first;
  }
}

}  // namespace
