// The first scene as the game runs it: the real loading screen brings up the
// main menu, the run-wide objects come along once, and the saved volumes are
// in force from the first frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "art/GameContent.h"
#include "art/GameSounds.h"
#include "core/BGSounds.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/SoundBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "frontend/LoadingScene.h"
#include "sdk/FakeAppFramework.h"
#include "sdk/FakeRemoteSettings.h"
#include "scenes/SceneNames.h"
#include "services/SDKInitializer.h"

using namespace engine;

namespace {

class BootSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameContent({.pixels = false, .samples = false});
    SceneManager::SetAsyncProgressStep(0.25f);
    GameData::volumeSound = GameData::volumeMusic = 0;
  }
  void TearDown() override {
    GameData::level = 0;
    RegisterGameContent({});
  }
  engine::testing::TestWorld w;
};

TEST_F(BootSceneTest, TheLoadingScreenShowsProgressAndTheMainMenuActivates) {
  SceneManager::LoadScene(scenes::BOOT);
  std::vector<float> shown;
  for (int f = 0; f < 30 && SceneManager::ActiveSceneName() != scenes::MAIN_MENU; ++f) {
    w.StepFrame();
    if (LoadingScene* loader = LoadingScene::THIS)
      if (GameObject* screen = loader->loadingScreen())
        if (auto* slider = screen->transform()->GetChild(1)->GetComponent<Slider>()) shown.push_back(slider->value());
  }
  ASSERT_EQ(SceneManager::ActiveSceneName(), scenes::MAIN_MENU);
  ASSERT_FALSE(shown.empty()) << "no loading screen was shown";
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_GT(shown.back(), 0) << "the slider never moved";
  EXPECT_LT(shown.back(), 0.9f);
  EXPECT_EQ(LoadingScene::THIS->loadingScreen(), nullptr) << "the loading screen went with the boot scene";

  // Each run-wide object lives on exactly once.
  w.StepFrames(5);
  EXPECT_EQ(FindObjectsOfType<LoadingScene>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<SoundBase>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<BGSounds>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<GameDataController>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<SDKInitializer>().size(), 1u);
  EXPECT_NE(SoundBase::Instance, nullptr);
  EXPECT_NE(BGSounds::Instance, nullptr);
}

// The volumes saved in an earlier run are read at boot: the first effect of
// the run plays at the saved effect volume ("sound_level", the crossed key).
TEST_F(BootSceneTest, TheSavedVolumesAreInForceFromTheFirstFrame) {
  GameData::SaveSound(0.3f, 0.8f);
  SceneManager::LoadScene(scenes::BOOT);
  w.StepFrame();
  EXPECT_FLOAT_EQ(GameData::volumeSound, 0.3f);
  EXPECT_FLOAT_EQ(GameData::volumeMusic, 0.8f);
  w.StepFrame();  // the players start
  ASSERT_NE(SoundBase::Instance, nullptr);
  SoundBase::Instance->PlaySound(SoundBase::Instance->acButtonClick);
  EXPECT_FLOAT_EQ(SoundBase::Instance->audioSource->volume, 0.8f);
}

// tamso --play-level: the boot goes straight into the level, but only once the
// start-up fetch of the remote settings has answered, so the level runs with
// the remote level time; a failed fetch starts it with the in-code default.
TEST_F(BootSceneTest, ADirectStartWaitsForTheRemoteSettings) {
  struct Case {
    const char* name;
    sdk::FetchStatus status;
    float levelTime;
  } cases[] = {{"answered", sdk::FetchStatus::Success, 50}, {"failed", sdk::FetchStatus::Failure, 360}};
  for (const Case& c : cases) {
    engine::testing::TestWorld world;
    RegisterGameContent({.pixels = false, .samples = false});
    world.services.remoteSettings->SetAnswer({{"level_duration", int64_t{50}}}, c.status);
    world.services.remoteSettings->completion = sdk::FakeRemoteSettings::Completion::OnComplete;
    GameData::totalTime = 360;
    LoadingScene::directLevel = 1;
    SceneManager::LoadScene(scenes::BOOT);
    world.StepFrames(2);
    world.services.appFramework->CompleteInline();
    world.StepFrames(30);
    EXPECT_EQ(SceneManager::ActiveSceneName(), scenes::BOOT) << c.name << ": the level started before the fetch";
    ASSERT_EQ(world.services.remoteSettings->WaitingFetches(), 1u) << c.name;
    world.services.remoteSettings->Complete();
    world.StepFrames(4);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainPlay") << c.name;
    ASSERT_NE(GameController::Instance, nullptr) << c.name;
    EXPECT_FLOAT_EQ(GameController::Instance->totalTime, c.levelTime) << c.name;
  }
}

}  // namespace
