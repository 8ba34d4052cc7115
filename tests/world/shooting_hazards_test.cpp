// The shooters' rhythm: the fire gun's blow from 1 s to 2 s of each cycle,
// held at time scale 0; the cannon only near the hero, its timer held far
// from him; the moving cannon aiming at him from any range.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "tests/world/hazard_world.h"
#include "world/Canon.h"
#include "world/ExplosiveBullet.h"
#include "world/Gun.h"
#include "world/MovingCanon.h"
#include "world/ShotLife.h"

namespace {

using namespace engine;

constexpr Vec3 FAR{30, 4, 0};  // well out of every shooter's range

bool FlameBurns(GameObject* gun) {
  GameObject* fire = gun->transform()->GetChild(0)->gameObject();
  return fire->activeInHierarchy() && fire->GetComponent<Collider>()->enabled();
}

struct BlowCase {
  float at;
  bool blowing;
};

class FireGunCycle : public ::testing::TestWithParam<BlowCase> {};

TEST_P(FireGunCycle, BlowsFromOneToTwoSecondsOfEachCycle) {
  hazardtest::HazardWorld w;
  GameObject* gun = w.Place("fire_gun", FAR);
  w.StepSeconds(GetParam().at);
  auto* ps = gun->transform()->GetChild(0)->GetComponent<ParticleSystem>();
  EXPECT_EQ(gun->GetComponent<Gun>()->Blowing(), GetParam().blowing);
  EXPECT_EQ(ps->isEmitting(), GetParam().blowing);
  EXPECT_EQ(FlameBurns(gun), GetParam().blowing);  // no burning flame while it is quiet
}

INSTANTIATE_TEST_SUITE_P(Times, FireGunCycle,
                         ::testing::Values(BlowCase{0.5f, false}, BlowCase{1.5f, true}, BlowCase{2.5f, false},
                                           BlowCase{3.5f, true}, BlowCase{20.5f, false}, BlowCase{21.5f, true}));

TEST(FireGun, HoldsAtTimeScaleZero) {
  hazardtest::HazardWorld w;
  Gun* gun = w.Place("fire_gun", FAR)->GetComponent<Gun>();
  w.StepSeconds(1.5f);
  const float held = gun->time2Shoot;
  Time::timeScale = 0;
  w.StepSeconds(3);
  EXPECT_FLOAT_EQ(gun->time2Shoot, held);
  EXPECT_TRUE(gun->Blowing());
  Time::timeScale = 1;
  w.StepSeconds(0.6f);
  EXPECT_FALSE(gun->Blowing());
}

TEST(FireGun, DirectionTurnsItUpOrDown) {
  hazardtest::HazardWorld w;
  GameObject* up = w.Place("fire_gun", FAR);
  GameObject* down = w.Place("fire_gun", FAR + Vec3{3, 0, 0});
  down->GetComponent<Gun>()->dir = Gun::DOWN;
  w.StepFrames(2);
  // The flame runs along the effect's up axis.
  EXPECT_NEAR(up->transform()->GetChild(0)->up().y, 1, 1e-4f);
  EXPECT_NEAR(down->transform()->GetChild(0)->up().y, -1, 1e-4f);
}

int Shots() { return int(FindObjectsOfType<ExplosiveBullet>(true).size()); }

TEST(Cannon, FiresEveryThreeSecondsOnlyNearTheHero) {
  hazardtest::HazardWorld w;
  GameObject* far = w.Place("canon", FAR);
  Canon* c = far->GetComponent<Canon>();
  w.StepSeconds(10);
  EXPECT_EQ(Shots(), 0);
  EXPECT_FLOAT_EQ(c->timeShootAgain, 0);  // held while he is away

  // Brought within 8 units (above him, so its shots fly over).
  far->transform()->SetPosition(w.pos() + Vec3{6, 3, 0});
  w.StepSeconds(3.5f);
  EXPECT_EQ(Shots(), 1);
  w.StepSeconds(3);
  EXPECT_EQ(Shots(), 2);
  EXPECT_FALSE(w.hero->IsDead());
}

TEST(MovingCannon, AimsFromAnyRangeAndFiresEveryTwoSecondsWithinSeven) {
  hazardtest::HazardWorld w;
  GameObject* g = w.Place("moving_canon", FAR);
  auto* mc = g->GetComponent<MovingCanon>();
  w.StepSeconds(5);
  EXPECT_FLOAT_EQ(mc->timeShootAgain, 0);
  // The barrel's axis points away from the hero.
  Vec3 axis = mc->gGunBarrel->right();
  Vec3 away = mc->gGunBarrel->position() - w.pos();
  float len = std::sqrt(away.x * away.x + away.y * away.y);
  EXPECT_NEAR(axis.x, away.x / len, 1e-3f);
  EXPECT_NEAR(axis.y, away.y / len, 1e-3f);

  // Within 7 units, high above him: a shot every 2 s, each flying at him.
  g->transform()->SetPosition(w.pos() + Vec3{5, 6, 0});
  w.StepSeconds(5);
  const int shots = int(FindObjectsOfType<ShotLife>(true).size());
  EXPECT_EQ(shots, 2);
}

}  // namespace
