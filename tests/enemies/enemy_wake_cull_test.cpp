// When a tile-map enemy wakes, when it is culled behind the hero (the zone
// rule: secret-area enemies go only while the hero is in the secret area,
// the others only while he is not) and when it leaves below the level.
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "tests/enemies/enemy_test_world.h"

using namespace enemytest;

namespace {

constexpr float HERO_X = 15;

struct WakeCase {
  const char* name;
  float ahead;  // enemy x minus hero x
  bool wakes;
};

class EnemyWake : public ::testing::TestWithParam<WakeCase> {};

TEST_P(EnemyWake, WithinTenUnitsOfTheHero) {
  const WakeCase& c = GetParam();
  EnemyWorld w(HERO_X);
  Enemy* e = w.Spawn("walker", HERO_X + c.ahead);
  const float x0 = EnemyWorld::Pos(e).x;
  w.StepFrames(30);
  EXPECT_EQ(e->anim->enabled(), c.wakes);
  if (c.wakes) EXPECT_LT(EnemyWorld::Pos(e).x, x0 - 0.1f) << "it walks toward the hero";
  else EXPECT_FLOAT_EQ(EnemyWorld::Pos(e).x, x0) << "it stands frozen";
}

INSTANTIATE_TEST_SUITE_P(Edges, EnemyWake,
                         ::testing::Values(WakeCase{"TenUnitsAheadWakes", 10.0f, true},
                                           WakeCase{"JustBeyondTenStaysFrozen", 10.01f, false},
                                           WakeCase{"BehindWithinTenWakes", -7.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CullCase {
  const char* name;
  float behind;      // hero x minus enemy x
  int finish;        // -1: no flag pole; 0: the pole right of the enemy; 1: left of it (secret area)
  bool inSecretMap;
  bool culled;
};

class EnemyCull : public ::testing::TestWithParam<CullCase> {};

TEST_P(EnemyCull, BehindTheHeroByTheZoneRule) {
  const CullCase& c = GetParam();
  const float heroX = 25;
  EnemyWorld w(heroX);
  const float enemyX = heroX - c.behind;
  if (c.finish >= 0) {
    engine::GameObject* pole = engine::GameObject::Create("finish");
    pole->tag = Tags::FINISH;
    pole->transform()->SetPosition({c.finish == 1 ? enemyX - 3 : enemyX + 3, GROUND_Y, 0});
  }
  GameData::inSecretMap = c.inSecretMap;
  Enemy* e = w.Spawn("walker", enemyX);
  e->canMove = false;  // it stays where it was put
  w.StepFrames(30);
  EXPECT_EQ(e->envEnemy, c.finish == 1);
  EXPECT_EQ(e->gameObject()->activeSelf(), !c.culled);
}

INSTANTIATE_TEST_SUITE_P(
    ZoneRule, EnemyCull,
    ::testing::Values(CullCase{"EightBehindStays", 8.0f, 0, false, false},
                      CullCase{"JustOverEightBehindGoes", 8.01f, 0, false, true},
                      CullCase{"LevelEnemyStaysWhileTheHeroIsInTheSecretArea", 9, 0, true, false},
                      CullCase{"SecretAreaEnemyGoesWhileTheHeroIsInIt", 9, 1, true, true},
                      CullCase{"SecretAreaEnemyStaysWhileTheHeroIsOutside", 9, 1, false, false},
                      CullCase{"WithoutAFlagPoleNothingIsSecretArea", 9, -1, false, true},
                      CullCase{"WithoutAFlagPoleNothingGoesInTheSecretArea", 9, -1, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Awake or not, an enemy at y = -9 or below leaves.
TEST(EnemyBottom, LeavesAtNineBelow) {
  struct { float y; bool stays; } cases[] = {{-8.99f, true}, {-9.0f, false}};
  for (const auto& c : cases) {
    EnemyWorld w(10);
    Enemy* e = w.Spawn("bird", 25, c.y);  // a flyer holds its height; this one, far ahead, sleeps
    w.StepFrames(10);
    EXPECT_EQ(e->gameObject()->activeSelf(), c.stays) << "y " << c.y;
  }
}

}  // namespace
