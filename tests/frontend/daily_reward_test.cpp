// The daily reward: one claim per calendar day pays the next day of the
// cycle whatever the gap, plainly or doubled after a video; the seventh day
// pays both its rewards and the cycle starts again after it; the cells'
// icons and frames; refused and failed claims change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/GameContent.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "engine/clock/Clock.h"
#include "engine/clock/FakeClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "frontend/DailyController.h"
#include "frontend/UIMainMenuController.h"
#include "sdk/FakeAds.h"
#include "sdk/FakeAnalytics.h"
#include "services/IronsourceController.h"

using namespace engine;

namespace {

// The shipped week: 100 coins, 1 mushroom, 150 coins, 1 flower, 200 coins,
// 2 mushrooms, then 300 coins and 2 flowers.
constexpr int WEEK_COINS[7] = {100, 0, 150, 0, 200, 0, 300};
// Indexed like WEEK_COINS by the zero-based day of the cycle, so index 6 across the tables is the
// seventh day's double reward.
constexpr int WEEK_MUSH[7] = {0, 1, 0, 0, 0, 2, 0};
// The flowers of the calendar are kept as bombs, read with GetTotalItem(true).
constexpr int WEEK_BOMBS[7] = {0, 0, 0, 1, 0, 0, 2};

// Runs the real menu scenes. Loading a scene again stands for a restart: the scene's objects are
// new, while the values saved through GameData remain.
class Daily : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameContent({.pixels = false, .samples = false}); }
  void TearDown() override { RegisterGameContent({}); }

  // The main menu with the services the boot scene leaves behind.
  void OpenMenu(const char* scene = "mainMenu") {
    // Made once per test and kept through scene loads. The gdc pointer doubles as the mark that
    // they exist, so a second OpenMenu does not create duplicates.
    if (!gdc) {
      GameObject* g = GameObject::Create("GameDataController");
      DontDestroyOnLoad(g);
      gdc = g->AddComponent<GameDataController>();
      GameObject* a = GameObject::Create("IronsourceController");
      DontDestroyOnLoad(a);
      a->AddComponent<IronsourceController>();
    }
    SceneManager::LoadScene(scene);
    w.StepFrames(2);
  }
  // The instance is read after the tap because a reloaded scene has its own controller. Do not
  // keep the pointer across OpenMenu.
  DailyController* OpenPanel() {
    EXPECT_TRUE(w.Tap("BtnDaily"));
    w.StepSeconds(0.1f);  // the received marks come 0.01 s after the cells
    return DailyController::instance;
  }
  // A later calendar day on both clocks, as the host sees it on enabling.
  void NextDay(int days = 1) {
    // Both clocks move together, since moving one alone would leave them disagreeing about the
    // day. ResetDaily then looks at the date again without a scene load.
    w.deviceClock->Advance(TimeSpan::FromDays(days));
    w.tamperClock->Advance(TimeSpan::FromDays(days));
    gdc->ResetDaily();
  }
  // The claim replaces the calendar with the congratulation, and closing that leaves the menu free
  // for the next tap on BtnDaily. A failed ASSERT here leaves this helper only, not the calling
  // test.
  void ClaimPlain() {
    OpenPanel();
    ASSERT_TRUE(w.Tap("BtnClaimDaily"));
    ASSERT_TRUE(w.Tap("BtnClosePanelCongratulation"));
  }
  void VideoReady(bool on) {
    w.services.ads->DeliverRewardedAvailability(on);
    w.StepFrame();
  }
  // Takes a zero-based day, while the objects are named from one: Cell(6) looks for "Day7".
  InitDayReward* Cell(int day) {
    GameObject* g = GameObject::Find("Day" + std::to_string(day + 1));
    return g ? g->GetComponent<InitDayReward>() : nullptr;
  }
  // The texts of the congratulation panel's tiles.
  std::vector<std::string> Tiles() {
    std::vector<std::string> out;
    GameObject* panel = UIMainMenuController::instance->panelShowCongra.get();
    // Tiles already marked as destroyed can still be listed among the children, so they are
    // skipped to leave those of the latest claim.
    for (Transform* t : panel->transform()->Find("ContentCongra")->children())
      if (!t->gameObject()->IsDestroyed())
        if (auto* tile = t->gameObject()->GetComponent<InitCongration>()) out.push_back(tile->txtTotal.get()->text);
    return out;
  }
  std::string SourceItemOfLastEarning() const {
    // Relies on the order of the event's parameters, where source_item is the third. Without a
    // coin earning it returns an empty text, which the item-only days expect.
    auto e = w.services.analytics->EventsNamed("earn_virtual_currency");
    return e.empty() ? "" : std::get<std::string>(e.back().params[2].value);
  }
  size_t VideoLogs() const { return w.services.analytics->EventsNamed("watch_rewarded_ads").size(); }

  engine::testing::TestWorld w;
  GameDataController* gdc = nullptr;
};

