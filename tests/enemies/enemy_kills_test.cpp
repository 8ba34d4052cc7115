// Every way a walker dies credits the kill once: +100, one quest report, the
// dead layer, the fade, gone. Each way then keeps touching it for a while,
// as play does (the stomp probe, the shielded side probe, more bullets).
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "engine/core/Resources.h"
#include "engine/physics/RigidBody.h"
#include "player/BulletExa.h"
#include "player/templates.h"
#include "tests/enemies/enemy_test_world.h"

using namespace enemytest;
using namespace engine;

namespace {

constexpr float WALKER_X = 12;

struct KillWay {
  const char* name;
  // Sets up the kill; the world then steps until the walker is dead.
  std::function<void(EnemyWorld&, Enemy& walker)> start;
  // The same touch again, once a frame after the death.
  std::function<void(EnemyWorld&, Enemy& walker)> again;
};

void Nothing(EnemyWorld&, Enemy&) {}

const KillWay WAYS[] = {
    {"Stomp",
     [](EnemyWorld& w, Enemy&) { w.PutHero(WALKER_X, GROUND_Y + 2.5f); },
     [](EnemyWorld& w, Enemy& e) { w.hero->CheckDownEnemy(e.gameObject()); }},
    {"HoppingBullet",
     [](EnemyWorld&, Enemy&) {
       // The hero's hopping fireball, rolling along the ground into the walker.
       GameObject* b = Instantiate(Resources::LoadTemplate(std::string(BULLET_TEMPLATE) + "0"),
                                   Vec3{WALKER_X - 1.5f, GROUND_Y + 0.3f, 0});
       b->GetComponent<RigidBody>()->SetVelocity({8, 0});
     },
     Nothing},
    {"StraightBullet",
     [](EnemyWorld&, Enemy&) {
       GameObject* b = Instantiate(Resources::LoadTemplate(std::string(BULLET_TEMPLATE) + "1"),
                                   Vec3{WALKER_X - 1.5f, GROUND_Y + 0.45f, 0});
       auto* exa = b->GetComponent<BulletExa>();
       exa->speed = 10;
       exa->dir = {1, 0};
     },
     Nothing},
    {"SlidingShell",
     [](EnemyWorld& w, Enemy&) {
       Enemy* shell = w.Spawn("turtle", WALKER_X - 4);
       shell->turboBoots = Enemy::TURBOR_BOOTS::BOOTS;
       w.StepFrames(2);
       shell->Flip(-1, 1);  // facing right, at the walker
       shell->TurboMove();
     },
     Nothing},
    {"ShieldTouch",
     [](EnemyWorld& w, Enemy&) {
       w.hero->ActiveShield();
       w.PutHeroOnGround(WALKER_X - 2);
     },
     [](EnemyWorld& w, Enemy&) { w.hero->MovePlayer(1); }},
    {"KnockOffInTheFall", [](EnemyWorld&, Enemy& e) { e.transform()->SetPosition({WALKER_X, 1, 0}); }, Nothing},
};

class KillsCountOnce : public ::testing::TestWithParam<KillWay> {};

TEST_P(KillsCountOnce, ScoreQuestLayerFadeAndGone) {
  const KillWay& way = GetParam();
  EnemyWorld w(WALKER_X);
  Enemy* e = w.Spawn("walker", WALKER_X);
  e->canMove = false;  // it waits to be killed where it stands
  w.StepFrames(5);
  way.start(w, *e);
  for (int i = 0; i < 240 && !e->IsDead(); ++i) {
    if (std::string(way.name) == "ShieldTouch") w.hero->MovePlayer(1);
    w.StepFrame();
  }
  ASSERT_TRUE(e->IsDead()) << "the way did not kill";
  EXPECT_EQ(e->gameObject()->layer, 23);
  auto* sprite = e->gameObject()->GetComponent<engine::SpriteRenderer>();
  for (int i = 0; i < 24; ++i) {
    way.again(w, *e);
    w.StepFrame();
  }
  EXPECT_LT(sprite->color.a, 1) << "fading";
  w.StepSeconds(6);
  EXPECT_EQ(GameData::scores, 100);
  EXPECT_EQ(AchievementController::CountEnemyBoss("walker"), 1);
  EXPECT_EQ(AchievementController::Reports().size(), 1u);
  EXPECT_EQ(AchievementController::Reports().front().kind, TypeQuest::enemy);
  EXPECT_FALSE(e->gameObject()->activeSelf()) << "gone";
  EXPECT_FALSE(w.HeroDead());
}

INSTANTIATE_TEST_SUITE_P(Ways, KillsCountOnce, ::testing::ValuesIn(WAYS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
