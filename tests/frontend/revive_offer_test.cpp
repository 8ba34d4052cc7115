// The revive offer after a death: by video, by coins, too few coins (the shop
// opens and the countdown waits), declined, or run out; every way ends in one
// level end, and a revive reloads the level once.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frontend/AchievementController.h"
#include "frontend/UIGameController.h"
#include "sdk/FakeAds.h"
#include "services/IronsourceController.h"
#include "tests/core/level_test_world.h"

using namespace engine;
using level_testing::LevelTest;

namespace {

enum class Way { Video, Coins, CoinsShort, Decline, RunOut };

struct ReviveCase {
  const char* name;
  Way way;
  bool revived;
};

class ReviveOffer : public LevelTest, public ::testing::WithParamInterface<ReviveCase> {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    GameObject* adsObj = GameObject::Create("IronsourceController");
    ads = adsObj->AddComponent<IronsourceController>();
    w->StepFrame();
  }
  IronsourceController* ads = nullptr;
};

TEST_P(ReviveOffer, EndsInOneLevelEnd) {
  const ReviveCase& c = GetParam();
  GameController& gc = StartLevel(3);
  PassBanner();
  UIGameController* hud = gc.ui.get();
  ASSERT_NE(hud, nullptr);
  const int price = UIGameController::RevivePrice();
  GameData::AddCoin(c.way == Way::Coins ? price : price - 1);
  PlayerDie::Instance->Die();
  w->StepSeconds(1.2f);
  ASSERT_TRUE(hud->revivePanelOpen());
  EXPECT_EQ(hud->txtReviveCoins.get()->text, std::to_string(price));
  const int loads = Loads();
  // A revive reloads the level, which takes the HUD with it.
  const float timeRevive = hud->timeRevive;

  switch (c.way) {
    case Way::Video:
      w->services.ads->rewardedAvailable = true;
      hud->Revival();
      EXPECT_EQ(w->services.ads->rewardedShows, 1);
      // The countdown holds while the video plays.
      w->StepSeconds(timeRevive + 1);
      EXPECT_TRUE(hud->revivePanelOpen());
      w->services.ads->DeliverRewarded();
      w->services.ads->DeliverRewardedClosed();
      w->StepFrames(10);
      break;
    case Way::Coins: hud->RevivalBuyCoins(); break;
    case Way::CoinsShort:
      hud->RevivalBuyCoins();
      ASSERT_TRUE(gc.gShopPanel->activeSelf());
      EXPECT_EQ(GameData::GetCoin(), price - 1);
      w->StepSeconds(timeRevive + 2);
      EXPECT_TRUE(hud->revivePanelOpen());  // suspended behind the shop
      gc.CloseShopPanel();
      w->StepSeconds(timeRevive + 1);
      break;
    case Way::Decline:
      hud->ClosePanelRevive();
      hud->ClosePanelRevive();  // a second press closes nothing more
      break;
    case Way::RunOut: w->StepSeconds(timeRevive + 1); break;
  }
  w->StepSeconds(timeRevive + 2);  // a countdown left running would end the level a second time
  if (c.revived) {
    EXPECT_TRUE(GameData::hasUseRevival);
    EXPECT_EQ(Loads(), loads + 1);
    EXPECT_EQ(Events("level_end").size(), 0u);
  } else {
    EXPECT_FALSE(hud->revivePanelOpen());
    EXPECT_TRUE(gc.panelGameOver->activeSelf());
    EXPECT_EQ(Events("level_end").size(), 1u);
    EXPECT_EQ(Loads(), loads);
  }
  if (c.way == Way::Coins) {
    EXPECT_EQ(GameData::GetCoin(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ReviveOffer,
                         ::testing::Values(ReviveCase{"ByVideo", Way::Video, true},
                                           ReviveCase{"ByCoins", Way::Coins, true},
                                           ReviveCase{"TooFewCoinsOpensTheShop", Way::CoinsShort, false},
                                           ReviveCase{"Declined", Way::Decline, false},
                                           ReviveCase{"RunOut", Way::RunOut, false}),
                         [](const ::testing::TestParamInfo<ReviveCase>& i) { return std::string(i.param.name); });

TEST_F(LevelTest, NoOfferAfterARevive) {
  GameController& gc = StartLevel(3);
  PassBanner();
  GameData::hasUseRevival = true;
  PlayerDie::Instance->Die();
  w->StepSeconds(1.5f);
  EXPECT_FALSE(gc.ui->revivePanelOpen());
  EXPECT_TRUE(gc.panelGameOver->activeSelf());
}

}  // namespace