TEST_F(Daily, OneClaimADayPaysTheNextDayOfTheCycleWhateverTheGapAndAfterSevenItStartsAgain) {
  // Days 1, 2, then 5, 6, ...: each claim pays the next cycle day. The menu
  // is reopened between days, so the state comes from the saved keys.
  const int gaps[] = {0, 1, 3, 1, 1, 2, 1, 1};
  int coins = 0, mush = 0, bombs = 0;
  for (int i = 0; i < 8; ++i) {
    // The first claim needs no wait. Before the third, three days pass, and it must still pay the
    // third day's 150 coins, not the reward of a later day.
    if (gaps[i]) NextDay(gaps[i]);
    OpenMenu();
    ClaimPlain();
    // The eighth claim wraps to index 0. A full week gives 750 coins, so the total is then 850.
    const int day = i % 7;
    coins += WEEK_COINS[day];
    mush += WEEK_MUSH[day];
    bombs += WEEK_BOMBS[day];
    EXPECT_EQ(GameData::GetCoin(), coins) << "claim " << i;
    EXPECT_EQ(GameData::GetTotalItem(false), mush) << "claim " << i;
    EXPECT_EQ(GameData::GetTotalItem(true), bombs) << "claim " << i;
    // The count stays at 7 after the seventh claim and goes to 1 with the eighth, so 7 is a value
    // that is saved between days.
    EXPECT_EQ(GameData::GetDailyRewardCount(), day + 1) << "claim " << i;
    EXPECT_TRUE(GameData::IsDailyRewardReceived(day));
    EXPECT_TRUE(GameData::GetIsDailyRewardReceiveNow());
    // The claim is stamped from the tamper clock, not the device clock.
    EXPECT_EQ(GameData::GetDailyRewardTime(), w.tamperClock->Now());
    EXPECT_FALSE(GameData::GetIsNewPlayer());
    EXPECT_EQ(UIMainMenuController::instance->txtCoins.get()->text, std::to_string(coins));
  }
  // The second cycle has only its first day taken.
  for (int day = 1; day < 7; ++day) EXPECT_FALSE(GameData::IsDailyRewardReceived(day)) << day;
}

TEST_F(Daily, ASecondClaimOnTheSameDayDoesNothingEvenAfterReopening) {
  OpenMenu();
  // With a video ready, a refusal of the doubled claim below cannot be put down to a missing
  // video.
  VideoReady(true);
  ClaimPlain();
  ASSERT_EQ(GameData::GetCoin(), WEEK_COINS[0]);

  struct Try {
    const char* what;
    const char* button;  // none: a video started directly
  } tries[] = {
      {"the plain claim", "BtnClaimDaily"},
      {"the doubled claim", "BtnClaimDailyx2"},
      {"a video started directly", nullptr},
  };
  for (const Try& k : tries) {
    OpenMenu();  // a restart, too
    OpenPanel();
    if (k.button) ASSERT_TRUE(w.Tap(k.button)) << k.what;
    else DailyController::instance->ShowRewardedAd();
    // The callbacks are sent although no video should be running, to show that a stray reward
    // finds no claim waiting for it.
    w.services.ads->DeliverRewarded();
    w.services.ads->DeliverRewardedClosed();
    w.StepSeconds(0.2f);
    EXPECT_EQ(GameData::GetCoin(), WEEK_COINS[0]) << k.what;
    EXPECT_EQ(GameData::GetTotalItem(false), 0) << k.what;
    EXPECT_EQ(GameData::GetDailyRewardCount(), 1) << k.what;
    EXPECT_FALSE(GameData::IsDailyRewardReceived(1)) << k.what;
    // The refusal must come before the request is logged, not just before the payment.
    EXPECT_EQ(VideoLogs(), 0u) << k.what;
    // A paid claim closes the calendar, so a panel that is still open is another sign that nothing
    // was paid.
    EXPECT_TRUE(UIMainMenuController::instance->panelDaily.get()->activeSelf()) << k.what;
  }
}

