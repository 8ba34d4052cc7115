// The turtle's shell: stomps and kicks move it between walking, at rest,
// sliding and stopped, and a sliding shell knocks off enemies, turns at
// walls and hurts the hero it runs into.
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "player/CheckGround.h"
#include "tests/enemies/enemy_test_world.h"

using namespace enemytest;
using T = Enemy::TURBOR_BOOTS;

namespace {

// The x position where the shell starts, shared by both suites. The hero and the walker are placed
// relative to it.
constexpr float SHELL_X = 14;

enum class Touch { StompFromLeft, StompFromRight, WalkInFromLeft, WalkInFromRight, ShellStep };

// One row of the stomp and kick table: the state and hit count forced on the turtle, the touch
// applied, and the state, hit count and slide direction expected afterwards.
struct ShellCase {
  const char* name;
  T from;
  int hits;
  Touch touch;
  T to;
  int hitsAfter;
  int slides;  // +1 right, -1 left, 0 still
};

class ShellStates : public ::testing::TestWithParam<ShellCase> {};

// Forces the turtle into a row's starting state, applies one touch, then checks state, hit count
// and velocity. The same body serves stomps, kicks and the direct shell step.
TEST_P(ShellStates, StompsAndKicks) {
  const ShellCase& c = GetParam();
  EnemyWorld w(SHELL_X);
  Enemy* e = w.Spawn("turtle", SHELL_X);
  e->canMove = false;
  w.StepFrames(5);
  // State and count are written directly after the five settling frames, so a row does not depend
  // on earlier stomps having worked.
  e->turboBoots = c.from;
  e->totalHit = c.hits;
  switch (c.touch) {
    // The hero is dropped from above, 0.15 off centre. The side matters: for a shell at rest, a
    // stomp from the left must send it right, and one from the right must send it left.
    case Touch::StompFromLeft: w.PutHero(SHELL_X - 0.15f, GROUND_Y + 2.2f); break;
    case Touch::StompFromRight: w.PutHero(SHELL_X + 0.15f, GROUND_Y + 2.2f); break;
    case Touch::WalkInFromLeft: w.PutHeroOnGround(SHELL_X - 1.2f); break;
    case Touch::WalkInFromRight: w.PutHeroOnGround(SHELL_X + 1.2f); break;
    // This touch calls the ground check's handler directly instead of moving the hero, so the
    // result is already there before another frame runs.
    case Touch::ShellStep:
      e->isJumpUp = true;
      CheckGround::JumpUpSnail(*e, w.hero);
      break;
  }
  const float dir = c.touch == Touch::WalkInFromLeft ? 1.0f : c.touch == Touch::WalkInFromRight ? -1.0f : 0.0f;
  // Stops at the first state change, because a longer contact could count as a second touch. The
  // limit of 60 frames ends a row whose touch does nothing, and the checks below then fail.
  // ShellStep skips the loop altogether.
  for (int i = 0; i < 60 && e->turboBoots == c.from && c.touch != Touch::ShellStep; ++i) {
    if (dir != 0) w.hero->MovePlayer(dir);
    w.StepFrame();
  }
  // The walking input is released before the checks, so the hero does not keep pushing towards the
  // shell he has just kicked.
  if (dir != 0) w.hero->MovePlayer(0);
  EXPECT_EQ(e->turboBoots, c.to);
  EXPECT_EQ(e->totalHit, c.hitsAfter);
  // Velocity is read twelve frames after the change, so the slide has to last rather than show for
  // a single frame.
  w.StepFrames(12);
  const float vx = EnemyWorld::Vel(e).x;
  if (c.slides > 0) {
    EXPECT_GT(vx, 3);
  } else if (c.slides < 0) {
    EXPECT_LT(vx, -3);
  } else {
    EXPECT_NEAR(vx, 0, 0.2f);
  }
  // A shell at rest shows the "die" animation state although the enemy is alive, as the IsDead
  // check below confirms.
  if (c.to == T::BOOTS) {
    EXPECT_EQ(e->anim->currentStateName(), "die");
  }
  EXPECT_FALSE(w.HeroDead());
  EXPECT_FALSE(e->IsDead());
}

// Stomps on a walker, a resting shell or a stopped shell take one hit, as in 2 to 1 or 1 to 0,
// while kicks leave the count alone. The last row differs: stomping a sliding shell on its last
// hit stops it and sets the count from 1 back to 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ShellStates,
    ::testing::Values(ShellCase{"StompOnAWalkerLeavesAShellAtRest", T::NORMAL, 2, Touch::StompFromLeft, T::BOOTS, 1, 0},
                      ShellCase{"SecondStompSlidesItAwayFromTheHeroOnTheLeft", T::BOOTS, 1, Touch::StompFromLeft,
                                T::ACTIVE, 0, 1},
                      ShellCase{"SecondStompSlidesItAwayFromTheHeroOnTheRight", T::BOOTS, 1, Touch::StompFromRight,
                                T::ACTIVE, 0, -1},
                      ShellCase{"StompOnAStoppedShellLeavesItAtRest", T::DEACTIVE, 2, Touch::StompFromLeft, T::BOOTS, 1,
                                0},
                      ShellCase{"KickFromTheLeftSlidesRight", T::BOOTS, 1, Touch::WalkInFromLeft, T::ACTIVE, 1, 1},
                      ShellCase{"KickFromTheRightSlidesLeft", T::BOOTS, 1, Touch::WalkInFromRight, T::ACTIVE, 1, -1},
                      ShellCase{"KickAStoppedShell", T::DEACTIVE, 2, Touch::WalkInFromRight, T::ACTIVE, 2, -1},
                      ShellCase{"StompWithTheLastHitStopsASlidingShell", T::ACTIVE, 1, Touch::ShellStep, T::DEACTIVE,
                                2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A shell sliding left from x = 14 meets what lies in its way.
enum class Meets { Walker, Wall, SmallHero, ShieldedHero, BigHero };

struct SlideCase {
  const char* name;
  Meets meets;
};

class SlidingShell : public ::testing::TestWithParam<SlideCase> {};

// Launches a shell to the left and lets it run for 60 frames into the obstacle the row names.
TEST_P(SlidingShell, MeetsWhatLiesAhead) {
  const SlideCase& c = GetParam();
  // The hero waits above the wall case, so the shell stays in range.
  EnemyWorld w(c.meets == Meets::Wall ? WALL_X + 4 : SHELL_X, c.meets == Meets::BigHero);
  Enemy* shell = w.Spawn("turtle", c.meets == Meets::Wall ? WALL_X + 3 : SHELL_X);
  Enemy* walker = c.meets == Meets::Walker ? w.Spawn("walker", SHELL_X - 3) : nullptr;
  if (walker) walker->canMove = false;
  w.StepFrames(5);
  if (c.meets == Meets::ShieldedHero) w.hero->ActiveShield();
  if (c.meets == Meets::SmallHero || c.meets == Meets::ShieldedHero || c.meets == Meets::BigHero)
    w.PutHeroOnGround(SHELL_X - 3);
  w.StepFrames(5);
  // TurboMove is called on a shell at rest, and the facing set just before it gives the direction
  // of the slide.
  shell->turboBoots = T::BOOTS;
  shell->Flip(1, 1);  // facing left
  shell->TurboMove();
  w.StepFrames(60);
  switch (c.meets) {
    case Meets::Walker:
      EXPECT_TRUE(walker->IsDead());
      // The exact total shows that the walker was scored once, not again on later frames of
      // contact.
      EXPECT_EQ(GameData::scores, 100);
      EXPECT_EQ(shell->turboBoots, T::ACTIVE);
      EXPECT_FALSE(shell->IsDead());
      break;
    case Meets::Wall:
      // Positive velocity alone could also mean a shell that went through, so the position check
      // confirms that it is still on the right of the wall.
      EXPECT_GT(EnemyWorld::Vel(shell).x, 3) << "bounced back";
      EXPECT_GT(EnemyWorld::Pos(shell).x, WALL_X);
      break;
    case Meets::SmallHero:
    case Meets::ShieldedHero:
      EXPECT_TRUE(w.HeroDead()) << "the shield does not stop a shell";
      break;
    case Meets::BigHero:
      // A big hero loses his size instead of his life, and immotal must be set afterwards.
      EXPECT_FALSE(w.HeroDead());
      EXPECT_FALSE(GameData::playerHasMush) << "shrunk";
      EXPECT_TRUE(w.hero->immotal);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SlidingShell,
                         ::testing::Values(SlideCase{"KnocksOffAnEnemy", Meets::Walker},
                                           SlideCase{"TurnsAtAWall", Meets::Wall},
                                           SlideCase{"KillsASmallHero", Meets::SmallHero},
                                           SlideCase{"KillsAShieldedHero", Meets::ShieldedHero},
                                           SlideCase{"ShrinksABigHero", Meets::BigHero}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
