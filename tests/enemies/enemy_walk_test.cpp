// A walker on the fixture level: it turns at the wall and at the ledge with
// its own probes, whichever way it starts, and never leaves the ground.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/enemies/enemy_test_world.h"

using namespace enemytest;

namespace {

struct WalkCase {
  const char* name;
  int facing;            // 1 faces left (toward the wall), -1 faces right (toward the ledge)
  const char* kind;      // the template
};

class WalkerTurns : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkerTurns, AtTheWallAndTheLedge) {
  const WalkCase& c = GetParam();
  EnemyWorld w(15);
  Enemy* e = w.Spawn(c.kind, 15);
  w.StepFrames(2);
  e->Flip(c.facing, 1);
  float minX = 15, maxX = 15, lowY = 0;
  int turns = 0;
  float lastFlip = e->flip;
  // 0.7 units a second: the wall face (x = 4) and the ledge (x = 30) are
  // 11 and 15 units away, 26 apart; in 80 s it meets both.
  for (int i = 0; i < 80 * 60; ++i) {
    // The hero keeps above it on the high strip, so it stays awake.
    w.PutHero(EnemyWorld::Pos(e).x, HIGH_Y + HERO_REST);
    w.StepFrame();
    const engine::Vec3 p = EnemyWorld::Pos(e);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    lowY = std::min(lowY, p.y);
    if (e->flip != lastFlip) ++turns, lastFlip = e->flip;
  }
  EXPECT_TRUE(e->gameObject()->activeSelf());
  EXPECT_EQ(e->enemyState, Enemy::ENEMY_STATE::RUNNING);
  EXPECT_GE(turns, 2);
  // The body (0.35 half-wide) stops short of the wall and does not hang
  // out over the ledge by more than its probe allows.
  EXPECT_GT(minX, WALL_X + 0.3f);
  EXPECT_LT(minX, WALL_X + 0.6f);
  EXPECT_LT(maxX, LEDGE_X);
  EXPECT_GT(maxX, LEDGE_X - 0.6f);
  EXPECT_GT(lowY, GROUND_Y) << "it fell off";
  EXPECT_EQ(e->gameObject()->layer, Enemy::LAYER_GROUND);
}

INSTANTIATE_TEST_SUITE_P(Facings, WalkerTurns,
                         ::testing::Values(WalkCase{"WalkerFacingLeft", 1, "walker"},
                                           WalkCase{"WalkerFacingRight", -1, "walker"},
                                           WalkCase{"TurtleFacingLeft", 1, "turtle"},
                                           WalkCase{"TurtleFacingRight", -1, "turtle"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A walker pushed off the ledge falls and is knocked off once it falls fast
// enough, then leaves the level below y = -9.
TEST(WalkerFalls, OffTheLedgeIsKnockedOffAndRemoved) {
  EnemyWorld w(LEDGE_X);
  Enemy* e = w.Spawn("walker", LEDGE_X + 1, GROUND_Y + 1);
  for (int i = 0; i < 120 && e->enemyState == Enemy::ENEMY_STATE::RUNNING; ++i) w.StepFrame();
  EXPECT_EQ(e->enemyState, Enemy::ENEMY_STATE::DIE);
  // Knocked off in the fall (upside down), long before the bottom of the level.
  EXPECT_GT(EnemyWorld::Pos(e).y, GROUND_Y - 1);
  EXPECT_FLOAT_EQ(e->transform()->localEulerAngles().z, 180);
  EXPECT_EQ(GameData::scores, 100);
  w.StepSeconds(3);
  EXPECT_FALSE(e->gameObject()->activeSelf());
}

}  // namespace