TEST_F(Daily, ANewPlayerMayClaimOnceEvenWhenTodayIsMarkedTaken) {
  // The mark alone would block the claim, but being a new player overrides it. The claim clears
  // the new player flag, so the second tap below meets the mark and is refused.
  GameData::SetIsDailyRewardReceiveNow(true);
  OpenMenu();
  ClaimPlain();
  EXPECT_EQ(GameData::GetCoin(), WEEK_COINS[0]);
  EXPECT_FALSE(GameData::GetIsNewPlayer());
  OpenPanel();
  ASSERT_TRUE(w.Tap("BtnClaimDaily"));
  EXPECT_EQ(GameData::GetCoin(), WEEK_COINS[0]);
  EXPECT_FALSE(UIMainMenuController::instance->panelShowCongra.get()->activeSelf());
}

struct PayCase {
  const char* what;
  // Zero-based, and so also the number of rewards already taken: the setup uses it both as the
  // saved count and as the limit of the marked days.
  int day;  // cycle day claimed (the earlier ones taken)
  bool doubled;
  int coins, mush, bombs;
  std::vector<std::string> tiles;
  const char* sourceItem;  // of the coin earning, "" for none
};

TEST_F(Daily, EachClaimPaysItsDayPlainOrDoubledWithATilePerReward) {
  const PayCase cases[] = {
      {"a coin day", 2, false, 150, 0, 0, {"+150"}, "daily"},
      {"a coin day doubled", 2, true, 300, 0, 0, {"+300"}, "daily_reward_x2"},
      {"a mushroom day doubled", 1, true, 0, 2, 0, {"+2"}, ""},
      {"a flower day", 3, false, 0, 0, 1, {"+1"}, ""},
      {"the seventh day", 6, false, 300, 0, 2, {"+300", "+2"}, "daily"},
      {"the seventh day doubled", 6, true, 600, 0, 4, {"+600", "+4"}, "daily_reward_x2"},
  };
  for (const PayCase& k : cases) {
    // The log checks below must see this case alone.
    w.services.analytics->events.clear();
    // Must be off, as a new player may claim whatever the saved marks say.
    GameData::SetIsNewPlayer(false);
    GameData::SetIsDailyRewardReceiveNow(false);
    GameData::SetDailyRewardCount(k.day);
    for (int d = 0; d < 7; ++d) GameData::SetDailyRewardReceived(d, d < k.day);
    // Brings the coins to zero by adding the negative of the balance.
    GameData::AddCoin(-GameData::GetCoin());
    // Far more than any case pays out. The totals stop at zero rather than going negative, which
    // is what lets the checks below compare absolute amounts.
    GameData::SetPowerItem(-1000, false);
    GameData::SetPowerItem(-1000, true);
    OpenMenu();
    VideoReady(true);
    OpenPanel();
    ASSERT_TRUE(w.Tap(k.doubled ? "BtnClaimDailyx2" : "BtnClaimDaily")) << k.what;
    if (k.doubled) {
      // Tapping for the video must not use up the day. Otherwise closing it early would cost the
      // player the reward.
      EXPECT_EQ(GameData::GetDailyRewardCount(), k.day) << k.what << ": nothing before the reward";
      w.services.ads->DeliverRewarded();
      w.services.ads->DeliverRewardedClosed();
      w.StepSeconds(0.2f);
      EXPECT_EQ(VideoLogs(), 1u) << k.what;
    }
    EXPECT_EQ(GameData::GetCoin(), k.coins) << k.what;
    EXPECT_EQ(GameData::GetTotalItem(false), k.mush) << k.what;
    EXPECT_EQ(GameData::GetTotalItem(true), k.bombs) << k.what;
    EXPECT_EQ(GameData::GetDailyRewardCount(), k.day + 1) << k.what;
    EXPECT_TRUE(GameData::IsDailyRewardReceived(k.day)) << k.what;
    // One tile per reward, showing the amount actually paid: the doubled seventh day gives "+600"
    // and "+4", not two tiles for each.
    EXPECT_EQ(Tiles(), k.tiles) << k.what;
    EXPECT_EQ(SourceItemOfLastEarning(), k.sourceItem) << k.what;
    EXPECT_TRUE(UIMainMenuController::instance->panelShowCongra.get()->activeSelf()) << k.what;
    EXPECT_FALSE(UIMainMenuController::instance->panelDaily.get()->activeSelf()) << k.what;
  }
  // Items are logged as earned items.
  auto items = w.services.analytics->EventsNamed("earn_item");
  // The log is cleared at the start of each case, so this is the last one: the seventh day's 2
  // flowers, doubled to 4. The coins are logged under the other event name.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(std::get<std::string>(items[0].params[1].value), "bomb");
  EXPECT_EQ(std::get<int64_t>(items[0].params[2].value), 4);
}

