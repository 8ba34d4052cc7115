// The shop: the four items for coins at the price their cards show, the
// free-gift countdown, the bullet skins (the one in use feeds the hero's
// bullet pool) and the all-bullets card, which always needs a video.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/AchievementController.h"
#include "frontend/AllBulletsPack.h"
#include "frontend/PanelShopControl.h"
#include "frontend/ShopPanel.h"
#include "frontend/ShowPriceShop.h"
#include "frontend/SkinShop.h"
#include "frontend/UIGameController.h"
#include "frontend/UiFactory.h"
#include "player/Boomerang.h"
#include "player/BulletExa.h"
#include "player/EventLog.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"
#include "sdk/FakeAds.h"
#include "sdk/FakeRemoteSettings.h"
#include "services/IronsourceController.h"
#include "services/RemoteConfigManager.h"
#include "tests/core/level_test_world.h"
#include "tests/player/event_lines.h"

using namespace engine;
using level_testing::LevelTest;

namespace {

// The progress-scaled prices differ from the base prices (200 and 300), so
// a shop that charged one and showed the other would be caught.
constexpr int MUSH_PRICE = 250, FLOWER_PRICE = 350, SHIELD_PRICE = 360 /* 300 x 1.2 */, HIDDEN_PRICE = 500;

// Sets fixed prices and collects the event log, so each test can compare coins, cards and logged
// lines with known numbers.
class Shop : public LevelTest {
 protected:
  // The base SetUp goes first because it provides the world; the prices and flags are then put
  // over whatever it leaves.
  void SetUp() override {
    LevelTest::SetUp();
    GameData::coinBuyMush = MUSH_PRICE;
    GameData::coinBuyBomb = FLOWER_PRICE;
    // These flags are static and limit what can be bought, so a value left by another test would
    // block a sale.
    GameData::buyShield = GameData::buyShowHidden = GameData::hasBuyItem = false;
    AchievementController::ClearReports();
    // The sink holds this fixture's address, so TearDown must replace it before the fixture is
    // destroyed. The frame part is cut off so that lines can be compared whole.
    EventLog::SetSink([this](const std::string& l) { lines.push_back(WithoutFrame(l)); });
    EnableEventLog(true);
  }
  // Undoes SetUp in reverse, with the base last, while the world still exists.
  void TearDown() override {
    EnableEventLog(false);
    EventLog::SetSink({});
    GameData::coinBuyMush = GameData::coinBuyBomb = 0;
    GameData::buyShield = GameData::buyShowHidden = GameData::hasBuyItem = false;
    LevelTest::TearDown();
  }
  // A shop on its own canvas, shown.
  shop::ShopParts Open() {
    GameObject* canvas = GameObject::Create("Canvas");
    ui::MakeCanvas(*canvas);
    shop::ShopParts parts = shop::BuildShopPanel(*canvas);
    parts.panel->SetActive(true);
    w->StepFrame();
    return parts;
  }
  // Called before the shop is opened, so the panel shows the remote values from the start. The
  // frames let the answer arrive and be applied.
  void SetRemote(sdk::RemoteSettingsStore::ValueMap values) {
    w->services.remoteSettings->SetAnswer(std::move(values));
    RemoteConfigManager::InitRemoteConfig();
    w->StepFrames(4);
  }
  // Videos are paid out through this service, so a test that delivers one creates it first; the
  // frame lets it start.
  IronsourceController* Ads() {
    auto* ads = GameObject::Create("IronsourceController")->AddComponent<IronsourceController>();
    w->StepFrame();
    return ads;
  }
  // Passing true also searches inactive children, so a card on a hidden tab is found. Returns null
  // when no card has the id.
  static SkinShop* Card(const shop::ShopParts& p, int id) {
    for (SkinShop* s : p.panel->GetComponentsInChildren<SkinShop>(true))
      if (s->id == id) return s;
    return nullptr;
  }
  // Compares the whole line, so a wrong name or price in the log does not match.
  bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
  std::vector<std::string> lines;
};

// One purchase attempt. The offset puts the coins one below, exactly at or one above the price,
// where a wrong comparison would show.
struct BuyCase {
  const char* item;  // BuyItem's name
  const char* logged;
  // The id of the card that must show the same price: 5 mushroom, 6 flower, 7 secret blocks, 8
  // shield.
  int cardId;
  int price;
  int offset;     // coins held: the price plus this
  bool fromMenu;  // the main menu listens to the shop
  bool sold;
};

TEST_F(Shop, BuyItemChargesTheShownPriceOnlyWhenTheCoinsCoverIt) {
  const BuyCase cases[] = {
      {"Mush", "mush", 5, MUSH_PRICE, -1, false, false},
      {"Mush", "mush", 5, MUSH_PRICE, 0, false, true},
      {"Mush", "mush", 5, MUSH_PRICE, 1, true, true},
      {"Flower", "flower", 6, FLOWER_PRICE, -1, true, false},
      {"Flower", "flower", 6, FLOWER_PRICE, 0, false, true},
      {"Flower", "flower", 6, FLOWER_PRICE, 1, true, true},
      // The shield needs strictly more coins than its price.
      {"Shield", "shield", 8, SHIELD_PRICE, -1, false, false},
      {"Shield", "shield", 8, SHIELD_PRICE, 0, false, false},
      {"Shield", "shield", 8, SHIELD_PRICE, 1, false, true},
      {"ShowHidden", "showhidden", 7, HIDDEN_PRICE, -1, false, false},
      {"ShowHidden", "showhidden", 7, HIDDEN_PRICE, 0, false, true},
      {"ShowHidden", "showhidden", 7, HIDDEN_PRICE, 1, false, true},
  };
  // One shop serves all the cases, so the loop resets the coins and flags each time and compares
  // item counts with values read just before the purchase.
  shop::ShopParts parts = Open();
  PanelShopControl& s = *parts.control;
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " with price " + std::to_string(c.offset) +
                 (c.fromMenu ? " from the menu" : ""));
    // AddCoin is the way to change the balance, so the present amount is taken off first. A flower
    // at offset -1 is then tried with 349 coins against 350.
    GameData::AddCoin(-GameData::GetCoin());
    GameData::AddCoin(c.price + c.offset);
    GameData::buyShield = GameData::buyShowHidden = false;
    GameData::hasBuyItem = GameData::curHaveMush = GameData::curHaveShots = false;
    const int power = GameData::GetTotalItem(false), bombs = GameData::GetTotalItem(true);
    const int quests = AchievementController::Count(TypeQuest::buy_item);
    lines.clear();
    int menuHeard = 0;
    // A listener on this event is how the shop learns that the main menu opened it; without one
    // the items are not carried into the next level.
    const int menu = c.fromMenu ? PanelShopControl::evBuyCoinMenu.AddListener([&](int) { ++menuHeard; }) : 0;

