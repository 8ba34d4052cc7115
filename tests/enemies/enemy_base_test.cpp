// The shared base of the mid-size enemies and the bosses' stand-in: hits,
// a death that runs once, and listeners that go with the enemy.
#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "enemies/Bird.h"
#include "enemies/BossBase.h"
#include "enemies/EnemyBase.h"
#include "engine/physics/BoxCollider.h"
#include "tests/enemies/enemy_test_world.h"

using namespace enemytest;

namespace {

// A mid-size enemy as later kinds are written: its own death steps, and a
// listener for the bosses' death.
class Penguin : public EnemyBase {
 public:
  int deaths = 0;
  void Awake() override {
    Listen(EventID::YetiDie, [this](const std::any&) { Die(); });
  }

 protected:
  void OnDie() override {
    EnemyBase::OnDie();
    ++deaths;
  }
};

Penguin* MakePenguin(const char* name, int total) {
  engine::GameObject* g = engine::GameObject::Create(name);
  g->SetActive(false);
  auto* p = g->AddComponent<Penguin>();
  p->total = total;
  g->SetActive(true);
  return p;
}

TEST(EnemyBase, DiesOnTheLastHitOnceWhateverFollows) {
  EnemyWorld w;
  Penguin* p = MakePenguin("penguin", 3);
  p->Hurt();
  p->Hurt();
  EXPECT_FALSE(p->dieEnemy);
  p->Hurt();
  EXPECT_TRUE(p->dieEnemy);
  p->Hurt();
  p->Die();
  EventDispatcher::Instance()->PostEvent(EventID::YetiDie);
  EXPECT_EQ(p->deaths, 1);
  EXPECT_EQ(AchievementController::CountEnemyBoss("penguin"), 1);
}

TEST(EnemyBase, ItsListenersGoWithIt) {
  EnemyWorld w;
  Penguin* p = MakePenguin("penguin", 1);
  EXPECT_EQ(EventDispatcher::Instance()->ListenerCount(EventID::YetiDie), 1);
  engine::Destroy(p->gameObject());
  w.StepFrame();
  EXPECT_LE(EventDispatcher::Instance()->ListenerCount(EventID::YetiDie), 0);
}

// The shielded hero's head bump on a boss kills it through the boss base,
// once, even without a boss of the older kind beside it.
TEST(BossBase, TheShieldedHeadBumpKillsItOnce) {
  EnemyWorld w(10);
  engine::GameObject* g = engine::GameObject::Create("boss_stand_in");
  g->layer = Layers::BOSS;
  g->transform()->SetPosition({10, GROUND_Y + 1.2f, 0});
  g->AddComponent<engine::BoxCollider>(engine::Vec2{0.6f, 0.6f});
  auto* boss = g->AddComponent<BossBase>();
  w.hero->ActiveShield();
  w.PutHero(10, GROUND_Y + 0.7f);
  w.hero->checkHitUp = true;
  w.hero->CheckHitUp();
  w.hero->CheckHitUp();
  EXPECT_TRUE(boss->isDie);
  EXPECT_EQ(AchievementController::CountEnemyBoss("boss_stand_in"), 1);
  EXPECT_EQ(AchievementController::Reports().front().kind, TypeQuest::kill_boss);
}

// A flyer killed by a stomp or a bullet runs its bird's own death (it used
// to find the enemy already dead and do nothing), and credits the kill once.
TEST(BirdCompanion, DiesWithItsEnemyOnce) {
  EnemyWorld w(10);
  Enemy* e = w.Spawn("bird", 12, 0);
  w.StepFrames(5);
  Bird* bird = e->GetComponent<Bird>();
  e->Die();
  e->Die();
  bird->SpiderDie();
  EXPECT_TRUE(bird->isDie);
  EXPECT_EQ(e->gameObject()->tag, "Untagged");
  EXPECT_EQ(AchievementController::CountEnemyBoss("bird"), 1);
  w.StepSeconds(1);
  EXPECT_FALSE(e->gameObject()->activeSelf());
}

}  // namespace
