// The jump: hold time, a held run, under water; mid-air presses; the
// trampoline; the balloon flight.
#include <gtest/gtest.h>
#include <ostream>

#include "tests/player/hero_test_world.h"

using namespace engine;
using herotest::HeroWorld;
using Button = TamsoControls::Button;

namespace {

struct JumpCase {
  const char* name;
  float hold;  // seconds the jump button stays down (0: released in the frame after the press)
  bool run;    // the right button held throughout
  bool water;
  float minApex, maxApex;  // rise of the hero above where he stood
};
// Failure messages name the case.
void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }

class Jump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(Jump, ApexAndKeptRunSpeed) {
  const JumpCase& c = GetParam();
  HeroWorld w;
  if (c.water) w.Underwater();
  if (c.run) {
    w.Hold(Button::Right);
    w.StepFrames(10);
  }
  const float startY = w.pos().y;
  const float runSpeed = w.hero->speed;
  w.Hold(Button::Jump);
  int holdFrames = std::max(1, int(c.hold * 60 + 0.5f));
  float apex = startY;
  bool released = false;
  float minVx = 1e9f, maxVx = -1e9f;
  for (int f = 0; f < 150; ++f) {
    if (!released && f >= holdFrames) {
      w.LetGo(Button::Jump);
      released = true;
    }
    w.StepFrame();
    apex = std::max(apex, w.pos().y);
    if (w.pos().y > startY + 0.05f) {
      minVx = std::min(minVx, w.velocity().x);
      maxVx = std::max(maxVx, w.velocity().x);
    }
  }
  float rise = apex - startY;
  EXPECT_GE(rise, c.minApex) << c.name;
  EXPECT_LE(rise, c.maxApex) << c.name;
  float wantVx = c.run ? runSpeed * (c.water ? 0.6f : 1.0f) : 0;
  EXPECT_NEAR(minVx, wantVx, 1e-3f) << c.name << ": horizontal speed in the air";
  EXPECT_NEAR(maxVx, wantVx, 1e-3f) << c.name << ": horizontal speed in the air";
}

// A full jump (0.35 s at 10 units/s, then the free rise) clears three blocks;
// holding longer adds nothing; under water the button is a stroke of 2.
INSTANTIATE_TEST_SUITE_P(
    Table, Jump,
    ::testing::Values(JumpCase{"tap", 0, false, false, 1.2f, 2.0f}, JumpCase{"short", 0.2f, false, false, 3.0f, 3.8f},
                      JumpCase{"full", 0.35f, false, false, 4.3f, 5.2f},
                      JumpCase{"long", 0.7f, false, false, 4.3f, 5.2f},
                      JumpCase{"tap_run", 0, true, false, 1.2f, 2.0f},
                      JumpCase{"short_run", 0.2f, true, false, 3.0f, 3.8f},
                      JumpCase{"full_run", 0.35f, true, false, 4.3f, 5.2f},
                      JumpCase{"long_run", 0.7f, true, false, 4.3f, 5.2f},
                      JumpCase{"water_tap", 0, false, true, 0.55f, 0.8f},
                      JumpCase{"water_long", 0.7f, false, true, 0.55f, 0.8f},
                      JumpCase{"water_run", 0.35f, true, true, 0.55f, 0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JumpInTheAir, APressOutOfWaterDoesNothing) {
  HeroWorld w;
  w.Hold(Button::Jump);
  w.StepFrame();
  w.LetGo(Button::Jump);
  // Well into the fall, press again.
  while (w.velocity().y > -2) w.StepFrame();
  float vy = w.velocity().y;
  w.Hold(Button::Jump);
  w.StepFrame();
  EXPECT_LT(w.velocity().y, vy) << "a mid-air press gave lift";
  EXPECT_FALSE(w.hero->isJump);
}

TEST(JumpInTheAir, UnderWaterEveryPressIsAStrokeWithLowGravity) {
  HeroWorld w;
  w.Underwater();
  for (int stroke = 0; stroke < 3; ++stroke) {
    w.Hold(Button::Jump);
    w.StepFrame();
    EXPECT_NEAR(w.velocity().y, 2.0f, 0.15f) << "stroke " << stroke;
    EXPECT_FLOAT_EQ(w.body()->gravityScale, 0.3f);
    w.LetGo(Button::Jump);
    w.StepFrames(8);  // still in the water, rising or sinking
    EXPECT_FALSE(w.hero->isGrounded());
  }
}

TEST(Trampoline, SetsTheUpwardSpeedAndKeepsTheRun) {
  HeroWorld w;
  w.body()->SetVelocity({1.25f, -3});
  w.hero->JumpTrampoline();
  EXPECT_FLOAT_EQ(w.velocity().x, 1.25f);
  EXPECT_FLOAT_EQ(w.velocity().y, 14.0f);
}

TEST(BalloonFlight, RisesToItsEndWithoutTurningOrRunning) {
  HeroWorld w;
  w.hero->isFly = true;
  w.Hold(Button::Left);
  int frames = 0;
  while (w.hero->isFly && frames < 600) {
    w.StepFrame();
    ++frames;
    if (!w.hero->isFly) break;  // the held button acts again once the flight is over
    EXPECT_GT(w.heroObj->transform()->localScale().x, 0) << "turned during the flight";
    EXPECT_EQ(w.velocity().x, 0) << "ran during the flight";
  }
  EXPECT_FALSE(w.hero->isFly);
  EXPECT_GE(w.pos().y, 0.7f);
  EXPECT_LT(w.pos().y, 0.7f + 0.1f);
  // This world has no sky area (no fall marker): the flight just ends.
  EXPECT_FALSE(GameData::inSecretMap);
}

}  // namespace