    // The card shows the price the button charges.
    for (ShowPriceShop* card : parts.panel->GetComponentsInChildren<ShowPriceShop>(true))
      if (card->id == c.cardId) { EXPECT_EQ(card->txtCoins.get()->text, std::to_string(c.price)); }

    s.BuyItem(c.item);
    PanelShopControl::evBuyCoinMenu.RemoveListener(menu);

    const std::string item = c.item;
    // A sale leaves just the offset: 351 coins less 350 leave 1. A refusal leaves the whole
    // amount.
    EXPECT_EQ(GameData::GetCoin(), c.sold ? c.offset : c.price + c.offset);
    // The condition adds as 0 or 1, so one line covers both the sold and the refused case.
    EXPECT_EQ(GameData::GetTotalItem(false), power + (c.sold && item == "Mush"));
    EXPECT_EQ(GameData::GetTotalItem(true), bombs + (c.sold && item == "Flower"));
    EXPECT_EQ(GameData::buyShield, c.sold && item == "Shield");
    EXPECT_EQ(GameData::buyShowHidden, c.sold && item == "ShowHidden");
    EXPECT_EQ(s.txtResult.get()->text, c.sold ? "Buy Success" : "Not Enough Coins");
    EXPECT_EQ(AchievementController::Count(TypeQuest::buy_item), quests + (c.sold ? 1 : 0));
    EXPECT_EQ(Logged("event buy " + std::string(c.logged) + " " + std::to_string(c.price)), c.sold);
    // Bought from the main menu, the items go into the next level.
    const bool carried = c.sold && c.fromMenu && (item == "Mush" || item == "Flower");
    EXPECT_EQ(GameData::hasBuyItem, carried);
    EXPECT_EQ(GameData::curHaveMush, carried);
    // A flower also brings the mushroom along, so it sets both flags; a mushroom sets only
    // curHaveMush.
    EXPECT_EQ(GameData::curHaveShots, carried && item == "Flower");
    if (c.fromMenu) { EXPECT_EQ(menuHeard, c.sold ? 1 : 0); }
  }
}

