// The free gift: the cycle's countdown aligned to the first open, the ladder
// paying each gift at its own number of videos with a congratulation of only
// what that video completed, the counts kept across a restart and started
// again with a new day or a new cycle, the refused and failed videos, and
// the panel reached from the menu and from the shop.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "art/GameContent.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/ItemInfo.h"
#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/FreeGiftController.h"
#include "frontend/FreeGiftPanel.h"
#include "frontend/MenuHelpers.h"
#include "frontend/PanelShopControl.h"
#include "frontend/UIMainMenuController.h"
#include "sdk/FakeAds.h"
#include "sdk/FakeAnalytics.h"
#include "services/IronsourceController.h"

using namespace engine;

namespace {

constexpr double HOUR = 3600;

// A double comes out with the six decimals of std::to_string, so an expected text would have to
// spell them out.
std::string Value(const sdk::Param::Value& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  return std::to_string(std::get<double>(v));
}

// "name=value name=value" of an analytics event, in logged order.
std::string Params(const sdk::FakeAnalytics::Event& e) {
  std::string out;
  for (const sdk::Param& p : e.params) {
    // Skipped so that the expected texts do not depend on the connection state.
    if (p.name == "internet_available") continue;
    out += (out.empty() ? "" : " ") + p.name + "=" + Value(p.value);
  }
  return out;
}

// Tests share one route: load the menu, tap the free gift open, watch videos and collect. Saved
// values in GameData outlive a scene load, while the controllers do not.
class FreeGift : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameContent({.pixels = false, .samples = false});
    // One hour into a cycle of six, five hours remain, so a test that sets no time of its own does
    // not run into the end of a cycle.
    GameData::SetFirstOpenTime(w.deviceClock->Now().AddHours(-1));
    // The price controller lives across scenes, as it does after boot.
    GameObject* prices = GameObject::Create("GameDataController");
    auto* info = prices->AddComponent<ItemInfo>();
    // The prices are filled in before the controller gets the component.
    ItemInfo::ApplyShippedValues(*info);
    prices->AddComponent<GameDataController>()->item = info;
    w.StepFrame();
  }
  void TearDown() override {
    // A test below stops the game's time. The scale is static and would carry over into the next
    // test.
    Time::timeScale = 1;
    RegisterGameContent({});
  }
  // The main menu with the ad service and a video ready; the free gift open.
  void LoadMenu() {
    SceneManager::LoadScene("mainMenu");
    w.StepFrames(2);
    // The ad service survives scene loads, so loading the menu again must not add a second one.
    if (!IronsourceController::instance_) {
      GameObject* ads = GameObject::Create("IronsourceController");
      DontDestroyOnLoad(ads);
      ads->AddComponent<IronsourceController>();
      w.StepFrame();
    }
    // Sets the fake's state without sending the availability callback, unlike
    // DeliverRewardedAvailability. Code that waits for the callback hears nothing here.
    w.services.ads->rewardedAvailable = true;
  }
  // Called a second time within a test, this acts as a restart. References from the first call
  // must not be used afterwards.
  FreeGiftController& Open() {
    LoadMenu();
    return OpenPanel();
  }
  FreeGiftController& OpenPanel() {
    EXPECT_TRUE(w.Tap("BtnFreeGift"));
    FreeGiftController* c = FreeGiftController::instance;
    EXPECT_NE(c, nullptr);
    return *c;
  }
  // One watched video: shown, rewarded, closed, and paid a moment later.
  void Watch() {
    ASSERT_TRUE(w.Tap("BtnWatchFreeGift"));
    w.services.ads->DeliverRewarded();
    w.services.ads->DeliverRewardedClosed();
    // The payment follows the callbacks after a short delay, so reading the balances at once would
    // be too early.
    w.StepSeconds(0.2f);
  }
  static InitFreeGift& Gift(FreeGiftController& c, int id) { return *c.lstGift[size_t(id)].get(); }
  // The congratulation's tiles as "sprite text", in order.
  static std::vector<std::string> Tiles(FreeGiftController& c) {
    std::vector<std::string> out;
    for (Transform* t : c.content.get()->children())
      out.push_back(t->gameObject()->GetComponentInChildren<Image>()->sprite + " " +
                    t->gameObject()->GetComponentInChildren<Text>()->text);
    return out;
  }
  // A greyed button changes in two ways, its tint and its interactable flag. Both have to be right
  // for it to count as usable.
  static bool Usable(FreeGiftController& c) {
    Button* b = c.btnWatch.get();
    return b->interactable() && b->GetComponent<Image>()->color == Color::White();
  }
  std::vector<std::string> Logged(const char* name) const {
    std::vector<std::string> out;
    for (const auto& e : w.services.analytics->EventsNamed(name)) out.push_back(Params(e));
    return out;
  }
  engine::testing::TestWorld w;
};

