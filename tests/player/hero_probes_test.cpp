// The hero's contact probes against tile-map enemies: the stomp bounce, the
// shielded stomp, the side probe's rules and the foot trigger.
#include <gtest/gtest.h>

#include "tests/enemies/enemy_test_world.h"

using namespace enemytest;

namespace {

// Checks what contact with an enemy does to the hero's velocity and size and to the enemy, with
// and without the shield or invincibility. The table calls the two stomp methods directly, one
// test fills in the side probe's fields by hand, and the others place hero and enemy in a world
// and step frames until they meet. Where the meeting point matters the enemy gets canMove = false,
// so it depends on the hero alone. Loops that wait for a contact have a frame limit, so one that
// does not come fails the checks below instead of hanging.
struct BounceCase {
  const char* name;
  bool shield, stone;
  engine::Vec2 after;  // from a velocity of (2, -3)
};

class StompBounce : public ::testing::TestWithParam<BounceCase> {};

TEST_P(StompBounce, ReplacesTheVelocityUnlessShielded) {
  const BounceCase& c = GetParam();
  EnemyWorld w;
  if (c.shield) w.hero->ActiveShield();
  w.hero->body()->SetVelocity({2, -3});
  if (c.stone) w.hero->JumpEnemyStone();
  else w.hero->JumpEnemy();
  EXPECT_EQ(w.hero->body()->velocity(), c.after);
}

// A bounce overwrites both components: (2, -3) becomes (0, 6.5) after a stomp and (0, 7.5) after
// the stone one, so the run is lost too. The shielded rows expect (2, -3) back unchanged.
INSTANTIATE_TEST_SUITE_P(Table, StompBounce,
                         ::testing::Values(BounceCase{"Stomp", false, false, {0, 6.5f}},
                                           BounceCase{"Stone", false, true, {0, 7.5f}},
                                           BounceCase{"ShieldedStomp", true, false, {2, -3}},
                                           BounceCase{"ShieldedStone", true, true, {2, -3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeroProbes, AShieldedStompKnocksTheWalkerOffForOneHundredWithoutABounce) {
  EnemyWorld w(10);
  Enemy* e = w.Spawn("walker", 10);
  e->canMove = false;
  w.StepFrames(3);
  w.hero->ActiveShield();
  w.PutHero(10, GROUND_Y + 2.5f);
  bool rose = false;
  for (int i = 0; i < 60; ++i) {
    w.StepFrame();
    // Latched across the frames, because a short bounce could be over before the loop ends and the
    // last velocity would not show it.
    rose = rose || w.hero->body()->velocity().y > 0;
  }
  EXPECT_TRUE(e->IsDead());
  EXPECT_FLOAT_EQ(e->transform()->localEulerAngles().z, 180) << "knocked off, not flattened";
  EXPECT_EQ(GameData::scores, 100);
  EXPECT_FALSE(rose) << "no bounce under the shield";
}

TEST(HeroProbes, WhileInvincibleTheSideProbeDoesNothing) {
  EnemyWorld w(10);
  Enemy* e = w.Spawn("walker", 12);
  w.PutHeroOnGround(10);
  w.StepFrames(20);
  w.hero->immotal = true;
  w.hero->checkHitGrounded = true;
  // The target and the grounded flag are set by hand, so the probe has an enemy to act on without
  // a touch, and immotal is what must hold it back.
  w.hero->gEnemyCollision = e->gameObject();
  w.hero->CheckHitAhead();
  EXPECT_FALSE(w.HeroDead());
  EXPECT_FALSE(e->IsDead());
}

TEST(HeroProbes, ABigHeroWalkingIntoAWalkerShrinksAndIsInvincible) {
  EnemyWorld w(10, true);
  w.PutHeroOnGround(10);
  Enemy* e = w.Spawn("walker", 12);
  e->canMove = false;
  // Ends in the frame the mushroom is lost, so immotal is read below before it has time to run
  // out.
  for (int i = 0; i < 90 && GameData::playerHasMush; ++i) {
    w.hero->MovePlayer(1);
    w.StepFrame();
  }
  EXPECT_FALSE(GameData::playerHasMush);
  EXPECT_TRUE(w.hero->immotal);
  EXPECT_FALSE(w.HeroDead());
  EXPECT_FALSE(e->IsDead());
}

// The foot trigger switches itself off at its stomp and is armed again once
// the hero stands on the ground, so the next shell can be stomped too.
TEST(HeroProbes, TheFootTriggerIsArmedAgainOnTheGround) {
  EnemyWorld w(10);
  Enemy* first = w.Spawn("turtle", 10);
  first->canMove = false;
  w.StepFrames(3);
  w.PutHero(10, GROUND_Y + 2.2f);
  // Stops in the first frame the turtle leaves NORMAL. Stepping on could let the hero land, which
  // arms the trigger again and would hide that the stomp switched it off.
  for (int i = 0; i < 20 && first->turboBoots == Enemy::TURBOR_BOOTS::NORMAL; ++i) w.StepFrame();
  EXPECT_EQ(first->turboBoots, Enemy::TURBOR_BOOTS::BOOTS);
  EXPECT_FALSE(w.hero->footTrigger->activeSelf());
  // Six units from the first turtle, so he comes down on bare ground.
  w.PutHeroOnGround(16);
  w.StepFrames(20);
  EXPECT_TRUE(w.hero->footTrigger->activeSelf());
  Enemy* second = w.Spawn("turtle", 18);
  second->canMove = false;
  w.StepFrames(3);
  w.PutHero(18, GROUND_Y + 2.2f);
  for (int i = 0; i < 20 && second->turboBoots == Enemy::TURBOR_BOOTS::NORMAL; ++i) w.StepFrame();
  EXPECT_EQ(second->turboBoots, Enemy::TURBOR_BOOTS::BOOTS);
}

}  // namespace
