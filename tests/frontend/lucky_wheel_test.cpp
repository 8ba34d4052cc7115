// The lucky wheel on the main menu: where spins land, what they cost and
// pay, the free spin's interval and countdown, the video spin, closing the
// panel mid-spin, and the badge on the menu button.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/SavedDate.h"
#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/AchievementController.h"
#include "frontend/SpinLucky.h"
#include "frontend/SpinPanel.h"
#include "frontend/UIMainMenuController.h"
#include "sdk/FakeAds.h"
#include "sdk/FakeAnalytics.h"
#include "sdk/FakeRemoteSettings.h"
#include "services/IronsourceController.h"
#include "services/RemoteConfigManager.h"
#include "tests/core/level_test_world.h"

using namespace engine;
using level_testing::LevelTest;

namespace {

// Frames enough for the longest turn (1044 degrees at 12 a frame).
constexpr int TURN_FRAMES = 1044 / SpinLucky::STEP_DEGREES + 3;

// Tests that need the panel act as a player does: open the menu, tap, step frames, then read the
// saved data, labels and logged events. Remote values, stored dates and the free spin count are
// set before Open, because the panel takes them up as it opens.
class LuckyWheel : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // Spin achievements are counted outside the fixture and compared with exact totals such as 4,
    // so counts left by an earlier test would break those checks.
    AchievementController::ClearReports();
  }
  void SetRemote(sdk::RemoteSettingsStore::ValueMap values) {
    // The answer has to be in place before InitRemoteConfig asks for it; the four frames give it
    // time to arrive.
    w->services.remoteSettings->SetAnswer(std::move(values));
    RemoteConfigManager::InitRemoteConfig();
    w->StepFrames(4);
  }
  void Ads() {
    GameObject::Create("IronsourceController")->AddComponent<IronsourceController>();
    w->StepFrame();
  }
  // The main menu with the wheel's panel opened from its button.
  SpinLucky& Open() {
    SceneManager::LoadScene("mainMenu");
    w->StepFrames(2);
    // A function that returns a value cannot use gtest's ASSERT macros, so a failure here is
    // recorded and the helper runs on.
    EXPECT_TRUE(w->Tap("BtnSpin"));
    GameObject* panel = GameObject::Find("PanelSpin");
    EXPECT_NE(panel, nullptr);
    return *panel->GetComponent<SpinLucky>();
  }
  // Presses the spin button and lets the wheel stop and the popup come.
  void SpinAndStop(const char* button = "BtnSpinWheel") {
    // A failed ASSERT leaves this helper but not the calling test. The longest turn is 1044 / 12 =
    // 87 steps, so the 90 frames cover a stop at any slot, and the extra 1.1 seconds cover the
    // popup's own delay. When the slot pays, the popup is still open on return.
    ASSERT_TRUE(w->Tap(button));
    w->StepFrames(TURN_FRAMES);
    w->StepSeconds(1.1f);
  }
  static DateTime Now() { return Clocks::TamperResistant()->Now(); }
  // With no stored stamp this reads as DateTime::MinValue().
  static DateTime LastFreeSpin() { return saveddate::Read(Constants::KEY::LAST_FREE_SPIN, DateTime::MinValue()); }
  static std::string Label(SpinLucky& s) { return s.txtSpinCoins.get()->text; }
  static bool SpinButtonOn(SpinLucky& s) { return s.btnSpin.get()->interactable(); }
  // AddCoin takes a difference, so the target is turned into one: with 50 coins in hand,
  // SetCoins(250) adds 200, and a lower target adds a negative amount.
  static void SetCoins(int n) { GameData::AddCoin(n - GameData::GetCoin()); }
  std::vector<sdk::FakeAnalytics::Event> Events(const char* name) const {
    return w->services.analytics->EventsNamed(name);
  }
  // Returns the first parameter of that name. A missing one records a failure and yields 0, so the
  // test runs on; a parameter holding another type makes std::get throw.
  static int64_t IntParam(const sdk::FakeAnalytics::Event& e, const char* name) {
    for (const auto& p : e.params)
      if (p.name == name) return std::get<int64_t>(p.value);
    ADD_FAILURE() << "no parameter " << name;
    return 0;
  }
  static std::string TextParam(const sdk::FakeAnalytics::Event& e, const char* name) {
    for (const auto& p : e.params)
      if (p.name == name) return std::get<std::string>(p.value);
    ADD_FAILURE() << "no parameter " << name;
    return "";
  }
};