TEST_F(FreeGift, TheCountDownIsTheTimeToTheNextMultipleOfTheCycleAfterTheFirstOpen) {
  // The cycle's length is in hours, but the time since the first open is in seconds.
  struct Case {
    double hours, sinceFirstOpen;
    const char* text;
  };
  const Case cases[] = {
      {6, 14.5 * HOUR, "03:30:00"},
      {6, 6 * HOUR - 1, "00:00:01"},
      {6, 6 * HOUR + 0.4, "05:59:59"},  // a fraction of a second never shows as a whole one
      {24, 30 * HOUR, "18:00:00"},
      {6, -1 * HOUR, "01:00:00"},  // a first open ahead of the clock still lands in a cycle
  };
  for (const Case& c : cases) {
    const DateTime now = w.deviceClock->Now();
    // After 14.5 hours, two cycles of 6 have passed and the next ends at 18, leaving 3.5 hours.
    // After 30 hours of a 24-hour cycle the end is at 48, leaving 18. A first open one hour ahead
    // makes that moment itself the next multiple, one hour away.
    const double left = FreeGiftController::SecondsLeft(now.AddSeconds(-c.sinceFirstOpen), now, c.hours * HOUR);
    EXPECT_EQ(PanelShopControl::FormatCountDown(left), c.text) << c.sinceFirstOpen;
  }

  GameData::SetFirstOpenTime(w.deviceClock->Now().AddHours(-14.5));
  FreeGiftController& gift = Open();
  EXPECT_EQ(gift.timerLabel.get()->text, "03:30:00");
  // Real time: it runs while the game's time stands still.
  Time::timeScale = 0;
  // A little over two seconds, so that two ticks have surely come and a third has not.
  w.StepSeconds(2.05f);
  EXPECT_EQ(gift.timerLabel.get()->text, "03:29:58");
  // It holds while a video plays (after the second under way) and runs on
  // once the video closes.
  ASSERT_TRUE(w.Tap("BtnWatchFreeGift"));
  EXPECT_TRUE(gift.showVideo);
  // The second already running when the video starts may still be counted, so the value is read
  // after it has ended.
  w.StepSeconds(1.1f);
  const double held = gift.countDownSeconds;
  w.StepSeconds(3);
  EXPECT_EQ(gift.countDownSeconds, held);
  w.services.ads->DeliverRewardedClosed();
  w.StepSeconds(2.05f);
  // The countdown goes on from the held value and does not catch up the four seconds or so spent
  // in the video.
  EXPECT_EQ(gift.countDownSeconds, held - 2);
}

