// Where the ad banner is up: on the level map (down while its shop is open)
// and on the level's pause, game-over and level-complete panels (down again
// while the in-level shop is open); never in play.
#include <gtest/gtest.h>

#include <string>

#include "art/GameContent.h"
#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "frontend/MapScroll.h"
#include "sdk/FakeAds.h"
#include "services/IronsourceController.h"
#include "tests/core/level_test_world.h"

using namespace engine;

namespace {

// Activates and deactivates the map's shop and a level's panels, then checks
// IronsourceController's showBannerCount against what the fake ad SDK was asked to do. The count
// is a balance: the map and the pause, game-over and level-complete panels add one while up, a
// shop takes one off, and the banner is visible only while the sum is above zero. Each test adds
// the controller by hand and steps a frame before loading a scene or level.
IronsourceController* AddAdController() {
  GameObject* g = GameObject::Create("IronsourceController");
  return g->AddComponent<IronsourceController>();
}

TEST(BannerOnTheMap, UpOnTheMapDownInItsShopAndGoneWithTheMap) {
  engine::testing::TestWorld w;
  RegisterGameContent({.pixels = false, .samples = false});
  GameData::mapScrollIndex = 0;
  IronsourceController* ads = AddAdController();
  w.StepFrame();
  ASSERT_EQ(ads->showBannerCount, 0);

  SceneManager::LoadScene("mapMenu");
  w.StepFrames(2);
  // The controller has to survive the scene load as the current instance; if another took its
  // place, the counts read through ads would be stale.
  ASSERT_EQ(IronsourceController::instance_, ads);
  EXPECT_EQ(ads->showBannerCount, 1);
  EXPECT_EQ(w.services.ads->bannerLoads, 1);

  MapScroll* map = FindObjectOfType<MapScroll>();
  ASSERT_NE(map, nullptr);
  map->CallShowShop();
  EXPECT_EQ(ads->showBannerCount, 0);
  EXPECT_FALSE(w.services.ads->bannerVisible);
  map->gShopCanvas.get()->SetActive(false);
  EXPECT_EQ(ads->showBannerCount, 1);
  EXPECT_TRUE(w.services.ads->bannerVisible);

  SceneManager::LoadScene("mainMenu");
  w.StepFrames(2);
  EXPECT_EQ(ads->showBannerCount, 0);
  EXPECT_FALSE(w.services.ads->bannerVisible);
  // Puts the default content options back, since this test registered the content without pixels
  // and samples.
  RegisterGameContent({});
}

struct PanelCase {
  const char* name;
  // A pointer to member lets the constant table name a panel before any GameController exists; the
  // test binds it to the running level's controller.
  engine::Ref<engine::GameObject> GameController::*panel;
  int whileOpen;  // the banner count while the panel is open
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class BannerInTheLevel : public level_testing::LevelTest, public ::testing::WithParamInterface<PanelCase> {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    ads = AddAdController();
    w->StepFrame();
  }
  IronsourceController* ads = nullptr;
};

TEST_P(BannerInTheLevel, FollowsThePanel) {
  const PanelCase& c = GetParam();
  GameController& gc = StartLevel(2);
  PassBanner();
  EXPECT_EQ(ads->showBannerCount, 0);  // nothing in play
  GameObject* panel = (gc.*c.panel).get();
  ASSERT_NE(panel, nullptr);
  sdk::FakeAds& fake = *w->services.ads;
  // Loads and displays are summed because a request to show the banner may reach the SDK as either
  // one; opening a panel must cause exactly one.
  auto asksUp = [&fake] { return fake.bannerLoads + fake.bannerDisplays; };
  const int up = asksUp(), down = fake.bannerHides;
  panel->SetActive(true);
  EXPECT_EQ(ads->showBannerCount, c.whileOpen);
  EXPECT_EQ(asksUp() - up, c.whileOpen > 0 ? 1 : 0);
  EXPECT_EQ(fake.bannerHides - down, c.whileOpen > 0 ? 0 : 1);
  panel->SetActive(false);
  EXPECT_EQ(ads->showBannerCount, 0);
  EXPECT_FALSE(fake.bannerVisible);
}

// The shop opened alone takes the count from 0 to -1, which must cause one hide and no request to
// show.
const PanelCase PANELS[] = {
    {"Pause", &GameController::panelPause, 1},
    {"GameOver", &GameController::panelGameOver, 1},
    {"LevelComplete", &GameController::panelComplete, 1},
    {"Shop", &GameController::gShopPanel, -1},
};

INSTANTIATE_TEST_SUITE_P(Table, BannerInTheLevel, ::testing::ValuesIn(PANELS),
                         [](const ::testing::TestParamInfo<PanelCase>& i) { return std::string(i.param.name); });

// Shares the parameterized fixture but has no parameter, so neither this test nor SetUp may call
// GetParam.
TEST_F(BannerInTheLevel, TheShopOverThePausePanelTakesTheBannerDownUntilItCloses) {
  GameController& gc = StartLevel(2);
  PassBanner();
  gc.CallPauseEvent();
  EXPECT_EQ(ads->showBannerCount, 1);
  gc.gShopPanel.get()->SetActive(true);
  EXPECT_EQ(ads->showBannerCount, 0);
  EXPECT_FALSE(w->services.ads->bannerVisible);
  gc.CloseShopPanel();
  EXPECT_EQ(ads->showBannerCount, 1);
  EXPECT_TRUE(w->services.ads->bannerVisible);
}

}  // namespace
