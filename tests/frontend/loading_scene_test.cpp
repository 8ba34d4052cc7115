#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frontend/CanvasLoading.h"
#include "art/GameContent.h"
#include "core/GameData.h"
#include "frontend/LoadingScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

class LoadingSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameContent({.pixels = false, .samples = false});
    SceneManager::Register("LoaderTest", [] {
      auto* l = GameObject::Create("LoadingScene")->AddComponent<LoadingScene>();
      l->gCanvasLoading = Resources::LoadTemplate("CanvasLoading");
    });
    SceneManager::SetAsyncProgressStep(0.25f);
  }
  void TearDown() override {
    SceneManager::SetAsyncProgressStep(0.25f);
    RegisterGameContent({});  // the libraries' defaults again for later tests
  }
  engine::testing::TestWorld w;
};

}  // namespace

TEST_F(LoadingSceneTest, BootLoadsTheMainMenuBehindTheLoadingScreen) {
  GameData::oldTime = DateTime::MinValue();
  w.deviceClock->Advance(TimeSpan::FromMinutes(7));
  SceneManager::LoadScene("LoaderTest");
  w.StepFrame();
  w.StepFrame();  // Start: the load begins
  // The interstitial gate measures from the start of the load, by the device clock.
  EXPECT_EQ(GameData::oldTime.ToUniversalTime().Ticks(), w.deviceClock->UtcNow().Ticks());
  ASSERT_NE(LoadingScene::THIS, nullptr);
  ASSERT_NE(LoadingScene::THIS->loadingScreen(), nullptr);
  EXPECT_EQ(LoadingScene::THIS->loadingScreen()->transform()->GetChild(1)->gameObject()->name, "Slider");
  w.StepFrames(10);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "mainMenu");
  EXPECT_EQ(LoadingScene::THIS->loadingScreen(), nullptr);  // went with the old scene
  EXPECT_FALSE(GameData::isDebugGame);
}

TEST_F(LoadingSceneTest, ASecondCopyDestroysItselfAndTheFirstKeepsWorking) {
  SceneManager::LoadScene("LoaderTest");
  w.StepFrames(12);
  LoadingScene* first = LoadingScene::THIS;
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(SceneManager::ActiveSceneName(), "mainMenu");

  SceneManager::LoadScene("LoaderTest");  // the first scene again: a second loader wakes
  w.StepFrame();
  EXPECT_EQ(LoadingScene::THIS, first);
  EXPECT_EQ(FindObjectsOfType<LoadingScene>().size(), 1u);
  w.StepFrames(12);
  // The copy never started, so nothing loaded the main menu again.
  EXPECT_EQ(SceneManager::ActiveSceneName(), "LoaderTest");

  first->LoadSene("mainMenu");
  w.StepFrames(12);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "mainMenu");
}

TEST_F(LoadingSceneTest, AJumpToNinetyPercentActivatesWithoutShowingIt) {
  SceneManager::SetAsyncProgressStep(0.5f);  // 0, 0.5, then 0.9 in one step
  SceneManager::LoadScene("LoaderTest");
  w.StepFrame();
  w.StepFrame();
  std::vector<float> shown;
  for (int i = 0; i < 6 && SceneManager::ActiveSceneName() != "mainMenu"; ++i) {
    if (GameObject* screen = LoadingScene::THIS->loadingScreen())
      shown.push_back(screen->transform()->GetChild(1)->GetComponent<Slider>()->value());
    w.StepFrame();
  }
  EXPECT_EQ(SceneManager::ActiveSceneName(), "mainMenu");
  for (float v : shown) EXPECT_LT(v, 0.9f);
  EXPECT_FLOAT_EQ(shown.back(), 0.5f);
}

TEST_F(LoadingSceneTest, PausesWithin30SecondsBuildTheSnapshotOnce) {
  SceneManager::LoadScene("LoaderTest");
  w.StepFrame();
  GameData::SetUserLoggedInFacebook(true);
  LoadingScene* loader = LoadingScene::THIS;

  loader->OnApplicationPause(true);
  DateTime first = GameData::GetLastSaveData();
  EXPECT_EQ(first.Ticks(), w.tamperClock->UtcNow().ToLocalTime().Ticks());

  w.tamperClock->Advance(TimeSpan::FromSeconds(10));
  loader->OnApplicationPause(false);
  loader->OnApplicationPause(true);
  EXPECT_EQ(GameData::GetLastSaveData().Ticks(), first.Ticks());

  w.tamperClock->Advance(TimeSpan::FromSeconds(25));
  loader->OnApplicationPause(true);
  EXPECT_GT(GameData::GetLastSaveData().Ticks(), first.Ticks());
}