TEST_F(FreeGift, EveryVideoPaysOnlyTheGiftItCompletesAndTheSixthClosesTheCycle) {
  struct Step {
    int coins, power, bombs;
    std::vector<std::string> tiles;
    // Empty after the sixth video, when no gift is left to aim for.
    std::string next;  // the gift wearing the ribbon afterwards
  };
  const Step steps[] = {
      {100, 0, 0, {"coin 100"}, "Gift1"}, {0, 1, 0, {"mushroom 1"}, "Gift2"},
      {200, 0, 0, {"coin 200"}, "Gift3"}, {0, 0, 2, {"fire_flower 2"}, "Gift4"},
      {500, 0, 0, {"coin 500"}, "Gift5"}, {0, 2, 2, {"mushroom 2", "fire_flower 2"}, ""},
  };
  FreeGiftController& gift = Open();
  // Videos watched, then videos needed.
  EXPECT_EQ(Gift(gift, 0).txtCurrentWatch.get()->text, "0/1");
  EXPECT_TRUE(Gift(gift, 0).imgIndexWatch.get()->activeSelf());
  EXPECT_FALSE(Gift(gift, 1).imgIndexWatch.get()->activeSelf());
  GameObject* congra = UIMainMenuController::instance->panelShowCongra.get();
  for (size_t v = 0; v < std::size(steps); ++v) {
    const Step& s = steps[v];
    SCOPED_TRACE("video " + std::to_string(v + 1));
    // Read anew before each video, so that the differences show that video's payment alone. A
    // ladder that paid earlier gifts again would fail at the second step.
    const int coins = GameData::GetCoin(), power = GameData::GetTotalItem(false), bombs = GameData::GetTotalItem(true);
    const int adCoins = GameData::GetCoinAddReward();
    Watch();
    EXPECT_EQ(GameData::GetFreeGiftReceiveOut(), int(v) + 1);
    EXPECT_EQ(gift.countWatch, int(v) + 1);
    EXPECT_EQ(GameData::GetCoin() - coins, s.coins);
    // Coins earned from ads are also kept in a separate total, which must grow by the same amount.
    EXPECT_EQ(GameData::GetCoinAddReward() - adCoins, s.coins);
    EXPECT_EQ(GameData::GetTotalItem(false) - power, s.power);
    EXPECT_EQ(GameData::GetTotalItem(true) - bombs, s.bombs);
    EXPECT_TRUE(congra->activeInHierarchy());
    EXPECT_EQ(Tiles(gift), s.tiles);
    EXPECT_TRUE(Gift(gift, int(v)).imgRecived.get()->activeSelf());
    // Gift v needs v + 1 videos, and its own counter has just reached that number.
    EXPECT_EQ(GameData::GetFreeGiftWatchAdsCount(int(v)), int(v) + 1);
    // The ribbon sits on the first unfinished gift and on no other: after the second video it is
    // on Gift2.
    for (int id = 0; id < freegift::LADDER_SIZE; ++id)
      EXPECT_EQ(Gift(gift, id).imgIndexWatch.get()->activeSelf(), "Gift" + std::to_string(id) == s.next) << id;
    EXPECT_EQ(GameDataController::Instance->GetCanShowPopupFreeGift(), v == 5 ? 1 : 0);
    // The sixth congratulation is left open on purpose, as the checks after the loop need it.
    if (v < 5) {
      EXPECT_TRUE(Usable(gift));
      ASSERT_TRUE(w.Tap("BtnClosePanelCongratulation"));
      EXPECT_FALSE(congra->activeSelf());
      EXPECT_TRUE(gift.gameObject()->activeSelf());
    }
  }
  EXPECT_EQ(UIMainMenuController::instance->txtCoins.get()->text, std::to_string(GameData::GetCoin()));
  // Three of the six gifts pay coins, so there are three events. The amounts follow the order of
  // the ladder.
  EXPECT_EQ(Logged("earn_virtual_currency"),
            (std::vector<std::string>{"value=100 source=free_gift source_item=free_gift level=0",
                                      "value=200 source=free_gift source_item=free_gift level=0",
                                      "value=500 source=free_gift source_item=free_gift level=0"}));
  // In the log the mushroom is called power and the fire flower bomb. The sixth gift pays both
  // kinds and logs them separately, which makes four events from three gifts.
  EXPECT_EQ(Logged("earn_item"),
            (std::vector<std::string>{"source=free_gift item=power value=1", "source=free_gift item=bomb value=2",
                                      "source=free_gift item=power value=2", "source=free_gift item=bomb value=2"}));
  EXPECT_EQ(Logged("watch_rewarded_ads"), std::vector<std::string>(6, "has_video=True scenarios=free_gift"));

  // The cycle is full: the button is greyed, a new video changes nothing,
  // and the badge on the menu goes.
  EXPECT_FALSE(Usable(gift));
  // Called directly, past the greyed button, to show that the method refuses by itself. The
  // callbacks that follow must then count nothing, and no seventh request is logged.
  gift.WatchNow();
  w.services.ads->DeliverRewarded();
  w.services.ads->DeliverRewardedClosed();
  w.StepSeconds(0.2f);
  EXPECT_EQ(GameData::GetFreeGiftReceiveOut(), 6);
  EXPECT_EQ(Logged("watch_rewarded_ads").size(), 6u);
  // This callback normally brings the button back, but a full cycle takes precedence.
  w.services.ads->DeliverRewardedAvailability(true);
  w.StepFrame();
  EXPECT_FALSE(Usable(gift));
  EXPECT_FALSE(Notify::instance->objNotiFreeGift.get()->activeSelf());
  // Collecting the last gift closes the congratulation and the free gift.
  ASSERT_TRUE(w.Tap("BtnClosePanelCongratulation"));
  EXPECT_FALSE(congra->activeSelf());
  // Earlier collects left the free gift open. The last one closes both panels.
  EXPECT_FALSE(gift.gameObject()->activeSelf());
}