TEST_F(Daily, WithoutAVideoOrItsRewardNothingChangesAndThePlainClaimStaysOpen) {
  OpenMenu();
  DailyController* d = OpenPanel();
  ASSERT_TRUE(w.Tap("BtnClaimDailyx2"));
  EXPECT_TRUE(d->txtResult.get()->gameObject()->activeSelf());
  EXPECT_EQ(d->txtResult.get()->text, "Video is not available");
  // With no video to show, the daily reward logs no request at all.
  EXPECT_EQ(VideoLogs(), 0u);

  // A video closed without its reward.
  VideoReady(true);
  ASSERT_TRUE(w.Tap("BtnClaimDailyx2"));
  w.services.ads->DeliverRewardedClosed();
  // Waits long enough for a delayed payment to show itself before the state is compared.
  w.StepSeconds(1);
  EXPECT_EQ(GameData::GetCoin(), 0);
  EXPECT_EQ(GameData::GetDailyRewardCount(), 0);
  EXPECT_FALSE(GameData::GetIsDailyRewardReceiveNow());
  EXPECT_TRUE(UIMainMenuController::instance->panelDaily.get()->activeSelf());

  // The abandoned video must have left neither a pending claim nor a used day, so the plain claim
  // still pays the first reward.
  ASSERT_TRUE(w.Tap("BtnClaimDaily"));
  EXPECT_EQ(GameData::GetCoin(), WEEK_COINS[0]);
  EXPECT_EQ(GameData::GetDailyRewardCount(), 1);
}

TEST_F(Daily, AVideoRewardReportedTwicePaysOnceAndMovesTheCycleOneDay) {
  OpenMenu();
  VideoReady(true);
  DailyController* d = OpenPanel();
  ASSERT_TRUE(w.Tap("BtnClaimDailyx2"));
  // Calls the reward handler directly, twice in a row with no frame between. The first call has to
  // settle the claim at once, or the second would pay again.
  d->THIS_OnZEPBonusHandler();
  d->THIS_OnZEPBonusHandler();
  // 200 coins, not 400, and a count of 1. The second day's mark stays clear, so the repeat did not
  // slip into the next reward either.
  EXPECT_EQ(GameData::GetCoin(), 2 * WEEK_COINS[0]);
  EXPECT_EQ(GameData::GetDailyRewardCount(), 1);
  EXPECT_FALSE(GameData::IsDailyRewardReceived(1));
}

TEST_F(Daily, ClosingGreysTheDoubledClaimAndOpeningOrANewVideoBringsItBack) {
  OpenMenu();
  DailyController* d = OpenPanel();
  Button* x2 = d->btnClaimx2.get();
  ASSERT_TRUE(w.Tap("BtnClosePanelDaily"));
  EXPECT_FALSE(UIMainMenuController::instance->panelDaily.get()->activeSelf());
  // The button is read through its pointer because the panel around it is now hidden.
  EXPECT_FALSE(x2->interactable());
  EXPECT_FALSE(x2->GetComponent<ButtonPulse>()->enabled());
  const Color grey = x2->GetComponent<Image>()->color;
  EXPECT_EQ(grey.r, Color::FromBytes(120, 104, 104).r);

  OpenPanel();
  // Opening restores the button although no video is ready. A tap then brings the notice instead
  // of a video.
  EXPECT_TRUE(x2->interactable());
  EXPECT_EQ(x2->GetComponent<Image>()->color.r, 1.0f);
  // Greys the button again, so that the availability callback alone has to restore it, and with
  // the panel closed.
  d->CloseClick();
  VideoReady(true);
  EXPECT_TRUE(x2->interactable());
}

