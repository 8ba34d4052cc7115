// The tile-map enemy's contact rule, run when its front probe touches the
// hero: the shield knocks the enemy off; otherwise only a hero on the ground
// (or any hero, for a "turtle") is hurt: big or fire power shrinks him and
// makes him invincible, else he dies.
#include <gtest/gtest.h>

#include "tests/enemies/enemy_test_world.h"

using namespace enemytest;

namespace {

enum class Outcome { EnemyKnockedOff, HeroShrinks, HeroDies, Nothing };

struct ContactCase {
  const char* name;
  bool shield, big, airborne;
  const char* enemy;  // template, and the name it gets
  Outcome outcome;
};

class EnemyContact : public ::testing::TestWithParam<ContactCase> {};

TEST_P(EnemyContact, HurtRule) {
  const ContactCase& c = GetParam();
  EnemyWorld w(10, c.big);
  Enemy* e = w.Spawn(c.enemy, 12);
  e->canMove = false;
  if (c.shield) w.hero->ActiveShield();
  if (c.airborne) w.PutHero(10, GROUND_Y + 3);
  else w.PutHeroOnGround(10);
  w.StepFrames(c.airborne ? 2 : 20);
  ASSERT_EQ(w.hero->grounded, !c.airborne);
  e->ContactHero(w.hero);
  EXPECT_EQ(e->IsDead(), c.outcome == Outcome::EnemyKnockedOff);
  EXPECT_EQ(w.HeroDead(), c.outcome == Outcome::HeroDies);
  EXPECT_EQ(w.hero->immotal, c.outcome == Outcome::HeroShrinks);
  EXPECT_EQ(GameData::playerHasMush, c.big && c.outcome != Outcome::HeroShrinks);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnemyContact,
    ::testing::Values(ContactCase{"ShieldKnocksOff", true, false, false, "walker", Outcome::EnemyKnockedOff},
                      ContactCase{"ShieldKnocksOffInTheAir", true, false, true, "walker", Outcome::EnemyKnockedOff},
                      ContactCase{"GroundedSmallHeroDies", false, false, false, "walker", Outcome::HeroDies},
                      ContactCase{"GroundedBigHeroShrinks", false, true, false, "walker", Outcome::HeroShrinks},
                      ContactCase{"AirborneHeroIsSpared", false, false, true, "walker", Outcome::Nothing},
                      ContactCase{"ATurtleHurtsInTheAirToo", false, false, true, "turtle", Outcome::HeroDies},
                      ContactCase{"ATurtleShrinksABigHeroInTheAir", false, true, true, "turtle", Outcome::HeroShrinks}),
    [](const auto& info) { return std::string(info.param.name); });

// In play the walker's probe finds a small hero standing in its way.
TEST(EnemyContactInPlay, AWalkerWalkingIntoAStandingHeroKillsHim) {
  EnemyWorld w(10);
  w.PutHeroOnGround(10);
  w.Spawn("walker", 13);
  w.StepSeconds(6);
  EXPECT_TRUE(w.HeroDead());
}

// A shielded hero walking into a walker knocks it off and lives.
TEST(EnemyContactInPlay, AShieldedHeroWalkingIntoAWalkerKnocksItOff) {
  EnemyWorld w(10);
  w.hero->ActiveShield();
  w.PutHeroOnGround(10);
  Enemy* e = w.Spawn("walker", 13);
  for (int i = 0; i < 120; ++i) {
    w.hero->MovePlayer(1);
    w.StepFrame();
  }
  EXPECT_TRUE(e->IsDead());
  EXPECT_FALSE(w.HeroDead());
  EXPECT_EQ(GameData::scores, 100);
}

}  // namespace