TEST_F(LuckyWheel, TheFirstFourSpinsAreFixedAndLaterOnesFollowTheWeightedTable) {
  struct Case {
    int spin, r, angle, slot;
  };
  // Spins 1 to 4 are paired with an r that the table would send elsewhere: r = 149 means 720 from
  // the fifth spin on, yet spin 1 must give 1044. The later rows pin both edges of each band of r,
  // for example 70 and 115 for angle 900, so a band moved by one is caught.
  const Case cases[] = {
      {1, 149, 1044, 9}, {2, 1, 720, 0},     {3, 60, 900, 5},   {4, 145, 1008, 8},  // whatever r says
      {5, 1, 1044, 9},   {5, 59, 1044, 9},   {5, 60, 1008, 8},  {6, 64, 1008, 8},   {5, 65, 972, 7},
      {5, 67, 972, 7},   {5, 68, 936, 6},    {5, 69, 936, 6},   {5, 70, 900, 5},    {9, 115, 900, 5},
      {5, 116, 864, 4},  {5, 120, 864, 4},   {5, 121, 828, 3},  {5, 139, 828, 3},   {5, 140, 792, 2},
      {5, 141, 792, 2},  {5, 142, 756, 1},   {5, 144, 756, 1},  {5, 145, 720, 0},   {500, 149, 720, 0},
  };
  SpinLucky& wheel = *GameObject::Create("Wheel")->AddComponent<SpinLucky>();
  ASSERT_EQ(wheel.totalAngle, 36);
  for (const Case& c : cases) {
    const int angle = SpinLucky::TargetAngle(c.spin, c.r);
    EXPECT_EQ(angle, c.angle) << "spin " << c.spin << ", r " << c.r;
    EXPECT_EQ(angle % SpinLucky::STEP_DEGREES, 0) << angle;  // the turn stops exactly there
    // Two full turns come first, then 36 degrees per slot: 1044 - 720 = 324, and 324 / 36 = 9.
    EXPECT_EQ(wheel.SlotAt(angle), c.slot) << angle;
  }
  // 730 stops 10 degrees past slot 0, between two slots, and 1080 would be slot 10, one past the
  // last. Both must give -1 and not the nearest slot.
  EXPECT_EQ(wheel.SlotAt(730), -1);
  EXPECT_EQ(wheel.SlotAt(1080), -1);
}