TEST_F(Daily, CellsFrameTodayAndStampTheTakenDays) {
  struct Case {
    int count;      // rewards claimed in the cycle
    bool takenNow;  // today's claimed
    int cell;       // the cell looked at
    const char* frame;
    bool stamp;
  } cases[] = {
      {0, false, 0, "daily_frame_today", false},
      {0, false, 1, "daily_frame", false},
      {2, false, 2, "daily_frame_today", false},
      {2, true, 2, "daily_frame", false},  // today's is taken: the next waits for tomorrow
      {2, true, 1, "daily_frame_received", true},
      {6, false, 6, "daily_frame7_today", false},
      {7, true, 6, "daily_frame7_received", true},
  };
  // A new player may claim even when today is marked taken, which would blur the cases that have
  // takenNow set.
  GameData::SetIsNewPlayer(false);
  for (const Case& k : cases) {
    GameData::SetDailyRewardCount(k.count);
    GameData::SetIsDailyRewardReceiveNow(k.takenNow);
    GameData::SetDailyRewardTime(w.tamperClock->Now());  // no new day on opening the menu
    for (int d = 0; d < 7; ++d) GameData::SetDailyRewardReceived(d, d < k.count);
    OpenMenu();
    OpenPanel();
    InitDayReward* c = Cell(k.cell);
    ASSERT_NE(c, nullptr);
    // Today's cell is the one whose index equals the count, as long as today is unclaimed. With a
    // count of 2, cell 2 wears the today frame. Once today is taken it goes back to the plain
    // frame, and cell 1 keeps the received one. The seventh cell has its own set of frames.
    EXPECT_EQ(c->imgBoder.get()->sprite, k.frame) << k.count << " cell " << k.cell;
    EXPECT_EQ(c->imgRecived.get()->gameObject()->activeSelf(), k.stamp) << k.count << " cell " << k.cell;
    EXPECT_EQ(c->txtDay.get()->text, "Day " + std::to_string(k.cell + 1));
  }
}

