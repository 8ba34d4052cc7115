// The hero on the first shipped level: he stands on its ground, runs and
// jumps with the controls, and a scripted run ends the same way every time.
#include <gtest/gtest.h>

#include <memory>

#include "art/GameContent.h"
#include "core/GameData.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "player/InputScript.h"
#include "player/TamsoControls.h"
#include "player/TamsoPlayerController.h"
#include "tests/player/hero_test_world.h"

using namespace engine;
using Button = TamsoControls::Button;

namespace {

struct Level1 {
  engine::testing::TestWorld world;
  Level1() {
    RegisterGameContent({.pixels = false, .samples = false});
    herotest::ResetRunState();
    GameData::isCheckPoint = false;
    Time::timeScale = 1;
    SceneManager::LoadScene("MainPlay");
    world.StepSeconds(3);  // past the banner
  }
  ~Level1() { RegisterGameContent({}); }
  TamsoPlayerController* hero() const { return TamsoPlayerController::Instance; }
  Vec3 pos() const { return hero()->transform()->position(); }
};

TEST(HeroOnLevel1, StandsRunsAndJumps) {
  Level1 l;
  ASSERT_NE(l.hero(), nullptr);
  ASSERT_NE(TamsoControls::Instance, nullptr);
  EXPECT_TRUE(l.hero()->isGrounded()) << "the probe does not see the level's ground";
  const Vec3 start = l.pos();
  TamsoControls::Instance->Press(Button::Right);
  l.world.StepSeconds(1);
  EXPECT_GT(l.pos().x, start.x + 2);
  EXPECT_NEAR(l.pos().y, start.y, 0.1f);
  TamsoControls::Instance->Press(Button::Jump);
  l.world.StepSeconds(0.4f);
  EXPECT_GT(l.pos().y, start.y + 2);
  TamsoControls::Instance->Release(Button::Jump);
  TamsoControls::Instance->Release(Button::Right);
  l.world.StepSeconds(2);
  EXPECT_NE(l.hero()->playerState, TamsoPlayerController::DIE);
}

// Two runs of one script from the same start end in the same place.
TEST(HeroOnLevel1, AScriptedRunIsRepeatable) {
  const char* script =
      "0 press right\n0.6 press jump\n0.9 release jump\n1.5 release right\n"
      "1.6 press left\n1.8 release left\n2.0 press right\n2.5 press jump\n2.6 release jump\n3 release right\n";
  Vec3 ends[2];
  for (Vec3& end : ends) {
    Level1 l;
    ASSERT_NE(l.hero(), nullptr);
    auto* replay = GameObject::Create("InputScript")->AddComponent<InputScript>();
    std::string error;
    ASSERT_TRUE(ParseInputScript(script, "run", replay->events, error)) << error;
    l.world.StepSeconds(4);
    EXPECT_TRUE(replay->finished());
    end = l.pos();
  }
  EXPECT_EQ(ends[0], ends[1]);
}

}  // namespace