TEST_F(FreeGift, AGiftWithTwoRewardsAddsThemByKindOnTheCongratulation) {
  LoadMenu();
  // Set up before the panel first wakes, as the scene would.
  auto* c = UIMainMenuController::instance->panelFreeGift.get()->GetComponent<FreeGiftController>();
  ASSERT_NE(c, nullptr);
  struct Offer {
    int videos;
    InitFreeGift::TypeItem type;
    int total1;
    InitFreeGift::TypeItem type1;
    int total2;
    const char* title;
  };
  using T = InitFreeGift::TypeItem;
  const Offer offers[] = {{1, T::coin, 100, T::coin, 50, "x100"}, {2, T::mush, 2, T::flower, 1, "x1"},
                          {3, T::mush, 3, T::none, 0, "x3"},      {4, T::flower, 4, T::coin, 40, "x40"},
                          {5, T::none, 0, T::mush, 5, "x5"},      {6, T::coin, 60, T::mush, 1, "x60"}};
  // Replaces the whole ladder, keeping one more video per step so that the gifts are still
  // completed one at a time.
  for (int id = 0; id < 6; ++id) {
    InitFreeGift& g = Gift(*c, id);
    const Offer& o = offers[id];
    g.totalWatch = o.videos;
    g.type = o.type;
    g.total1 = o.total1;
    g.type1 = o.type1;
    g.total2 = o.total2;
  }
  FreeGiftController& gift = OpenPanel();
  // In these rows a coin reward in the first place gives the title its amount. Otherwise the
  // second reward does, if there is one: "x1" for 2 mushrooms and 1 flower, but "x3" when the
  // second is none.
  for (int id = 0; id < 6; ++id) EXPECT_EQ(Gift(gift, id).txtTitle.get()->text, offers[id].title) << id;
  const int coins = GameData::GetCoin();
  Watch();
  // Two rewards of the same kind are added into one tile, 100 + 50 = 150. The next gift mixes
  // kinds and keeps a tile for each.
  EXPECT_EQ(Tiles(gift), std::vector<std::string>{"coin 150"});
  EXPECT_EQ(GameData::GetCoin() - coins, 150);
  ASSERT_TRUE(w.Tap("BtnClosePanelCongratulation"));
  Watch();
  EXPECT_EQ(Tiles(gift), (std::vector<std::string>{"mushroom 2", "fire_flower 1"}));
}

