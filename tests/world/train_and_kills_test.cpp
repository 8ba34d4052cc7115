// The three-car train sets off half a second after the hero first touches
// its trigger and stops lined up, car 3 in front, carrying the hero; every
// trap kills the hero once and names itself in the death line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "player/PlayerDie.h"
#include "tests/world/trap_world.h"
#include "world/SawBlade.h"
#include "world/TrapMoveRectangle.h"
#include "world/TrapThorn.h"
#include "world/TrapTrain.h"
#include "world/TrapTrainParent.h"
#include "world/templates_traps.h"

namespace {

using namespace engine;
using traptest::AIR_Y;
using traptest::REST_Y;
using traptest::TrapWorld;

// The train's path: set off at (2, y) heading right, counted length 10.
const std::vector<Vec3> RAILS = {{2, AIR_Y, 0}, {6, AIR_Y, 0}, {12, AIR_Y, 0}, {16, AIR_Y, 0}};

TrapTrainParent* Train(float speed) {
  GameObject* holder = GameObject::Create("train");
  holder->transform()->SetPosition(RAILS.front());
  TrapTrainParent* t = BuildTrain(*holder, RAILS);
  for (TrapTrain* car : {t->train1.get(), t->train2.get(), t->train3.get()}) car->speedMove = speed;
  return t;
}

std::vector<Vec3> Cars(const TrapTrainParent* t) {
  return {t->train1->transform()->position(), t->train2->transform()->position(), t->train3->transform()->position()};
}

TEST(Train, SetsOffHalfASecondAfterTheHeroAndStopsLinedUpCarThreeInFront) {
  TrapWorld w;
  TrapTrainParent* train = Train(5);  // 10 counted units: a 2 s run
  w.StepSeconds(1);
  EXPECT_FALSE(train->fristContactPlayer);  // the hero is nowhere near its trigger
  const float gap = train->minDistance;
  ASSERT_GT(gap, TrapTrain::GAP);
  const std::vector<Vec3> lined = {RAILS[0], RAILS[0] + Vec3{gap, 0, 0}, RAILS[0] + Vec3{2 * gap, 0, 0}};

  // Dropped onto the cars' start.
  w.heroObj->transform()->SetPosition({3, AIR_Y + 1.5f, 0});
  w.StepFrames(2);
  ASSERT_TRUE(train->fristContactPlayer);
  EXPECT_EQ(Cars(train), lined);
  w.StepSeconds(0.4f);
  EXPECT_EQ(Cars(train), lined);  // not yet
  EXPECT_FALSE(train->train1->hasRun());
  w.StepSeconds(0.2f);
  EXPECT_TRUE(train->train3->running());
  EXPECT_GT(train->train3->transform()->position().x, lined[2].x);

  w.StepSeconds(3);
  const Vec3 end = RAILS.back();
  const std::vector<Vec3> cars = Cars(train);
  EXPECT_NEAR(cars[2].x, end.x, 1e-3f);
  EXPECT_NEAR(cars[1].x, end.x - gap, 1e-3f);
  EXPECT_NEAR(cars[0].x, end.x - 2 * gap, 1e-3f);
  for (const Vec3& c : cars) EXPECT_NEAR(c.y, AIR_Y, 1e-3f);
  // The hero came along on the cars.
  EXPECT_GT(w.heroPos().x, end.x - 3 * gap);
  EXPECT_GT(w.heroPos().y, AIR_Y);

  // It runs once: touching it again changes nothing.
  w.heroObj->transform()->SetParent(nullptr);
  w.PutHero(0);
  w.StepFrames(5);
  w.heroObj->transform()->SetPosition({3, AIR_Y + 1.5f, 0});
  w.StepSeconds(2);
  EXPECT_EQ(Cars(train), cars);
}

TEST(Train, ACarRidesTheHeroWhileHeTouchesIt) {
  TrapWorld w;
  TrapTrainParent* train = Train(2);
  w.StepFrame();
  w.heroObj->transform()->SetPosition({2 + train->minDistance, AIR_Y + 1, 0});
  w.StepSeconds(1.5f);
  ASSERT_NE(w.heroObj->transform()->parent(), nullptr);
  EXPECT_EQ(w.heroObj->transform()->parent(), train->train2->transform());
  const float onCar = w.heroPos().x - train->train2->transform()->position().x;
  w.StepSeconds(1);
  EXPECT_NEAR(w.heroPos().x - train->train2->transform()->position().x, onCar, 0.05f);
}

struct KillCase {
  const char* label;
  const char* name;
  std::function<void(GameObject&)> build;  // at the hero's place
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.label; }

class TrapKills : public ::testing::TestWithParam<KillCase> {};

TEST_P(TrapKills, TheHeroOnceWithItsNameInTheDeathLine) {
  const KillCase& c = GetParam();
  TrapWorld w;
  GameObject* holder = GameObject::Create("trap");
  c.build(*holder);
  w.StepSeconds(1.5f);
  EXPECT_TRUE(w.heroObj->GetComponent<PlayerDie>()->die);
  EXPECT_EQ(w.Count(std::string("event hero_die ") + c.name), 1) << ::testing::PrintToString(w.lines);
  EXPECT_EQ(w.Count("event hero_die"), 1);
}

const KillCase KILLS[] = {
    {"Saw", SAW_NAME,
     [](GameObject& g) { BuildSawBlade(g, {{-0.5f, REST_Y, 0}, {0.5f, REST_Y, 0}}); }},
    {"RectangleTrap", TRAP_RECTANGLE_NAME,
     [](GameObject& g) { BuildTrapMoveRectangle(g, {{0, REST_Y, 0}, {0, REST_Y + 1, 0}}); }},
    {"BurningFireJet", FIRE_JET_NAME,
     [](GameObject& g) {
       g.transform()->SetPosition({0, traptest::GROUND_Y, 0});
       BuildFireJet(g, TrapFire::TypeStart::fire);
     }},
    // Its thorns come out 2.05 s in.
    {"ThornTrapStartingAtRest", THORN_TRAP_NAME,
     [](GameObject& g) {
       g.transform()->SetPosition({0, traptest::GROUND_Y, 0});
       BuildThornTrap(g, 1)->timerAttack = 0.5f;
     }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, TrapKills, ::testing::ValuesIn(KILLS),
                         [](const ::testing::TestParamInfo<KillCase>& i) { return std::string(i.param.label); });

// Thorns at rest and a jet between flames are harmless.
TEST(TrapKills, OnlyWhileTheThornsAreOutOrTheFlameBurns) {
  TrapWorld w;
  GameObject* thorn = GameObject::Create("thorn");
  thorn->transform()->SetPosition({0, traptest::GROUND_Y, 0});
  BuildThornTrap(*thorn, 1);
  GameObject* jet = GameObject::Create("jet");
  jet->transform()->SetPosition({0.3f, traptest::GROUND_Y, 0});
  BuildFireJet(*jet, TrapFire::TypeStart::notFire);
  w.StepSeconds(1.3f);
  EXPECT_FALSE(w.heroObj->GetComponent<PlayerDie>()->die);
  w.StepSeconds(0.4f);  // the flame is up at 1.5 s
  EXPECT_TRUE(w.heroObj->GetComponent<PlayerDie>()->die);
  EXPECT_EQ(w.Count("event hero_die fire_jet"), 1);
}

}  // namespace
