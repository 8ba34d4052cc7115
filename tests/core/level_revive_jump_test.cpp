// A revive puts the hero back with his own gravity: he jumps as high as on a
// fresh start.
#include "level_test_world.h"
#include "engine/physics/RigidBody.h"
#include "player/TamsoControls.h"

using namespace engine;
using level_testing::LevelTest;

namespace {

class LevelReviveJumpTest : public LevelTest {
 protected:
  // The shipped level 1: its ground is what the hero stands and jumps on.
  void SetUp() override {
    LevelTest::SetUp();
    level_testing::provideLevels = false;
    LevelBuilder::useLevelFiles = true;
  }

  // The rise of a full jump (button held 0.7 s) from where the hero stands.
  float FullJumpRise() {
    w->StepSeconds(1);  // standing on the ground
    TamsoControls* controls = TamsoControls::Instance;
    TamsoPlayerController* hero = TamsoPlayerController::Instance;
    EXPECT_NE(controls, nullptr);
    EXPECT_NE(hero, nullptr);
    if (!controls || !hero) return 0;
    const float startY = hero->transform()->position().y;
    float apex = startY;
    controls->Press(TamsoControls::Button::Jump);
    for (int f = 0; f < 150; ++f) {
      if (f == 42) controls->Release(TamsoControls::Button::Jump);
      w->StepFrame();
      apex = std::max(apex, hero->transform()->position().y);
    }
    return apex - startY;
  }
};

TEST_F(LevelReviveJumpTest, ARevivedHeroJumpsAsHighAsOnAFreshStart) {
  GameController& gc = StartLevel(1);
  PassBanner();
  const float fresh = FullJumpRise();
  EXPECT_GT(fresh, 4.0f);
  EXPECT_LT(fresh, 5.0f);

  PlayerDie::Instance->Die();
  w->StepSeconds(2);
  GameData::lstRevival.push_back({6, 6, -2, false, 0});
  gc.RevivalPlayer();
  w->StepFrames(2);
  ASSERT_NE(TamsoPlayerController::Instance, nullptr);
  auto* body = TamsoPlayerController::Instance->GetComponent<RigidBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->gravityScale, TamsoPlayerController::Instance->curGravity);
  const float revived = FullJumpRise();
  EXPECT_GT(revived, 4.0f);
  EXPECT_LT(revived, 5.0f);
}

}  // namespace