TEST_F(Daily, CellsButtonsAndTilesSitApartInsideTheirFrames) {
  GameData::SetIsNewPlayer(false);
  // Six days taken puts stamps on most cells and makes the seventh the current one, so the claim
  // further down gives two tiles.
  GameData::SetDailyRewardCount(6);
  for (int d = 0; d < 6; ++d) GameData::SetDailyRewardReceived(d, true);
  OpenMenu();
  DailyController* d = OpenPanel();
  ASSERT_TRUE(w.Tap("BtnClaimDailyx2"));  // no video: the notice shows too
  w.StepFrame();
  auto rect = [](GameObject* g) { return g->GetComponent<RectLayout>()->CanvasRect(); };
  GameObject* panel = d->gameObject();
  const Rect frame = rect(panel->transform()->Find("Frame")->gameObject());
  std::vector<std::pair<std::string, Rect>> parts;
  // The cells and the four named parts go into one list, so a cell is also checked against the
  // buttons, the title and the notice.
  for (int day = 0; day < 7; ++day) parts.push_back({"day " + std::to_string(day), rect(Cell(day)->gameObject())});
  for (const char* name : {"Title", "TxtResult", "BtnClaimDaily", "BtnClaimDailyx2"})
    parts.push_back({name, rect(panel->transform()->Find(name)->gameObject())});
  for (size_t i = 0; i < parts.size(); ++i) {
    const Rect& r = parts[i].second;
    // Two opposite corners are enough for an upright rectangle.
    EXPECT_TRUE(frame.Contains({r.xMin(), r.yMin()}) && frame.Contains({r.xMax(), r.yMax()})) << parts[i].first;
    // Starting after i compares each pair once and does not set a part against itself.
    for (size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(r.Overlaps(parts[j].second)) << parts[i].first << " and " << parts[j].first;
  }

  // The seventh day's two tiles side by side.
  ASSERT_TRUE(w.Tap("BtnClaimDaily"));
  w.StepFrame();
  Transform* tiles = UIMainMenuController::instance->panelShowCongra.get()->transform()->Find("ContentCongra");
  ASSERT_EQ(tiles->childCount(), 2);
  const Rect a = rect(tiles->GetChild(0)->gameObject()), b = rect(tiles->GetChild(1)->gameObject());
  EXPECT_FALSE(a.Overlaps(b));
  // The near corner of the first tile and the far corner of the second mark the outer limits of
  // the pair.
  EXPECT_TRUE(rect(tiles->gameObject()).Contains({a.xMin(), a.yMin()}));
  EXPECT_TRUE(rect(tiles->gameObject()).Contains({b.xMax(), b.yMax()}));
}

TEST_F(Daily, IconsFollowTheRewardsTypeAndAmount) {
  struct Case {
    // The amounts sit on both sides of each change of icon. The order is not a plain climb: 125 to
    // 174 coins use the third icon, 175 to 200 go back to the second, and 201 takes the fourth. An
    // unknown type such as "gem" leaves the sprite that was passed in.
    const char* type;
    int amount;
    const char* icon;
  } cases[] = {
      {"coin", 100, "daily_coins_1"},
      {"coin", 101, "daily_coins_2"},
      {"coin", 124, "daily_coins_2"},
      {"coin", 125, "daily_coins_3"},
      {"coin", 174, "daily_coins_3"},
      {"coin", 175, "daily_coins_2"},
      {"coin", 200, "daily_coins_2"},
      {"coin", 201, "daily_coins_4"},
      {"mush", 1, "daily_mush"},
      {"mush", 2, "daily_mush_many"},
      {"flower", 1, "daily_flower"},
      {"flower", 3, "daily_flower_many"},
      {"gem", 5, "kept"},
  };
  // The cell is made straight from its template, so no menu or saved state takes part.
  GameObject* g = Instantiate(Resources::LoadTemplate("DailyReward/dayNormal"));
  auto* cell = g->GetComponent<InitDayReward>();
  for (const Case& k : cases) {
    cell->InitDay(0, "kept", k.amount, k.type);
    EXPECT_EQ(cell->item1.get()->sprite, k.icon) << k.type << " " << k.amount;
    EXPECT_EQ(cell->txtTotal1.get()->text, "+" + std::to_string(k.amount));
  }
  // The last day chooses each of its two icons.
  GameObject* g7 = Instantiate(Resources::LoadTemplate("DailyReward/giftDay7"));
  auto* last = g7->GetComponent<InitDayReward>();
  last->InitDay7(6, "kept", "kept", 150, 180, "coin", "coin");
  // Each icon follows its own amount: 150 picks entry 3 of the list and 180 picks entry 1,
  // although both are coins in the same cell.
  EXPECT_EQ(last->item1.get()->sprite, last->lstItem[3]);
  EXPECT_EQ(last->item2.get()->sprite, last->lstItem[1]);
  EXPECT_EQ(last->txtTotal2.get()->text, "+180");
}

TEST_F(Daily, OnTheMapANewDayOpensTheCalendarAndItsClaimPays) {
  OpenMenu();
  // The clocks are moved by hand and not through NextDay, which would call ResetDaily. Loading the
  // map has to notice the new day by itself.
  w.deviceClock->Advance(TimeSpan::FromDays(1));
  w.tamperClock->Advance(TimeSpan::FromDays(1));
  OpenMenu("mapMenu");
  GameObject* panel = UIMainMenuController::instance->panelDaily.get();
  ASSERT_NE(panel, nullptr);
  // Nothing has tapped BtnDaily: the map opened the calendar on its own.
  EXPECT_TRUE(panel->activeSelf());
  ASSERT_NE(panel->GetComponent<DailyController>(), nullptr);
  ASSERT_TRUE(w.Tap("BtnClaimDaily"));
  // The day before went unclaimed, so the cycle has not moved and the first reward is due.
  EXPECT_EQ(GameData::GetCoin(), WEEK_COINS[0]);
  EXPECT_EQ(Tiles(), std::vector<std::string>{"+100"});
  ASSERT_TRUE(w.Tap("BtnClosePanelCongratulation"));
  EXPECT_FALSE(UIMainMenuController::instance->panelShowCongra.get()->activeSelf());
}

}  // namespace