TEST_F(LuckyWheel, ThePlayersFirstFourSpinsPayTheirFixedSlotsAndRaiseThePriceWithoutTheFreeOne) {
  const auto& slots = spin::WheelSlots();
  ASSERT_EQ(slots.size(), 10u);
  SpinLucky& s = Open();
  SetCoins(600);
  ASSERT_EQ(Label(s), "Spin Free");
  EXPECT_FALSE(s.btnReward.get()->activeSelf());

  struct Step {
    int slot;
    int price;      // charged for this spin (0: the free one)
    int nextPrice;  // shown afterwards
  };
  // The free spin leaves the price at 250, and each paid spin then adds 100. The slots are the
  // fixed ones of spins 1 to 4, so no random draw affects the result.
  const Step steps[] = {{9, 0, 250}, {0, 250, 350}, {5, 350, 450}, {8, 450, 550}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& st = steps[i];
    SCOPED_TRACE("spin " + std::to_string(i + 1));
    // Taken before the spin, because the checks below compare changes and the totals carry over
    // from step to step.
    const int coins = GameData::GetCoin(), power = GameData::GetTotalItem(false), bombs = GameData::GetTotalItem(true);
    SpinAndStop();
    const SpinLucky::ItemSpin& paid = slots[size_t(st.slot)];
    const int won = paid.type == SpinLucky::TypeItem::coins ? paid.total : 0;
    // Price and prize are checked together: the free first spin lands on slot 9, worth 50 coins,
    // so 600 - 0 + 50 leaves 650, and the second spin then takes 250 from that.
    EXPECT_EQ(GameData::GetCoin(), coins - st.price + won);
    EXPECT_EQ(GameData::GetTotalItem(false), power + (paid.type == SpinLucky::TypeItem::mush ? paid.total : 0));
    EXPECT_EQ(GameData::GetTotalItem(true), bombs + (paid.type == SpinLucky::TypeItem::bomb ? paid.total : 0));
    EXPECT_EQ(GameObject::Find("TxtCoin")->GetComponent<Text>()->text, std::to_string(GameData::GetCoin()));
    EXPECT_EQ(GameData::GetCoinsSpin(), st.nextPrice);
    EXPECT_EQ(Label(s), std::to_string(st.nextPrice) + " Coins");
    EXPECT_EQ(s.finalAngle, 0);
    // The popup shows what the slot paid.
    SuccesShowSpin* pop = s.sucessItem.get();
    ASSERT_TRUE(pop->gameObject()->activeSelf());
    EXPECT_EQ(pop->txtTotal.get()->text, "+ " + std::to_string(paid.total));
    EXPECT_EQ(pop->imgIcon.get()->sprite, paid.img);
    ASSERT_TRUE(w->Tap("BtnCloseSpinReward"));
  }
  // The free spin counts here as well, which is why this is 4 while the spend log below holds 3.
  EXPECT_EQ(GameDataController::Instance->GetCountSpin(), 4);
  EXPECT_EQ(AchievementController::Count(TypeQuest::spin), 4);
  // Three paid spins, each logged with the price it charged.
  const auto spent = Events("spend_virtual_currency");
  ASSERT_EQ(spent.size(), 3u);
  for (size_t i = 0; i < spent.size(); ++i) {
    // steps[0] is the free spin and logs no spending, so event i belongs to steps[i + 1].
    EXPECT_EQ(IntParam(spent[i], "coins"), steps[i + 1].price);
    EXPECT_EQ(TextParam(spent[i], "item_name"), "lucky_ticket");
    EXPECT_EQ(TextParam(spent[i], "categorize"), "lucky_wheel");
  }
  const auto earned = Events("earn_virtual_currency");
  // Three of the four slots pay coins and one pays a power item. The coins handed out by SetCoins
  // are not logged as earned, or there would be more than three. Index 1 is the second spin's win,
  // from slot 0.
  ASSERT_EQ(earned.size(), 3u);
  EXPECT_EQ(TextParam(earned[1], "source_item"), "lucky_wheel_slot_1000");
  const auto items = Events("earn_item");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(TextParam(items[0], "item"), "power");
}

TEST_F(LuckyWheel, TooFewCoinsRefuseTheSpinAndTheFreeSpinIsStampedOnlyWhenTheWheelStops) {
  SpinLucky& s = Open();
  SetCoins(0);
  const DateTime opened = LastFreeSpin();
  // Keeps the stamp present at opening apart from the one written at the stop; with equal times
  // the two checks below could not tell them apart.
  w->tamperClock->Advance(TimeSpan::FromSeconds(30));
  ASSERT_TRUE(w->Tap("BtnSpinWheel"));  // the free spin
  EXPECT_TRUE(s.turning());
  // The free spin is used up at the press, while its date waits for the stop.
  EXPECT_EQ(SpinLucky::FreeSpins(), 0);
  EXPECT_EQ(LastFreeSpin(), opened);  // not yet
  EXPECT_FALSE(s.btnClose.get()->activeSelf());
  w->StepFrames(TURN_FRAMES);
  EXPECT_FALSE(s.turning());
  EXPECT_EQ(LastFreeSpin(), Now());
  EXPECT_TRUE(s.btnClose.get()->activeSelf());
  EXPECT_EQ(GameData::GetCoinsSpin(), SpinLucky::BASE_PRICE);
  w->StepSeconds(1.1f);
  ASSERT_TRUE(w->Tap("BtnCloseSpinReward"));

  // The slot paid 50 coins: 200 short of the price.
  ASSERT_EQ(GameData::GetCoin(), 50);
  w->StepFrame();
  EXPECT_FALSE(SpinButtonOn(s));
  // Calls the method directly, past the disabled button, to show that Spin itself refuses: coins
  // stay at 50 and the spin count at 1.
  s.Spin();
  w->StepFrames(TURN_FRAMES);
  EXPECT_EQ(GameData::GetCoin(), 50);
  EXPECT_EQ(GameDataController::Instance->GetCountSpin(), 1);
  // Exactly the price is enough: 250 coins for a price of 250. The button follows the balance on
  // the next frame.
  SetCoins(SpinLucky::BASE_PRICE);
  w->StepFrame();
  EXPECT_TRUE(SpinButtonOn(s));
}

