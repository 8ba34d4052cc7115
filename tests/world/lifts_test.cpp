// The lifts: the endless elevator loops its platforms, the wheel turns with
// level seats, the zigzag lift climbs its legs, the box lift waits only at
// its start, and the shuttle stays within its travel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "tests/world/platform_test_world.h"
#include "world/Box.h"
#include "world/PlatformMutil.h"
#include "world/RotateMotor.h"
#include "world/Zigzag.h"
#include "world/pHorizontal.h"

namespace {

using namespace engine;
using namespace platformtest;

std::vector<float> Heights(const PlatformMutil* m) {
  std::vector<float> ys;
  for (const Ref<Transform>& t : m->posPlatform) ys.push_back(t->position().y);
  std::sort(ys.begin(), ys.end());
  return ys;
}

struct ElevatorCase {
  const char* name;
  PlatformMutil::TypeMove type;
};

class ElevatorLoop : public ::testing::TestWithParam<ElevatorCase> {};

// Over several loops the column keeps its platforms in one band, each
// re-entering at the far end.
TEST_P(ElevatorLoop, PlatformsLoopWithinTheColumn) {
  BareWorld w;
  GameObject* e = GameObject::Create("elevator");
  e->transform()->SetPosition({2, 0, 0});
  Platforms::BuildElevator(*e, GetParam().type, 3, 2.5f);
  auto* m = e->GetComponent<PlatformMutil>();
  m->speedMove = 2;
  w.StepFrame();
  const std::vector<float> start = Heights(m);
  int jumps = 0;
  std::vector<float> before = start;
  for (int i = 0; i < 60 * 8; ++i) {
    w.StepFrame();
    for (size_t k = 0; k < m->posPlatform.size(); ++k) {
      float y = m->posPlatform[k]->position().y;
      EXPECT_GE(y, start.front() - 2.6f);
      EXPECT_LE(y, start.back() + 2.6f);
      if (std::fabs(y - before[k]) > 1) ++jumps;
      before[k] = y;
    }
  }
  EXPECT_GE(jumps, 5);  // 16 units of travel over a 7.5-unit loop
  // The platforms stay spread out: none pile up on another.
  std::vector<float> ys = Heights(m);
  for (size_t k = 1; k < ys.size(); ++k) EXPECT_GT(ys[k] - ys[k - 1], 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Table, ElevatorLoop,
                         ::testing::Values(ElevatorCase{"up", PlatformMutil::up}, ElevatorCase{"down", PlatformMutil::down}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Elevator, StandsStillWhenTheHeroIsFar) {
  BareWorld w(1.0f / 60, {-20, 0, 0});
  GameObject* e = GameObject::Create("elevator");
  Platforms::BuildElevator(*e, PlatformMutil::up, 3, 2.5f);
  auto* m = e->GetComponent<PlatformMutil>();
  w.StepFrame();
  const std::vector<float> start = Heights(m);
  w.StepSeconds(2);
  EXPECT_EQ(Heights(m), start);
}

TEST(Elevator, ADownElevatorCarriesTheHeroAndLeavingGivesHisGravityBack) {
  RideWorld w;
  GameObject* e = GameObject::Create("elevator");
  e->transform()->SetPosition(AIR);
  Platforms::BuildElevator(*e, PlatformMutil::down, 3, 2.5f);
  auto* m = e->GetComponent<PlatformMutil>();
  m->speedMove = 1;
  Transform* top = m->posPlatform.front().get();
  w.DropHeroAt(AIR + Vec3{0, 0.7f, 0});
  ASSERT_TRUE(w.StepUntil([&] { return w.heroObj->transform()->parent() == top; }, 60));
  EXPECT_FLOAT_EQ(w.body()->gravityScale, PlatformMutil::DOWN_RIDE_GRAVITY);
  float gap = w.pos().y - top->position().y;
  w.StepSeconds(1);
  EXPECT_NEAR(w.pos().y - top->position().y, gap, 0.05f);
  EXPECT_LT(top->position().y, AIR.y - 0.9f);
  // He jumps off. (Held long enough, the jump would reach the platform that
  // looped in above, which takes him again.)
  w.Hold(TamsoControls::Button::Jump);
  EXPECT_TRUE(w.StepUntil([&] { return w.body()->gravityScale == PlatformMutil::HERO_GRAVITY; }, 10));
  w.LetGo(TamsoControls::Button::Jump);
  EXPECT_EQ(w.heroObj->transform()->parent(), nullptr);
  EXPECT_GT(w.pos().y - top->position().y, gap + 0.1f);
}

// A platform that loops to the top lets go of the hero rather than taking
// him along.
TEST(Elevator, ALoopingPlatformLeavesTheHeroBehind) {
  RideWorld w;
  GameObject* e = GameObject::Create("elevator");
  e->transform()->SetPosition(AIR);
  Platforms::BuildElevator(*e, PlatformMutil::down, 2, 2.5f);
  auto* m = e->GetComponent<PlatformMutil>();
  m->speedMove = 2;
  Transform* bottom = m->posPlatform.back().get();
  w.DropHeroAt(bottom->position() + Vec3{0, 0.7f, 0});
  ASSERT_TRUE(w.StepUntil([&] { return w.heroObj->transform()->parent() == bottom; }, 60));
  const float startY = w.pos().y;
  // He rides it all the way down, even at this pace.
  int carried = 0, frames = 0;
  ASSERT_TRUE(w.StepUntil([&] {
    ++frames;
    carried += w.heroObj->transform()->parent() == bottom;
    return bottom->position().y > AIR.y - 1;  // it looped
  }, 120));
  EXPECT_GE(carried, frames - 2);
  EXPECT_NE(w.heroObj->transform()->parent(), bottom);
  EXPECT_LT(w.pos().y, startY);
}

// A lift that moves under the hero keeps him as its child the whole ride,
// up, down and sideways, and he keeps his place on it.
struct RideCase {
  const char* name;
  void (*build)(GameObject&);
  void (*setup)(GameObject&);
};

void PrintTo(const RideCase& c, std::ostream* os) { *os << c.name; }

class LiftRide : public ::testing::TestWithParam<RideCase> {};

TEST_P(LiftRide, CarriesTheHeroTheWholeWay) {
  RideWorld w;
  GameObject* lift = Place(GetParam().build, AIR, GetParam().name);
  GetParam().setup(*lift);
  w.DropHeroAt(AIR + Vec3{0, 0.7f, 0});
  ASSERT_TRUE(w.StepUntil([&] { return w.heroObj->transform()->parent() == lift->transform(); }, 60));
  const Vec3 start = lift->transform()->position();
  const Vec3 offset = w.pos() - start;
  int carried = 0;
  float travel = 0;
  for (int i = 0; i < 60 * 3; ++i) {
    w.StepFrame();
    carried += w.heroObj->transform()->parent() == lift->transform();
    travel = std::max(travel, (lift->transform()->position() - start).Magnitude());
  }
  EXPECT_EQ(carried, 60 * 3);
  EXPECT_GT(travel, 1.0f);  // it did move him
  const Vec3 now = w.pos() - lift->transform()->position();
  EXPECT_NEAR(now.x, offset.x, 0.05f);
  EXPECT_NEAR(now.y, offset.y, 0.05f);
}

const RideCase RIDES[] = {
    {"zigzag", Platforms::BuildZigzag, [](GameObject&) {}},
    {"shuttle", Platforms::BuildShuttle,
     [](GameObject& g) {
       auto* s = g.GetComponent<pHorizontal>();
       s->typeMove = pHorizontal::right;
       s->posX = 1;
       s->speedMove = 2;
     }},
};
INSTANTIATE_TEST_SUITE_P(Table, LiftRide, ::testing::ValuesIn(RIDES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Elevator, LeavingAnUpElevatorAlsoSetsTheHerosGravity) {
  RideWorld w;
  GameObject* e = GameObject::Create("elevator");
  e->transform()->SetPosition(AIR);
  Platforms::BuildElevator(*e, PlatformMutil::up, 3, 2.5f);
  w.DropHeroAt(AIR + Vec3{0, 0.7f, 0});
  w.StepFrames(20);
  EXPECT_EQ(w.heroObj->transform()->parent(), nullptr);  // an up elevator only pushes him
  w.body()->gravityScale = 1;
  w.Hold(TamsoControls::Button::Jump);
  w.StepFrames(10);
  w.LetGo(TamsoControls::Button::Jump);
  EXPECT_FLOAT_EQ(w.body()->gravityScale, PlatformMutil::HERO_GRAVITY);
}

TEST(Wheel, TurnsWhileTheCameraIsNearAndKeepsItsSeatsLevel) {
  BareWorld w;
  GameObject* wheel = Place(Platforms::BuildWheel, {3, 0, 0}, "wheel");
  auto* r = wheel->GetComponent<RotateMotor>();
  w.StepFrames(60);  // 50 physics steps
  EXPECT_TRUE(r->checkRotTrot);
  EXPECT_NEAR(wheel->transform()->eulerAngles().z, 50 * RotateMotor::STEP_DEGREES, 0.6f);
  Vec3 first = r->motor1->position();
  EXPECT_NEAR(std::hypot(first.x - 3, first.y), Platforms::WHEEL_RADIUS, 1e-3f);
  EXPECT_GT(first.y, 0.5f);  // counter-clockwise from the right
  for (const Ref<Transform>* s : {&r->motor1, &r->motor2, &r->motor3, &r->motor4}) {
    float z = (*s)->eulerAngles().z;
    EXPECT_NEAR(std::min(z, 360 - z), 0, 1e-3f);
  }
  w.camera->transform()->SetPosition({30, 0, -10});
  float z = wheel->transform()->eulerAngles().z;
  w.StepFrames(30);
  EXPECT_FALSE(r->checkRotTrot);
  EXPECT_EQ(wheel->transform()->eulerAngles().z, z);
}

TEST(Wheel, ASeatCarriesTheHero) {
  RideWorld w;
  GameObject* wheel = Place(Platforms::BuildWheel, AIR, "wheel");
  auto* r = wheel->GetComponent<RotateMotor>();
  Transform* seat = r->motor2.get();  // the top one
  w.DropHeroAt(seat->position() + Vec3{0, 0.7f, 0});
  ASSERT_TRUE(w.StepUntil([&] { return w.heroObj->transform()->parent() == seat; }, 60));
  float x = w.pos().x;
  w.StepSeconds(1);
  EXPECT_LT(w.pos().x, x - 0.5f);  // the top seat goes left
  EXPECT_EQ(w.heroObj->transform()->parent(), seat);
}

// Positions where the lift turns (its legs' ends), in order, over one climb
// and descent.
TEST(ZigzagLift, ClimbsItsThreeLegsAndComesBackTheSameWay) {
  for (bool isLeft : {true, false}) {
    SCOPED_TRACE(isLeft ? "isLeft" : "right first");
    BareWorld w;
    GameObject* z = Place(Platforms::BuildZigzag, {0, 0, 0}, "zigzag");
    z->GetComponent<Zigzag>()->isLeft = isLeft;
    const float a = isLeft ? 1 : -1;
    std::vector<Vec3> corners;
    Vec3 prev = z->transform()->position();
    Vec3 dir{};
    for (int i = 0; i < 60 * 6; ++i) {
      w.StepFrame();
      Vec3 p = z->transform()->position();
      Vec3 d = p - prev;
      if (d.x * dir.x < 0 || d.y * dir.y < 0) corners.push_back(prev);
      if (d.Magnitude() > 0) dir = d;
      prev = p;
    }
    ASSERT_GE(corners.size(), 5u);
    const Vec3 want[] = {{a, 1.5f, 0}, {-a, 3, 0}, {a, 4.5f, 0}, {-a, 3, 0}, {a, 1.5f, 0}};
    for (int k = 0; k < 5; ++k) {
      EXPECT_NEAR(corners[k].x, want[k].x, 1e-4f) << k;
      EXPECT_NEAR(corners[k].y, want[k].y, 1e-4f) << k;
    }
  }
}

TEST(BoxLift, WaitsOnlyAtItsStartAndSinksItsDistance) {
  BareWorld w;
  GameObject* g = Place(Platforms::BuildBoxLift, {0, 0, 0}, "box");
  auto* b = g->GetComponent<Box>();
  b->dir = Box::DOWN;
  b->distance = 2;
  b->speed = 2;
  w.StepSeconds(1.9f);
  EXPECT_EQ(g->transform()->position().y, 0);  // the first wait
  int atFar = 0, atStart = 0;
  float lowest = 0;
  for (int i = 0; i < 60 * 4; ++i) {
    w.StepFrame();
    float y = g->transform()->position().y;
    lowest = std::min(lowest, y);
    atFar += y < -1.9f;
    atStart += y == 0;
  }
  EXPECT_NEAR(lowest, -2, 0.04f);
  EXPECT_LE(atFar, 6);     // it turns at once at the far point
  EXPECT_GE(atStart, 60);  // and waits about 2 s back at its start
}

TEST(Shuttle, RunsWithinItsTravelEitherSideOfItsStart) {
  for (auto type : {pHorizontal::left, pHorizontal::right}) {
    BareWorld w;
    GameObject* g = Place(Platforms::BuildShuttle, {0, 0, 0}, "shuttle");
    auto* s = g->GetComponent<pHorizontal>();
    s->typeMove = type;
    s->posX = 1;
    s->speedMove = 2;
    w.StepFrame();
    float first = g->transform()->position().x;
    EXPECT_EQ(first > 0, type == pHorizontal::right);
    float lo = 0, hi = 0;
    for (int i = 0; i < 60 * 4; ++i) {
      w.StepFrame();
      lo = std::min(lo, g->transform()->position().x);
      hi = std::max(hi, g->transform()->position().x);
    }
    EXPECT_NEAR(lo, -1, 0.05f);
    EXPECT_NEAR(hi, 1, 0.05f);
  }
  BareWorld w;
  GameObject* g = Place(Platforms::BuildShuttle, {0, 0, 0}, "shuttle");
  g->GetComponent<pHorizontal>()->typeMove = pHorizontal::none;
  w.StepSeconds(1);
  EXPECT_EQ(g->transform()->position().x, 0);
}

}  // namespace
