// Sitting: only at exactly zero horizontal speed; a sitting hero only turns.
#include <gtest/gtest.h>

#include "tests/player/hero_test_world.h"

using namespace engine;
using herotest::HeroWorld;
using Button = TamsoControls::Button;

namespace {

TEST(Sit, WaitsForTheRunToStopThenOnlyTurns) {
  HeroWorld w;
  w.Hold(Button::Right);
  w.StepFrames(10);
  // A precondition: with the hero at rest, the refusal to sit below would prove nothing.
  ASSERT_NE(w.velocity().x, 0);
  w.Hold(Button::Down);
  w.StepFrames(5);
  // The button's image and the sitting state are separate: the image follows the press, while
  // isSit waits for the speed to reach zero.
  EXPECT_TRUE(w.hud->imgDown->activeSelf()) << "the pressed image shows at once";
  EXPECT_FALSE(w.hero->isSit) << "sat down while running";
  EXPECT_NE(w.hero->playerState, TamsoPlayerController::SIT_DOWN);

  w.LetGo(Button::Right);  // the stop is exact, and the held down button tries again
  w.StepFrames(2);
  EXPECT_EQ(w.velocity().x, 0);
  EXPECT_TRUE(w.hero->isSit);
  EXPECT_EQ(w.hero->playerState, TamsoPlayerController::SIT_DOWN);
  EXPECT_TRUE(w.hero->anim->GetBool("hasSitdown"));

  const float x = w.pos().x;
  w.Hold(Button::Left);
  w.StepFrames(10);
  // The facing is the sign of the x scale, so a negative value means he looks left.
  EXPECT_LT(w.heroObj->transform()->localScale().x, 0) << "a sitting hero still turns";
  EXPECT_EQ(w.velocity().x, 0);
  EXPECT_NEAR(w.pos().x, x, 1e-4f);
  EXPECT_EQ(w.hero->playerState, TamsoPlayerController::SIT_DOWN);
  // Left goes up before Down, so the hero does not start to run the moment he stands.
  w.LetGo(Button::Left);

  w.LetGo(Button::Down);
  w.StepFrame();
  EXPECT_FALSE(w.hero->isSit);
  EXPECT_FALSE(w.hud->imgDown->activeSelf());
  EXPECT_EQ(w.hero->playerState, TamsoPlayerController::NORMAL);
  w.Hold(Button::Right);
  w.StepFrames(3);
  EXPECT_GT(w.velocity().x, 0) << "runs again once standing";
}

// HeroWorld leaves him standing still, so one frame of Down is enough to sit.
TEST(Sit, TheJumpButtonDoesNothingWhileSitting) {
  HeroWorld w;
  w.Hold(Button::Down);
  w.StepFrame();
  ASSERT_TRUE(w.hero->isSit);
  w.Hold(Button::Jump);
  w.StepFrames(5);
  EXPECT_FALSE(w.hero->isJump);
  // At the jump speed of 10 units/s five frames would lift him about 0.8, far beyond the 0.02
  // allowed.
  EXPECT_NEAR(w.pos().y, herotest::REST_Y, 0.02f);
}

}  // namespace