TEST_F(LuckyWheel, AVideoSpinRaisesThePriceWithoutChargingAndNoVideoOnlyLogs) {
  Ads();
  GameDataController::Instance->SetSlotSpin(0);
  // Without a fresh stamp the interval would count as over and opening the panel would give the
  // free spin back, leaving no paid price to test.
  saveddate::Write(Constants::KEY::LAST_FREE_SPIN, Now());
  SpinLucky& s = Open();
  SetCoins(100);
  ASSERT_TRUE(s.btnReward.get()->activeSelf());
  EXPECT_EQ(Label(s), "250 Coins");

  // No video loaded: only the event.
  ASSERT_TRUE(w->Tap("BtnSpinVideo"));
  EXPECT_FALSE(s.turning());
  EXPECT_FALSE(s.clickRewardSpin);
  // The event is logged on the tap, whether or not a video is ready, so the second tap below
  // brings the total to 2.
  auto ads = Events("watch_rewarded_ads");
  ASSERT_EQ(ads.size(), 1u);

  w->services.ads->rewardedAvailable = true;
  ASSERT_TRUE(w->Tap("BtnSpinVideo"));
  EXPECT_FALSE(s.turning());  // nothing until the video pays
  w->services.ads->DeliverRewarded();
  w->services.ads->DeliverRewardedClosed();
  // The spin starts shortly after the reward and the close have both been delivered, not within
  // those calls.
  w->StepSeconds(0.2f);
  EXPECT_TRUE(s.turning());
  w->StepFrames(TURN_FRAMES);
  w->StepSeconds(1.1f);
  ASSERT_TRUE(w->Tap("BtnCloseSpinReward"));
  EXPECT_EQ(GameData::GetCoin(), 100 + spin::WheelSlots()[9].total);  // the first spin's slot, nothing charged
  // The price still rises from 250 to 350, although the video spin took no coins.
  EXPECT_EQ(GameData::GetCoinsSpin(), 350);
  EXPECT_TRUE(Events("spend_virtual_currency").empty());
  EXPECT_FALSE(s.clickRewardSpin);
  EXPECT_TRUE(s.btnReward.get()->GetComponent<Button>()->interactable());
  ads = Events("watch_rewarded_ads");
  ASSERT_EQ(ads.size(), 2u);

  // A failed show: the notice for a moment and a paid spin stays a paid spin.
  ASSERT_TRUE(w->Tap("BtnSpinVideo"));
  w->services.ads->DeliverRewardedShowFailed();
  w->StepFrames(2);
  EXPECT_TRUE(s.notVideo.get()->activeSelf());
  w->StepSeconds(1.6f);
  EXPECT_FALSE(s.notVideo.get()->activeSelf());
  SetCoins(400);
  SpinAndStop();
  // 400 coins cover the price of 350. One spend event shows that the failed video did not leave
  // the next spin free of charge.
  EXPECT_EQ(Events("spend_virtual_currency").size(), 1u);
}