TEST_F(LoadingSceneTest, NotLoggedInBuildsNoSnapshot) {
  SceneManager::LoadScene("LoaderTest");
  w.StepFrame();
  LoadingScene::THIS->OnApplicationPause(true);
  EXPECT_EQ(GameData::GetLastSaveData().Ticks(), DateTime::MinValue().Ticks());
}

TEST(LoadingEnemyTest, WalksBackAndForthTurningAtEachEnd) {
  engine::testing::TestWorld w;
  GameObject* g = GameObject::Create("enemy");
  g->transform()->SetLocalPosition({-40, 5, 0});
  auto* e = g->AddComponent<LoadingEnemy>();
  e->posX = 40;
  w.StepFrame();  // Start, then the first step turns it toward the far point
  std::vector<float> turns;
  float lastScale = g->transform()->localScale().x;
  for (int i = 0; i < 200; ++i) {
    w.StepFrame();
    float s = g->transform()->localScale().x;
    if (s != lastScale) turns.push_back(g->transform()->localPosition().x);
    lastScale = s;
    EXPECT_GE(g->transform()->localPosition().x, -40);
    EXPECT_LE(g->transform()->localPosition().x, 40);
  }
  // 80 units at 80 units/s take a second: about three turns in 200 frames,
  // alternating between the two ends.
  ASSERT_GE(turns.size(), 2u);
  for (size_t i = 1; i < turns.size(); ++i) EXPECT_EQ(turns[i], -turns[i - 1]);
}

// The loading screen's own set-up, and its enemy walking on the canvas (a UI
// element is placed by its layout, so that is where the walk must show).
TEST_F(LoadingSceneTest, TheLoadingScreenSetsItselfUpAndItsEnemyWalksOnTheCanvas) {
  GameData::eventNoel = true;
  GameObject* screen = Instantiate(Resources::LoadTemplate("CanvasLoading"));
  ASSERT_NE(screen, nullptr);
  auto* canvasLoading = screen->GetComponent<CanvasLoading>();
  ASSERT_NE(canvasLoading, nullptr);
  canvasLoading->sptire = "ui_loading_background_test";
  Transform* enemy = screen->transform()->Find("Enemy");
  ASSERT_NE(enemy, nullptr);
  auto* rect = enemy->GetComponent<RectLayout>();
  ASSERT_NE(rect, nullptr);
  const float startX = rect->CanvasRect().x;

  w.StepFrame();
  EXPECT_FALSE(GameData::eventNoel);
  EXPECT_FALSE(canvasLoading->objHat->activeSelf());
  EXPECT_EQ(canvasLoading->imgBG->sprite, "ui_loading_background_test");

  // Walk for long enough to reach both ends: the drawn rectangle moves, and
  // the enemy turns round at each end.
  float minX = startX, maxX = startX;
  int turns = 0;
  float lastScale = enemy->localScale().x;
  for (int i = 0; i < 60 * 20; ++i) {
    w.StepFrame();
    float x = rect->CanvasRect().x;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    if (enemy->localScale().x != lastScale) ++turns;
    lastScale = enemy->localScale().x;
  }
  EXPECT_FLOAT_EQ(minX, startX);
  EXPECT_NEAR(maxX - minX, 360 - (-360), 1e-3);
  EXPECT_GE(turns, 2);
}

// A second load while one is still in progress (a double tap on the map)
// replaces it: one loading screen, one watcher, and the later scene comes.
TEST_F(LoadingSceneTest, ASecondLoadReplacesTheOneInProgress) {
  SceneManager::Register("LoaderTestOther", [] { GameObject::Create("other"); });
  SceneManager::LoadScene("LoaderTest");
  w.StepFrame();
  w.StepFrame();  // the boot's load of the main menu is under way
  LoadingScene* loader = LoadingScene::THIS;
  ASSERT_NE(loader, nullptr);
  ASSERT_NE(loader->loadingScreen(), nullptr);
  const size_t routinesBefore = World::Current().LiveRoutineCount();

  loader->LoadSene("LoaderTestOther");
  w.StepFrame();
  EXPECT_EQ(World::Current().LiveRoutineCount(), routinesBefore);
  size_t screens = 0;
  for (CanvasLoading* c : FindObjectsOfType<CanvasLoading>()) screens += c->gameObject()->IsDestroyed() ? 0 : 1;
  EXPECT_EQ(screens, 1u);

  w.StepFrames(12);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "LoaderTestOther");
  EXPECT_EQ(loader->loadingScreen(), nullptr);
  EXPECT_EQ(World::Current().LiveRoutineCount(), routinesBefore - 1);  // the watcher ended
}