TEST_F(FreeGift, ACongratulationPanelNotWiredToItIsFoundByItsParts) {
  LoadMenu();
  auto* c = UIMainMenuController::instance->panelFreeGift.get()->GetComponent<FreeGiftController>();
  // Cleared before the panel first wakes, so the controller has to look for both parts itself.
  c->content = nullptr;
  c->btnCollect = nullptr;
  FreeGiftController& gift = OpenPanel();
  // The full ladder is needed because only the collect after the sixth video also closes the free
  // gift.
  for (int v = 0; v < 6; ++v) {
    Watch();
    if (v < 5) { ASSERT_TRUE(w.Tap("BtnClosePanelCongratulation")); }
  }
  ASSERT_NE(gift.content.get(), nullptr);
  EXPECT_EQ(gift.content.get()->gameObject()->name, "ContentCongra");
  EXPECT_EQ(Tiles(gift), (std::vector<std::string>{"mushroom 2", "fire_flower 2"}));
  ASSERT_TRUE(w.Tap("BtnClosePanelCongratulation"));
  // Shows that the collect button was found as well as the tiles' parent, since its tap reached
  // the controller.
  EXPECT_FALSE(gift.gameObject()->activeSelf());
}

TEST_F(FreeGift, TheCountsOutliveARestartAndStartAgainOnANewDay) {
  // A pointer, because each restart below gives a different controller.
  FreeGiftController* gift = &Open();
  Watch();
  ASSERT_TRUE(w.Tap("BtnClosePanelCongratulation"));
  Watch();
  const int coins = GameData::GetCoin();

  // A restart on the same day: the ladder is where it was.
  gift = &Open();
  // Counts the videos of this visit and starts at zero after a restart. The saved count on the
  // next line decides where the ladder stands.
  EXPECT_EQ(gift->countWatch, 0);
  EXPECT_EQ(GameData::GetFreeGiftReceiveOut(), 2);
  EXPECT_TRUE(Gift(*gift, 0).imgRecived.get()->activeSelf());
  EXPECT_TRUE(Gift(*gift, 1).imgRecived.get()->activeSelf());
  EXPECT_FALSE(Gift(*gift, 2).imgRecived.get()->activeSelf());
  // Videos count towards all unfinished gifts, so the two watched before the restart already serve
  // the third.
  EXPECT_EQ(Gift(*gift, 2).txtCurrentWatch.get()->text, "2/3");
  EXPECT_TRUE(Gift(*gift, 2).imgIndexWatch.get()->activeSelf());
  EXPECT_FALSE(Gift(*gift, 0).imgIndexWatch.get()->activeSelf());
  Watch();  // pays the third gift only
  EXPECT_EQ(GameData::GetCoin() - coins, 200);
  EXPECT_EQ(Tiles(*gift), std::vector<std::string>{"coin 200"});
  // A finished gift stops at its own number: three videos have been watched, and the first still
  // reads "1/1".
  EXPECT_EQ(Gift(*gift, 0).txtCurrentWatch.get()->text, "1/1");

  // A new day clears the flag at start-up: the ladder starts again.
  GameData::SetIsFreeGiftCheckTime(false);
  gift = &Open();
  // Opening sets the flag again. Left unset, the next opening on the same day would wipe the
  // ladder once more.
  EXPECT_TRUE(GameData::GetIsFreeGiftCheckTime());
  EXPECT_EQ(GameData::GetFreeGiftReceiveOut(), 0);
  for (int id = 0; id < freegift::LADDER_SIZE; ++id) {
    EXPECT_EQ(GameData::GetFreeGiftWatchAdsCount(id), 0) << id;
    EXPECT_FALSE(Gift(*gift, id).imgRecived.get()->activeSelf()) << id;
    EXPECT_EQ(Gift(*gift, id).imgIndexWatch.get()->activeSelf(), id == 0) << id;
  }
  EXPECT_EQ(Gift(*gift, 2).txtCurrentWatch.get()->text, "0/3");
}