TEST_F(LuckyWheel, TheCountdownShowsWholeSecondsAndTheFreeSpinReturnsAfterTheInterval) {
  SetRemote({{"free_lucky_spin_interval_seconds", int64_t{86400}}, {"add_coins_after_spin", int64_t{40}}});
  GameDataController::Instance->SetSlotSpin(0);
  GameData::SetCoinsSpin(330);
  // 86400 - 0.6 leaves 86399.4 seconds, shown as 23:59:59 with the fraction dropped; rounding up
  // would show a full 24 hours.
  saveddate::Write(Constants::KEY::LAST_FREE_SPIN, Now().AddSeconds(-0.6));
  SpinLucky& s = Open();
  EXPECT_EQ(s.addCoinsAfterSpin, 40);
  EXPECT_EQ(s.txtTimer.get()->text, "23:59:59");
  EXPECT_EQ(Label(s), "330 Coins");
  SetCoins(330);
  SpinAndStop();
  // The remote step of 40 replaces the usual 100: 330 + 40 = 370.
  EXPECT_EQ(GameData::GetCoinsSpin(), 370);
  ASSERT_TRUE(w->Tap("BtnCloseSpinReward"));

  // Reopened after the interval: the free spin is back at the base price.
  ASSERT_TRUE(w->Tap("BtnClosePanelSpin"));
  w->tamperClock->Advance(TimeSpan::FromSeconds(86400));
  ASSERT_TRUE(w->Tap("BtnSpin"));
  EXPECT_EQ(SpinLucky::FreeSpins(), 1);
  EXPECT_EQ(GameData::GetCoinsSpin(), SpinLucky::BASE_PRICE);
  EXPECT_EQ(Label(s), "Spin Free");
  EXPECT_FALSE(s.txtTimer.get()->gameObject()->activeSelf());
  EXPECT_EQ(s.txtTotalSlot.get()->text, "Free spins: 1");

  // Used while the panel stays open: the countdown runs a whole interval
  // again, and the wheel's own countdown brings the next one back.
  SpinAndStop();
  ASSERT_TRUE(w->Tap("BtnCloseSpinReward"));
  EXPECT_EQ(SpinLucky::FreeSpins(), 0);  // the badge's countdown did not give it back mid-turn
  EXPECT_EQ(s.txtTotalSlot.get()->text, "Free spins: 0");
  EXPECT_TRUE(s.txtTimer.get()->gameObject()->activeSelf());
  // The tolerance covers the seconds that ran while the popup came up and was closed.
  EXPECT_NEAR(s.countDownSeconds, 86400, 3);
  EXPECT_EQ(GameData::GetCoinsSpin(), SpinLucky::BASE_PRICE);
  // The clock is not moved here, so by the stored stamp almost a day would remain. The free spin
  // can come back only through the running countdown.
  s.countDownSeconds = 0.5;
  w->StepSeconds(2.1f);
  EXPECT_EQ(SpinLucky::FreeSpins(), 1);
  EXPECT_EQ(Label(s), "Spin Free");
}

TEST_F(LuckyWheel, ClosingThePanelWhileTheWheelTurnsPaysTheSpinOnceAndGivesTheButtonsBack) {
  SpinLucky& s = Open();
  SetCoins(0);
  ASSERT_TRUE(w->Tap("BtnSpinWheel"));  // the free spin, bound for slot 9
  w->StepFrames(10);
  ASSERT_TRUE(s.turning());
  // Called directly because the close button is hidden during a turn. After 10 frames the wheel
  // has turned 120 of its 1044 degrees, so the prize must come from the planned target, not from
  // where the wheel stands.
  UIMainMenuController::instance->ClosePanelSpin();
  EXPECT_FALSE(s.turning());
  EXPECT_TRUE(s.isCoroutine);
  EXPECT_EQ(GameData::GetCoin(), spin::WheelSlots()[9].total);
  EXPECT_EQ(LastFreeSpin(), Now());
  EXPECT_EQ(AchievementController::Count(TypeQuest::spin), 1);
  EXPECT_TRUE(s.btnClose.get()->activeSelf());

  // Reopened: no second free spin, no second pay, and the buttons refresh.
  ASSERT_TRUE(w->Tap("BtnSpin"));
  // Time for a whole turn, so that a turn left running by the close would show up as a second
  // payment.
  w->StepFrames(TURN_FRAMES);
  EXPECT_EQ(SpinLucky::FreeSpins(), 0);
  EXPECT_EQ(GameData::GetCoin(), spin::WheelSlots()[9].total);
  EXPECT_EQ(Label(s), "250 Coins");
  EXPECT_FALSE(SpinButtonOn(s));

  // A video that pays after the panel closed: the spin is settled at once.
  Ads();
  w->services.ads->rewardedAvailable = true;
  ASSERT_TRUE(w->Tap("BtnSpinVideo"));
  // The panel closes before the reward arrives, so there is no visible wheel to turn and the spin
  // has to pay without one.
  UIMainMenuController::instance->ClosePanelSpin();
  w->services.ads->DeliverRewarded();
  w->services.ads->DeliverRewardedClosed();
  w->StepSeconds(0.2f);
  EXPECT_FALSE(s.turning());
  EXPECT_EQ(GameData::GetCoin(), spin::WheelSlots()[9].total + spin::WheelSlots()[0].total);  // the second spin's slot
  EXPECT_EQ(GameData::GetCoinsSpin(), 350);
  EXPECT_EQ(AchievementController::Count(TypeQuest::spin), 2);
}