TEST_F(Shop, TheShieldAndTheSecretBlocksSellOncePerLevel) {
  shop::ShopParts parts = Open();
  PanelShopControl& s = *parts.control;
  // Enough for several purchases, so a refusal here comes from the limit per level and not from
  // the coins.
  GameData::AddCoin(5000);
  s.BuyItem("ShowHidden");
  s.BuyItem("ShowHidden");
  EXPECT_EQ(s.txtResult.get()->text, "You can't buy this item");
  s.BuyItem("Shield");
  EXPECT_FALSE(s.btnBuyCoinsShield.get()->interactable());
  EXPECT_FALSE(s.btnWatchAdsShield.get()->interactable());
  s.BuyItem("Shield");
  s.BuyItem("Nothing");
  // 5000 - 500 - 360 = 4140: each item was charged once, and the unknown name "Nothing" cost
  // nothing.
  EXPECT_EQ(GameData::GetCoin(), 5000 - HIDDEN_PRICE - SHIELD_PRICE);
  // The next level's shop sells them again.
  GameData::buyShield = false;
  // The buttons read the flag when the panel is enabled, so it has to be hidden and shown again.
  parts.panel->SetActive(false);
  parts.panel->SetActive(true);
  EXPECT_TRUE(s.btnBuyCoinsShield.get()->interactable());
}

TEST_F(Shop, ItemCardsCountTheirVideosAndGrantAtTheTotal) {
  Ads();
  shop::ShopParts parts = Open();
  // Throws when the card is missing, because ASSERT cannot be used in a lambda that returns a
  // value.
  auto card = [&](int id) -> ShowPriceShop& {
    for (ShowPriceShop* c : parts.panel->GetComponentsInChildren<ShowPriceShop>(true))
      if (c->id == id) return *c;
    throw std::runtime_error("no card " + std::to_string(id));
  };
  // Plays one whole video: reward first, then close, then a short wait because the service pays a
  // moment after the close. Returns the card's label for comparison.
  auto watch = [&](ShowPriceShop& c) {
    c.BuyItemWatchAds();
    w->services.ads->DeliverRewarded();
    w->services.ads->DeliverRewardedClosed();
    w->StepSeconds(0.2f);
    return c.txtWatch.get()->text;
  };

  // No video: the card's cover and the shop's notice, nothing counted.
  ShowPriceShop& bomb = card(6);
  bomb.BuyItemWatchAds();
  EXPECT_TRUE(bomb.watchFail.get()->activeSelf());
  EXPECT_TRUE(parts.control->notLoadVideo.get()->activeSelf());
  EXPECT_EQ(GameData::GetItemWatchAdsCount(6), 0);

  w->services.ads->rewardedAvailable = true;
  EXPECT_EQ(bomb.txtWatch.get()->text, "0/3");
  EXPECT_EQ(watch(bomb), "1/3");
  EXPECT_EQ(watch(bomb), "2/3");
  // Two of three videos grant nothing yet.
  EXPECT_EQ(GameData::GetTotalItem(true), 0);
  EXPECT_EQ(watch(bomb), "0/3");  // granted, and the count starts again
  EXPECT_EQ(GameData::GetTotalItem(true), 1);
  EXPECT_TRUE(GameData::hasBuyItem);

  ShowPriceShop& mush = card(5);
  // One video is enough for the mushroom, so the card offers it as free instead of showing a
  // count.
  EXPECT_EQ(mush.txtWatch.get()->text, "GET FREE");
  EXPECT_EQ(watch(mush), "GET FREE");
  EXPECT_EQ(GameData::GetTotalItem(false), 1);

  ShowPriceShop& shield = card(8);
  watch(shield);
  EXPECT_FALSE(GameData::buyShield);
  watch(shield);
  EXPECT_TRUE(GameData::buyShield);
  EXPECT_FALSE(parts.control->btnBuyCoinsShield.get()->interactable());
  // The shield needs two videos. Its count stays at 2 after the grant, while the bomb's went back
  // to 0.
  EXPECT_EQ(GameData::GetItemWatchAdsCount(8), 2);  // never reset
  EXPECT_EQ(parts.control->txtResult.get()->text, "Buy Success");
}