TEST_F(FreeGift, AFullCycleOpensAgainWhenTheCycleEndsOpenOrClosed) {
  for (bool open : {true, false}) {
    SCOPED_TRACE(open ? "the panel open at the cycle's end" : "the panel closed at the cycle's end");
    // 20 s before the end of a cycle.
    GameData::SetFirstOpenTime(w.deviceClock->Now().AddHours(-6).AddSeconds(20));
    // Clears what the previous round left behind, so both rounds start at the bottom of the
    // ladder.
    GameData::SetIsFreeGiftCheckTime(false);
    FreeGiftController* gift = &Open();
    // Six videos take little more than a second in all, well within the 20 seconds left in the
    // cycle.
    for (int v = 0; v < 6; ++v) {
      Watch();
      if (v < 5) { ASSERT_TRUE(w.Tap("BtnClosePanelCongratulation")); }
    }
    ASSERT_FALSE(Usable(*gift));
    ASSERT_TRUE(w.Tap("BtnClosePanelCongratulation"));  // the last collect also closes the free gift
    if (open) {
      ASSERT_TRUE(w.Tap("BtnFreeGift"));
      // Passes the end of the cycle with the panel open, so the running countdown must restart the
      // ladder.
      w.StepSeconds(25);
    } else {
      // The clocks jump without a frame being stepped, so it is the opening that has to notice
      // that a cycle has ended.
      w.deviceClock->Advance(TimeSpan::FromSeconds(25));
      w.tamperClock->Advance(TimeSpan::FromSeconds(25));
      ASSERT_TRUE(w.Tap("BtnFreeGift"));
    }
    EXPECT_EQ(GameData::GetFreeGiftReceiveOut(), 0);
    // No availability callback was sent: the new cycle by itself makes the button usable.
    EXPECT_TRUE(Usable(*gift));
    EXPECT_EQ(Gift(*gift, 0).txtCurrentWatch.get()->text, "0/1");
    EXPECT_FALSE(Gift(*gift, 0).imgRecived.get()->activeSelf());
    const int coins = GameData::GetCoin();
    Watch();
    EXPECT_EQ(GameData::GetCoin() - coins, 100);
    EXPECT_EQ(Tiles(*gift), std::vector<std::string>{"coin 100"});
    ASSERT_TRUE(w.Tap("BtnClosePanelCongratulation"));
    ASSERT_TRUE(w.Tap("BtnClosePanelFreeGift"));
  }
}

TEST_F(FreeGift, WithoutAVideoNothingIsCountedAndTheButtonComesBackWithOne) {
  FreeGiftController& gift = Open();
  Text* result = gift.txtResult.get();
  EXPECT_FALSE(result->gameObject()->activeSelf());

  // None loaded: refused, greyed, logged without a video.
  w.services.ads->rewardedAvailable = false;
  ASSERT_TRUE(w.Tap("BtnWatchFreeGift"));
  EXPECT_TRUE(result->gameObject()->activeSelf());
  EXPECT_EQ(result->text, "Video is not available. Please try again");
  EXPECT_FALSE(Usable(gift));
  EXPECT_EQ(gift.btnWatch.get()->GetComponent<Image>()->color, Color::FromBytes(120, 104, 104));
  // Unlike the daily reward, a refused request is logged here, marked as having no video.
  EXPECT_EQ(Logged("watch_rewarded_ads"), std::vector<std::string>{"has_video=False scenarios=free_gift"});
  w.services.ads->DeliverRewardedAvailability(true);
  w.StepFrame();
  EXPECT_TRUE(Usable(gift));

  // A video closed without its reward counts nothing; the countdown runs on.
  ASSERT_TRUE(w.Tap("BtnWatchFreeGift"));
  w.services.ads->DeliverRewardedClosed();
  // Time for a payment to arrive if one had been started by mistake.
  w.StepSeconds(1);
  EXPECT_FALSE(gift.showVideo);
  EXPECT_EQ(GameData::GetFreeGiftReceiveOut(), 0);
  EXPECT_FALSE(UIMainMenuController::instance->panelShowCongra.get()->activeSelf());

  // A video that fails to show: the message, and the countdown is not left held.
  ASSERT_TRUE(w.Tap("BtnWatchFreeGift"));
  // No close callback follows a failed show, so this callback alone must release the countdown.
  w.services.ads->DeliverRewardedShowFailed();
  w.StepFrame();
  EXPECT_FALSE(gift.showVideo);
  EXPECT_TRUE(result->gameObject()->activeSelf());
  const std::string before = gift.timerLabel.get()->text;
  w.StepSeconds(2.05f);
  // The label is compared after more than two seconds. If it had not changed, the countdown would
  // still be held.
  EXPECT_NE(gift.timerLabel.get()->text, before);
  EXPECT_EQ(GameData::GetFreeGiftReceiveOut(), 0);

  // Closing hides the message.
  ASSERT_TRUE(w.Tap("BtnClosePanelFreeGift"));
  EXPECT_FALSE(result->gameObject()->activeSelf());
  // Closing an unfinished ladder sets the same value that completing it does. While the panel was
  // open and unfinished, it was 0.
  EXPECT_EQ(GameDataController::Instance->GetCanShowPopupFreeGift(), 1);
}

