// The in-level shop and settings panels, the progress bar, and the direct
// level start.
#include "frontend/ProcessUI.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "level_test_world.h"
#include "scenes/MainPlayScene.h"
#include "player/TamsoAction.h"

using namespace engine;
using level_testing::LevelTest;

namespace {

class LevelPanelsTest : public LevelTest {};

// Opening the shop stops time and closing it starts time again. In the game-over state the panel
// stays shut and the time scale is untouched.
TEST_F(LevelPanelsTest, TheShopFreezesTheLevelUnlessTheGameIsOver) {
  struct Case {
    const char* name;
    bool gameOver;
    bool opens;
  } cases[] = {{"while playing", false, true}, {"in the game-over state", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    GameController& gc = StartLevel(3);
    PassBanner();
    // Only the state is forced, without the rest of a game over, so the state alone must be what
    // keeps the shop shut.
    if (c.gameOver) gc.gameState = GameController::GAMEOVER;
    gc.CallShowShop("shop_ingame");
    // The name is recorded in both cases, even when the shop does not open.
    EXPECT_EQ(GameData::sceneName, "shop_ingame");
    EXPECT_EQ(gc.gShopPanel->activeSelf(), c.opens);
    EXPECT_EQ(Time::timeScale, c.opens ? 0 : 1);
    if (c.opens) {
      EXPECT_FLOAT_EQ(gc.gShopPanel->transform()->position().z, 120);
      // Raised by hand so that closing the panel can be seen to clear it.
      gc.ui->checkShowShopRevive = true;
      gc.CloseShopPanel();
      EXPECT_FALSE(gc.gShopPanel->activeSelf());
      EXPECT_EQ(Time::timeScale, 1);
      EXPECT_FALSE(gc.ui->checkShowShopRevive);
    }
    TearDown();
  }
}

TEST_F(LevelPanelsTest, PauseDoesNothingOverTheLevelCompletePanel) {
  GameController& gc = StartLevel(3);
  PassBanner();
  // The visible panel alone must block the pause. State, panel and flag are all checked
  // afterwards, so a pause that was only half applied would also fail.
  gc.panelComplete->SetActive(true);
  gc.CallPauseEvent();
  EXPECT_NE(gc.gameState, GameController::PAUSE);
  EXPECT_FALSE(gc.panelPause->activeSelf());
  EXPECT_FALSE(GameData::isPauseGame);
}

TEST_F(LevelPanelsTest, ClosingTheSettingsSavesBothSliders) {
  GameController& gc = StartLevel(3);
  PassBanner();
  gc.CallShowSetting();
  ASSERT_TRUE(gc.panelSetting->activeSelf());
  // Two different values, so that swapped sliders would be noticed.
  gc.slMusic->SetValue(0.25f);
  gc.slSound->SetValue(0.75f);
  gc.CloseSetting();
  EXPECT_FALSE(gc.panelSetting->activeSelf());
  EXPECT_FLOAT_EQ(GameData::volumeMusic, 0.25f);
  EXPECT_FLOAT_EQ(GameData::volumeSound, 0.75f);
  EXPECT_FLOAT_EQ(GameData::GetSound(false), 0.25f) << "the music slider is stored as \"sound_level\"";
  EXPECT_FLOAT_EQ(GameData::GetSound(true), 0.75f);
}

// The sliders open on what closing the panel saves from them, so opening and
// closing the settings in one level after another keeps both volumes.
TEST_F(LevelPanelsTest, SettingsKeepTheSavedVolumesAcrossLevelLoads) {
  // The first argument comes back from GetSound(true) and the second from GetSound(false), which
  // is the one the music slider saves to.
  GameData::SaveSound(0.2f, 0.9f);
  for (int level = 1; level <= 3; ++level) {
    GameController& gc = StartLevel(level);
    PassBanner();
    gc.CallShowSetting();
    gc.CloseSetting();
    // Checked after each level and not just at the end: if opening and closing swapped the
    // volumes, a second round would swap them back and hide it.
    EXPECT_FLOAT_EQ(GameData::GetSound(true), 0.2f) << "level " << level;
    EXPECT_FLOAT_EQ(GameData::GetSound(false), 0.9f) << "level " << level;
  }
}

// A pause taken while the "GET READY" banner shows holds: the level stays
// frozen until the player resumes.
TEST_F(LevelPanelsTest, APauseBehindTheBannerHolds) {
  GameController& gc = StartLevel(1);
  // Short enough that the banner is still up when the pause comes.
  w->StepSeconds(0.5f);
  ASSERT_TRUE(gc.gPrepareStart->activeSelf());
  gc.CallPauseEvent();
  ASSERT_EQ(engine::Time::timeScale, 0);
  // Long enough for the banner to have run out if it ignored the pause; its end must not set the
  // time scale back to 1.
  w->StepSeconds(3);
  EXPECT_EQ(engine::Time::timeScale, 0);
  EXPECT_EQ(gc.gameState, GameController::PAUSE);
  EXPECT_TRUE(gc.panelPause->activeSelf());
  gc.CallResumeGame();
  EXPECT_EQ(engine::Time::timeScale, 1);
  // Lets the rest of the banner play after the resume and checks that the level is left running.
  w->StepSeconds(3);
  EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(LevelPanelsTest, TheProgressMarkerStaysAtTheStartBehindTheStartPoint) {
  GameObject* finish = nullptr;
  // The finish is created in the callback of StartLevel, so it is in place before the banner
  // passes and the bar is asked for its distance.
  GameController& gc = StartLevel(3, [&](GameController&) {
    finish = GameObject::Create("Finish");
    finish->tag = "finish";
    finish->transform()->SetPosition({94, -2, 0});
  });
  PassBanner();
  auto* bar = FindObjectOfType<ProcessUI>();
  ASSERT_NE(bar, nullptr);
  const float startX = GameData::posStartX;
  EXPECT_FLOAT_EQ(bar->TotalDistance(), 94 - startX);

  struct Step {
    float x;
    float progress;
  } steps[] = {{startX + 50, 0.5f}, {startX - 5, 0}, {startX + 100, 1}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    gc.gPlayer->SetPosition({s.x, -2, 0});
    // The camera moves along with the hero, so both agree on where the level is being viewed.
    GameObject::FindWithTag("MainCamera")->transform()->SetPosition({s.x, 0, -10});
    w->StepFrames(2);
    EXPECT_NEAR(bar->Progress(), s.progress, 0.03f);
  }

  // In the boss arena the bar holds.
  ASSERT_NE(TamsoAction::instance, nullptr);
  // The last step left the bar at 1, so it is first brought back to half and given frames to
  // settle before the arena flag is raised.
  gc.gPlayer->SetPosition({startX + 50, -2, 0});
  GameObject::FindWithTag("MainCamera")->transform()->SetPosition({startX + 50, 0, -10});
  w->StepFrames(2);
  TamsoAction::instance->check = true;
  // Without the flag this position would read about 0.8. The bar has to stay at the 0.5 it showed
  // when the flag went up.
  gc.gPlayer->SetPosition({startX + 80, -2, 0});
  GameObject::FindWithTag("MainCamera")->transform()->SetPosition({startX + 80, 0, -10});
  w->StepFrames(2);
  EXPECT_NEAR(bar->Progress(), 0.5f, 0.03f);
}

// Going straight to a level takes exactly one scene load, with no stop at the map, and the
// controller must pick up the number that was passed in.
TEST_F(LevelPanelsTest, StartLevelDirectOpensTheLevelScene) {
  int before = World::Current().sceneLoadCount();
  StartLevelDirect(17);
  w->StepFrames(2);
  EXPECT_EQ(World::Current().sceneLoadCount(), before + 1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "MainPlay");
  ASSERT_NE(GameController::Instance, nullptr);
  EXPECT_EQ(GameController::Instance->curLevel, 17);
}

}  // namespace