TEST_F(Shop, TheCountDownShowsWholeSecondsAndRestartsAtTheRemoteHours) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Fractions are cut, not rounded: 59.5 shows 59, and 86399.999 does not become 24 hours.
  // Negative time shows as zero.
  const Case cases[] = {{0, "00:00:00"},     {0.6, "00:00:00"},       {59.5, "00:00:59"}, {3599.9, "00:59:59"},
                        {64800, "18:00:00"}, {86399.999, "23:59:59"}, {-3, "00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(PanelShopControl::FormatCountDown(c.seconds), c.text) << c.seconds;

  SetRemote({{"free_gift_timer_duration_hours", int64_t{24}}});
  ASSERT_EQ(PanelShopControl::GiftCycleSeconds(), 24 * 3600);
  const DateTime now = w->deviceClock->Now();
  // 30 hours since the first opening are one full 24-hour cycle and 6 hours, which leaves 18.
  GameData::SetFirstOpenTime(now.AddHours(-30));
  shop::ShopParts parts = Open();
  EXPECT_EQ(parts.control->txtCountDown.get()->text, "18:00:00");

  // One second before the cycle ends (with a fraction, which never shows).
  parts.panel->SetActive(false);
  // 0.6 s of the second cycle remain. The panel shows 1 and not the 0 that FormatCountDown gives
  // for 0.6, so the fraction is dealt with before formatting.
  GameData::SetFirstOpenTime(now.AddHours(-48).AddSeconds(0.6));
  parts.panel->SetActive(true);
  EXPECT_EQ(parts.control->txtCountDown.get()->text, "00:00:01");
  Time::timeScale = 0;  // the countdown runs in real time
  // The countdown passes from 1 to zero and restarts at the full 24 hours, although game time
  // stands still.
  w->StepSeconds(2.1f);
  EXPECT_EQ(parts.control->txtCountDown.get()->text, "24:00:00");
  w->StepSeconds(1);
  EXPECT_EQ(parts.control->txtCountDown.get()->text, "23:59:59");
  // The time scale is global, so it is put back for the tests that follow.
  Time::timeScale = 1;
}

TEST_F(Shop, SkinsSellForCoinsOrVideosAndOnlyOwnedOnesGoInUse) {
  IronsourceController* ads = Ads();
  shop::ShopParts parts = Open();
  PanelShopControl& s = *parts.control;
  // The skin cards are on the bundle tab, which has to be opened first.
  parts.panel->GetComponent<UIShopController>()->ShowPanelBundle();
  SkinShop* twin = Card(parts, 1);
  SkinShop* boomerang = Card(parts, 2);
  ASSERT_TRUE(twin && boomerang);

  // One coin short; the single coin added below makes the same purchase succeed and leaves
  // nothing.
  GameData::AddCoin(twin->coins - 1);
  s.BuySkinCoins(twin);
  EXPECT_FALSE(twin->Owned());
  s.SetSkin(twin);  // not owned: stays on the fireball
  EXPECT_EQ(GameData::GetSkinPlayer(), 0);
  GameData::AddCoin(1);
  s.BuySkinCoins(twin);
  EXPECT_TRUE(twin->Owned());
  EXPECT_EQ(GameData::GetCoin(), 0);
  // The log names a skin by its id, "skin1" for the card with id 1.
  EXPECT_TRUE(Logged("event buy skin1 " + std::to_string(twin->coins)));
  EXPECT_FALSE(twin->btnCoins.get()->activeSelf());
  EXPECT_TRUE(twin->btnUse.get()->activeSelf());
  EXPECT_EQ(GameData::GetSkinPlayer(), 0);  // buying does not put it in use

  // Videos count toward the boomerang, one each, up to its total.
  w->services.ads->rewardedAvailable = true;
  for (int i = 0; i < boomerang->totalWatch; ++i) {
    // Checked before each video, so ownership that came too early would fail here.
    EXPECT_FALSE(boomerang->Owned());
    s.BuySkinReward(boomerang);
    w->services.ads->DeliverRewarded();
    w->services.ads->DeliverRewardedClosed();
    w->StepSeconds(0.2f);
  }
  EXPECT_TRUE(boomerang->Owned());
  // A skin's label stays at the full count once it is owned, unlike an item card that starts
  // again.
  EXPECT_EQ(boomerang->txtWatch.get()->text,
            std::to_string(boomerang->totalWatch) + "/" + std::to_string(boomerang->totalWatch));
  (void)ads;

  s.SetSkin(boomerang);
  EXPECT_EQ(GameData::GetSkinPlayer(), 2);
  EXPECT_TRUE(boomerang->btnUsing.get()->activeSelf());
  EXPECT_FALSE(boomerang->btnUse.get()->activeSelf());
  EXPECT_TRUE(twin->btnUse.get()->activeSelf());
  // Only one skin is in use at a time: choosing the boomerang takes the mark off the fireball,
  // card 0.
  EXPECT_FALSE(Card(parts, 0)->btnUsing.get()->activeSelf());
}

TEST_F(Shop, TheAllBulletsCardNeedsAtLeastOneVideoWhateverTheRemoteSays) {
  for (int64_t remote : {int64_t{0}, int64_t{2}}) {
    SCOPED_TRACE("total_ads_buy_all_bullets = " + std::to_string(remote));
    SetUp();
    Ads();
    SetRemote({{"total_ads_buy_all_bullets", remote}});
    shop::ShopParts parts = Open();
    SkinShop* all = parts.allBulletsCard;
    ASSERT_NE(all, nullptr);
    parts.panel->GetComponent<UIShopController>()->ShowPanelBundle();
    // A remote 0 would make the card free without any video, so it is raised to 1; a remote 2 is
    // taken as it is.
    const int needed = std::max<int>(1, int(remote));
    EXPECT_EQ(all->totalWatch, needed);

    // No video loaded: nothing is granted, on the card or in the offer popup.
    w->services.ads->rewardedAvailable = false;
    parts.control->BuySkinReward(all);
    // The popup goes on the panel's parent, the canvas, and is tied to the same card, so both ways
    // of watching lead to one purchase.
    AllBulletsPack* pack = shop::BuildAllBulletsPack(*parts.panel->transform()->parent()->gameObject(), all);
    pack->gameObject()->SetActive(true);
    pack->WatchRewardedVideo();
    w->StepFrames(2);
    EXPECT_FALSE(all->Owned());
    EXPECT_FALSE(GameData::OwnAllBullets());
    // With no video to show, the offer's button is locked rather than left to fail again.
    EXPECT_FALSE(pack->btnBuyRewardedVideo.get()->interactable());

    w->services.ads->rewardedAvailable = true;
    for (int i = 0; i < needed; ++i) {
      parts.control->BuySkinReward(all);
      w->services.ads->DeliverRewarded();
      w->services.ads->DeliverRewardedClosed();
      w->StepSeconds(0.2f);  // the ad service pays a moment after the close
    }
    EXPECT_TRUE(all->Owned());
    EXPECT_TRUE(GameData::OwnAllBullets());
    // One purchase unlocks all four bullet skins, so each card must offer its use button.
    for (int id = 1; id <= 4; ++id) EXPECT_TRUE(Card(parts, id)->btnUse.get()->activeSelf()) << id;
    TearDown();
  }
}

TEST_F(Shop, TheSkinInUseBuildsTheHerosBulletPoolInALevel) {
  // Both skins are marked as owned first, since a skin that is not owned cannot be put in use.
  GameData::SetSkin(1, 1);
  GameData::SetSkin(2, 1);
  GameController& gc = StartLevel(3);
  PassBanner();
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  ASSERT_NE(hero, nullptr);
  gc.CallShowShop("pause");
  w->StepFrame();
  PanelShopControl* s = gc.gShopPanel->GetComponent<PanelShopControl>();
  ASSERT_NE(s, nullptr);
  // Collects the bullets that exist now; entries that no longer point to an object are skipped. It
  // is called anew after each change of skin.
  auto pool = [&] {
    std::vector<GameObject*> out;
    for (auto& r : hero->pooledBullets)
      if (r.get()) out.push_back(r.get());
    return out;
  };
  for (SkinShop* card : gc.gShopPanel->GetComponentsInChildren<SkinShop>(true)) {
    if (card->id == 2) s->SetSkin(card);
  }
  // An empty pool would let the loop below pass without checking anything.
  ASSERT_FALSE(pool().empty());
  for (GameObject* b : pool()) EXPECT_NE(b->GetComponent<Boomerang>(), nullptr);
  for (SkinShop* card : gc.gShopPanel->GetComponentsInChildren<SkinShop>(true)) {
    if (card->id == 1) s->SetSkin(card);
  }
  // Going back to skin 1 must replace the boomerangs already in the pool, not just affect later
  // bullets.
  for (GameObject* b : pool()) EXPECT_NE(b->GetComponent<BulletExa>(), nullptr);

  // Closing the shop lets the level run again.
  ASSERT_TRUE(w->Tap("BtnCloseShop"));
  EXPECT_FALSE(gc.gShopPanel->activeSelf());
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(gc.gameState, GameController::RUNNING);
}

TEST_F(Shop, OpenedFromThePauseMenuTheShopClosesBackIntoIt) {
  GameController& gc = StartLevel(3);
  PassBanner();
  gc.CallPauseEvent();
  ASSERT_TRUE(w->Tap("BtnShopPause"));
  EXPECT_TRUE(gc.gShopPanel->activeSelf());
  // Names the place the shop was opened from.
  EXPECT_EQ(GameData::sceneName, "pause");
  ASSERT_TRUE(w->Tap("BtnCloseShop"));
  // The pause is kept until Resume is tapped. The test before also opens the shop with "pause",
  // but without the pause menu, and there closing sets the level running.
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_EQ(gc.gameState, GameController::PAUSE);
  EXPECT_TRUE(gc.panelPause->activeSelf());
  ASSERT_TRUE(w->Tap("BtnResume"));
  EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(Shop, TheReviveCountdownWaitsWhileTheShopIsOpenAndGoesOnAfterItsClose) {
  GameController& gc = StartLevel(3);
  PassBanner();
  UIGameController* hud = gc.ui.get();
  ASSERT_NE(hud, nullptr);
  // One coin less than the price, so buying the revive has to fail and open the shop.
  GameData::AddCoin(UIGameController::RevivePrice() - 1);
  PlayerDie::Instance->Die();
  w->StepSeconds(1.2f);
  ASSERT_TRUE(hud->revivePanelOpen());
  hud->RevivalBuyCoins();  // too few coins: the shop opens over the offer
  ASSERT_TRUE(gc.gShopPanel->activeSelf());
  // Longer than the whole countdown: if it ran on behind the shop, the offer would be gone by now.
  w->StepSeconds(hud->timeRevive + 2);
  EXPECT_TRUE(hud->revivePanelOpen());
  ASSERT_TRUE(w->Tap("BtnCloseShop"));
  // The same length again, now with the shop closed, so the countdown runs out and the level ends.
  w->StepSeconds(hud->timeRevive + 2);
  EXPECT_FALSE(hud->revivePanelOpen());
  EXPECT_TRUE(gc.panelGameOver->activeSelf());
}

TEST_F(Shop, ClosingInTheMainMenuLeavesTheTimeScaleAndNoListenerOutlivesItsScene) {
  SceneManager::LoadScene("mainMenu");
  w->StepFrames(2);
  ASSERT_TRUE(w->Tap("BtnShop"));
  // Neither 0 nor 1, so both a pause and a reset to normal speed would be noticed.
  Time::timeScale = 0.5f;
  GameData::AddCoin(MUSH_PRICE);
  ASSERT_TRUE(w->Tap("BtnBuyMush"));
  EXPECT_TRUE(GameData::curHaveMush);  // the menu listens
  ASSERT_TRUE(w->Tap("BtnCloseShop"));
  EXPECT_EQ(Time::timeScale, 0.5f);
  EXPECT_EQ(GameObject::Find("ShopPanel"), nullptr);
  EXPECT_NE(GameObject::Find("GUI"), nullptr);
  Time::timeScale = 1;
  SceneManager::LoadScene("mapMenu");
  w->StepFrames(2);
  // These events are static and outlive a scene; a listener left behind would be called on an
  // object that is already gone.
  EXPECT_EQ(PanelShopControl::evBuyCoinMenu.listenerCount(), 0u);
  EXPECT_EQ(PanelShopControl::evCloseShop.listenerCount(), 0u);
  EXPECT_EQ(PanelShopControl::evBuyCoin.listenerCount(), 0u);

  // On the map the shop mutes the map music and gives it back on closing;
  // a flower bought here only adds to the bombs.
  GameData::curHaveMush = GameData::curHaveShots = false;
  // Fetched before the shop opens, so the same source can be checked muted and restored.
  AudioSource* music = Camera::main()->gameObject()->GetComponent<AudioSource>();
  ASSERT_TRUE(w->Tap("BtnClosePanelDaily"));  // a new day opens the daily reward first
  ASSERT_TRUE(w->Tap("BtnShop"));
  EXPECT_EQ(music->volume, 0.0f);
  GameData::AddCoin(FLOWER_PRICE);
  ASSERT_TRUE(w->Tap("BtnBuyFlower"));
  // The map does not listen to the shop as the main menu does, so the flower is not carried into
  // the next level.
  EXPECT_FALSE(GameData::curHaveShots);
  ASSERT_TRUE(w->Tap("BtnCloseShop"));
  EXPECT_EQ(GameObject::Find("ShopPanel"), nullptr);
  EXPECT_EQ(music->volume, GameData::volumeSound);
}

}  // namespace