TEST_F(LuckyWheel, ASlotThatPaysNothingShowsNoPopupAndLeavesTheButtonsWorking) {
  SpinLucky& s = Open();
  // The free spin leaves 300, enough for 250, so the button stays on. The paid one leaves 50,
  // below the next price, so it goes off.
  SetCoins(300);
  for (SpinLucky::TypeItem t : {SpinLucky::TypeItem::slot, SpinLucky::TypeItem::character}) {
    s.itemSpins[9].type = t;
    s.itemSpins[0].type = t;
  }
  SpinAndStop();  // the free spin: slot 9
  EXPECT_FALSE(s.sucessItem.get()->gameObject()->activeSelf());
  EXPECT_EQ(GameData::GetCoin(), 300);
  // No popup opens here, so the wheel has to become ready again without one being closed.
  EXPECT_TRUE(s.isCoroutine);
  EXPECT_TRUE(SpinButtonOn(s));
  SpinAndStop();  // paid, slot 0
  EXPECT_EQ(GameData::GetCoin(), 50);
  EXPECT_FALSE(SpinButtonOn(s));
}

TEST_F(LuckyWheel, TheBadgeShowsForAFreeSpinOrTheBasePriceWhateverTheCurrentPrice) {
  GameDataController::Instance->SetSlotSpin(0);
  GameData::SetCoinsSpin(650);
  saveddate::Write(Constants::KEY::LAST_FREE_SPIN, Now());
  struct Case {
    int coins;
    bool shown;
  };
  // 249 and 250 sit on either side of the base price. The current price is 650, so a badge that
  // followed it would stay hidden in both cases.
  for (const Case& c : {Case{249, false}, Case{250, true}}) {
    SetCoins(c.coins);
    SceneManager::LoadScene("mainMenu");
    w->StepFrames(2);
    GameObject* badge = GameObject::Find("BtnSpin")->transform()->Find("Badge")->gameObject();
    EXPECT_EQ(badge->activeSelf(), c.shown) << c.coins << " coins";
  }
  // The badge's own countdown makes the free spin ready when the interval ends.
  SetCoins(0);
  SceneManager::LoadScene("mainMenu");
  w->StepFrames(2);
  // Loading the scene again builds a new menu, so the badge is looked up afresh.
  GameObject* badge = GameObject::Find("BtnSpin")->transform()->Find("Badge")->gameObject();
  EXPECT_FALSE(badge->activeSelf());
  // 43200 seconds are the 12 hours of the interval used when no remote value is set. The 2.1
  // seconds after it let the badge's countdown notice the change.
  w->tamperClock->Advance(TimeSpan::FromSeconds(43200));
  w->StepSeconds(2.1f);
  EXPECT_EQ(SpinLucky::FreeSpins(), 1);
  EXPECT_TRUE(badge->activeSelf());
}

}  // namespace