TEST_F(FreeGift, TheShopsGiftButtonOpensItOverTheShop) {
  Open();
  ASSERT_TRUE(w.Tap("BtnClosePanelFreeGift"));
  ASSERT_TRUE(w.Tap("BtnShop"));
  ASSERT_TRUE(w.Tap("BtnTabGold"));
  ASSERT_TRUE(w.Tap("BtnGift"));
  GameObject* panel = UIMainMenuController::instance->panelFreeGift.get();
  EXPECT_TRUE(panel->activeInHierarchy());
  // On top: its buttons take the taps.
  Watch();
  EXPECT_EQ(GameData::GetFreeGiftReceiveOut(), 1);
  ASSERT_TRUE(w.Tap("BtnClosePanelCongratulation"));
  ASSERT_TRUE(w.Tap("BtnClosePanelFreeGift"));
  EXPECT_FALSE(panel->activeSelf());
  // Closing the free gift uncovers the shop and does not close it.
  EXPECT_NE(GameObject::Find("ShopPanel"), nullptr);
}

TEST_F(FreeGift, OnTheMapTheShopsGiftButtonOpensItToo) {
  // The menu is loaded first because that is where the ad service is made. It then survives the
  // move to the map.
  LoadMenu();
  SceneManager::LoadScene("mapMenu");
  w.StepFrames(2);
  if (GameObject* daily = GameObject::Find("PanelDaily")) daily->SetActive(false);  // a new day opens it first
  ASSERT_TRUE(w.Tap("BtnShop"));
  ASSERT_TRUE(w.Tap("BtnTabGold"));
  ASSERT_TRUE(w.Tap("BtnGift"));
  ASSERT_NE(FreeGiftController::instance, nullptr);
  const int coins = GameData::GetCoin();
  Watch();
  EXPECT_EQ(GameData::GetCoin() - coins, 100);
  EXPECT_EQ(Tiles(*FreeGiftController::instance), std::vector<std::string>{"coin 100"});
  ASSERT_TRUE(w.Tap("BtnClosePanelCongratulation"));
  ASSERT_TRUE(w.Tap("BtnClosePanelFreeGift"));
  // The tap lands only if nothing is left lying over the shop.
  EXPECT_TRUE(w.Tap("BtnCloseShop"));
}

TEST(CheckTimeAction, DifferencesKeepTheirSignAndDropTheRest) {
  struct Case {
    double seconds;
    // Totals, not the parts of a clock reading: 1 day, 2 hours, 3 minutes and 4 seconds are 26
    // hours or 1563 minutes.
    int64_t wholeSeconds, hours, minutes;
  };
  const Case cases[] = {
      {0, 0, 0, 0},
      {59.9, 59, 0, 0},
      {86400 + 2 * 3600 + 3 * 60 + 4, 93784, 26, 1563},
      {-90, -90, 0, -1},
      {-(3 * 86400 + 3600), -3 * 86400 - 3600, -73, -73 * 60},
  };
  const DateTime old = DateTime(2026, 1, 15, 12, 0, 0);
  for (const Case& c : cases) {
    const DateTime later = old.AddSeconds(c.seconds);
    // The result is the second time minus the first, cut towards zero: 59.9 seconds give 59, and
    // -90 seconds give -1 minute, not -2.
    EXPECT_EQ(CheckTimeAction::CaculateTime(old, later), c.wholeSeconds) << c.seconds;
    EXPECT_EQ(CheckTimeAction::CaculateHour(old, later), c.hours) << c.seconds;
    EXPECT_EQ(CheckTimeAction::CaculateMinute(old, later), c.minutes) << c.seconds;
  }
}

}  // namespace
