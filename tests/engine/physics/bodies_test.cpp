// Bodies: rest, time scale 0, transform writes, forces and impulses, constraints.
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "tests/engine/physics/physics_test_world.h"

namespace physics_test {
namespace {

// dropHeight is the starting y of the body's centre. Ground and edge chain both have their surface
// at y = 0, so the shapes used here come to rest near 0.5 in every row.
struct RestCase {
  const char* name;
  bool circle;
  bool edgeGround;
  float dropHeight;
};

// A body that has come to rest reads exactly zero, whatever it rests on.
TEST_F(PhysicsTest, BodyAtRestReadsExactlyZero) {
  const RestCase cases[] = {
      {"box on box", false, false, 0.5f},
      {"box dropped on box", false, false, 3},
      {"circle on box", true, false, 1},
      {"box on edge chain", false, true, 2},
      {"circle on edge chain", true, true, 2},
  };
  for (const RestCase& rc : cases) {
    SCOPED_TRACE(rc.name);
    // Removes the previous row's ground and body, which would otherwise share the space with the
    // new ones.
    World::Reset();
    if (rc.edgeGround) {
      auto* g = Make("ground", {0, 0});
      // The body lands at x = 0.3, on the middle segment between the joints at -1 and 1.
      g->AddComponent<EdgeCollider>(std::vector<Vec2>{{-20, 0}, {-1, 0}, {1, 0}, {20, 0}});
    } else {
      Ground();
    }
    auto* o = Make("o", {0.3f, rc.dropHeight});
    auto* rb = Body(o, BodyType::Dynamic);
    if (rc.circle)
      o->AddComponent<CircleCollider>(0.5f);
    else
      Box(o);
    // 150 steps of 0.02 s give 3 s to fall and settle.
    Steps(150);
    // Compared exactly, while the height below has a tolerance, because Box2D lets touching shapes
    // settle with a small gap or overlap.
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
    EXPECT_EQ(rb->angularVelocity(), 0.0f);
    EXPECT_NEAR(o->transform()->position().y, 0.5f, 0.03f);
  }
}

// Before Box2D puts it to sleep, a resting body reads zero too (no solver noise).
TEST_F(PhysicsTest, RestingBodyReadsZeroBeforeItSleeps) {
  Ground();
  auto* o = Make("o", {0, 0.5f});
  auto* rb = Body(o, BodyType::Dynamic);
  Box(o);
  // 20 steps are 0.4 s, less than the half second of stillness Box2D waits before putting a body
  // to sleep. The zero readings therefore cannot come from sleep, which the last check confirms.
  for (int i = 0; i < 20; ++i) {
    Steps(1);
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0})) << "step " << i;
  }
  EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(PhysicsTest, NoStepRunsAtTimeScaleZero) {
  auto* o = Make("o", {0, 5});
  auto* rb = Body(o, BodyType::Dynamic);
  Box(o);
  auto* zone = Make("zone", {0, 5});
  // The zone is a trigger that encloses the body from the start, so the first physics step to run
  // would report an enter.
  Box(zone, {3, 3}, true);
  auto* log = zone->AddComponent<ContactLog>();
  Time::timeScale = 0;
  // Frames still run at scale 0, but without physics steps there is no fall and no trigger event.
  for (int i = 0; i < 30; ++i) World::Current().Frame(1 / 60.f);
  EXPECT_EQ(o->transform()->position(), (Vec3{0, 5, 0}));
  EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
  EXPECT_TRUE(log->events.empty());
  Time::timeScale = 1;
  for (int i = 0; i < 30; ++i) World::Current().Frame(1 / 60.f);
  EXPECT_LT(o->transform()->position().y, 4.9f);
  // The overlap that existed during the pause is reported once after time resumes.
  EXPECT_EQ(log->Count("TriggerEnter:o"), 1);
}

TEST_F(PhysicsTest, TransformWriteMovesTheBodyAndKeepsItsVelocity) {
  auto* o = Make("o", {0, 0});
  // The last argument switches gravity off for this body, so y and the velocity stay as the test
  // sets them.
  auto* rb = Body(o, BodyType::Dynamic, 0);
  Box(o);
  rb->SetVelocity({2, 0});
  Steps(1);
  // One step at speed 2 covers 2 * 0.02 = 0.04; after the write the same distance is added to the
  // new position, giving 10.04.
  EXPECT_NEAR(o->transform()->position().x, 0.04f, 1e-4f);
  o->transform()->SetPosition({10, 5, 1});
  EXPECT_EQ(rb->velocity(), (Vec2{2, 0}));
  Steps(1);
  EXPECT_NEAR(rb->position().x, 10.04f, 1e-4f);
  EXPECT_NEAR(rb->position().y, 5, 1e-4f);
  EXPECT_NEAR(o->transform()->position().x, 10.04f, 1e-4f);
  EXPECT_EQ(o->transform()->position().z, 1);  // depth is the game's, physics keeps it
  EXPECT_EQ(rb->velocity(), (Vec2{2, 0}));
  // A parent's move carries a body on a child object along too.
  auto* parent = Make("parent", {0, 0});
  auto* child = Make("child", {1, 0}, parent->transform());
  auto* crb = Body(child, BodyType::Kinematic);
  Box(child);
  // This step creates the child's Box2D body, so the parent's move has to reach a body that
  // already exists.
  Steps(1);
  parent->transform()->SetPosition({0, 3, 0});
  Steps(1);
  EXPECT_NEAR(crb->position().y, 3, 1e-4f);
  // The child's own transform is never written: its local (1, 0) under a parent at (0, 3) gives
  // (1, 3).
  EXPECT_NEAR(crb->position().x, 1, 1e-4f);
}

TEST_F(PhysicsTest, ForceActsOverOneStepImpulseAtOnce) {
  auto* o = Make("o", {0, 0});
  auto* rb = Body(o, BodyType::Dynamic, 0);
  Box(o);
  rb->mass = 2;
  Steps(1);
  rb->AddForce({4, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().x, 2, 1e-5f);  // impulse / mass, readable at once
  // Replaces the velocity left by the impulse, so what follows measures the force alone.
  rb->SetVelocity({});
  rb->AddForce({10, 0});
  EXPECT_EQ(rb->velocity().x, 0);
  Steps(1);
  // Force / mass * step length: 10 / 2 * 0.02 = 0.1. Until the step runs, the force does not show
  // in the velocity.
  EXPECT_NEAR(rb->velocity().x, 10 / 2.0f * Time::fixedDeltaTime, 1e-5f);
  Steps(3);
  EXPECT_NEAR(rb->velocity().x, 10 / 2.0f * Time::fixedDeltaTime, 1e-5f);  // spent after one step
}

TEST_F(PhysicsTest, ForcesAndVelocitySetBeforeTheBodyExistsApply) {
  // Set in the same call that builds the object, before any step created the Box2D body.
  auto* o = Make("o", {0, 0});
  auto* rb = Body(o, BodyType::Dynamic, 0);
  Box(o);
  rb->SetVelocity({1, 0});
  // Added on top of the velocity set just before. The order matters, as SetVelocity() replaces the
  // whole vector.
  rb->AddForce({0, 1}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().y, 1, 1e-5f);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
  EXPECT_NEAR(rb->velocity().y, 1, 1e-5f);
}

TEST_F(PhysicsTest, ConstraintsFreezeTheirAxes) {
  struct Case {
    RigidbodyConstraints c;
    bool xMoves, yMoves, turns;
  };
  // The first row freezes nothing and shows that the speeds set below do move and turn the body.
  const Case cases[] = {
      {RigidbodyConstraints::None, true, true, true},
      {RigidbodyConstraints::FreezePositionX, false, true, true},
      {RigidbodyConstraints::FreezePositionY, true, false, true},
      {RigidbodyConstraints::FreezeRotation, true, true, false},
      {RigidbodyConstraints::FreezeAll, false, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(unsigned(k.c));
    World::Reset();
    auto* o = Make("o", {0, 0});
    auto* rb = Body(o, BodyType::Dynamic);
    Box(o);
    rb->constraints = k.c;
    rb->SetVelocity({3, 2});
    rb->SetAngularVelocity(90);
    Steps(10);
    Vec3 p = o->transform()->position();
    // Compared with exactly zero: a frozen axis must not drift at all, and for y that includes
    // holding against gravity.
    EXPECT_EQ(p.x != 0, k.xMoves);
    EXPECT_EQ(p.y != 0, k.yMoves);
    EXPECT_EQ(o->transform()->eulerAngles().z != 0, k.turns);
    // A frozen axis must also read zero velocity, although a non-zero speed was set on it.
    if (!k.xMoves) {
      EXPECT_EQ(rb->velocity().x, 0);
    }
    if (!k.yMoves) {
      EXPECT_EQ(rb->velocity().y, 0);
    }
    if (!k.turns) {
      EXPECT_EQ(rb->angularVelocity(), 0);
    }
  }
}

TEST_F(PhysicsTest, BodyTypeAndSimulatedSwitchAtRuntime) {
  auto* o = Make("o", {0, 5});
  auto* rb = Body(o, BodyType::Static);
  Box(o);
  Steps(10);
  EXPECT_EQ(o->transform()->position().y, 5);
  // A plain field write on a live body; the following steps must pick it up and let the body fall.
  rb->bodyType = BodyType::Dynamic;
  Steps(10);
  float y = o->transform()->position().y;
  EXPECT_LT(y, 5);
  rb->simulated = false;
  Steps(10);
  // Exact equality: a body that is not simulated does not move at all, and the query below no
  // longer finds it.
  EXPECT_EQ(o->transform()->position().y, y);
  EXPECT_FALSE(Physics::OverlapPoint({0, y}));
  rb->simulated = true;
  Steps(1);
  EXPECT_LT(o->transform()->position().y, y);
}

TEST_F(PhysicsTest, KinematicMovePositionLandsOnTheTargetAndCarriesRiders) {
  auto* platform = Make("platform", {0, 0});
  auto* prb = Body(platform, BodyType::Kinematic);
  Box(platform, {4, 1});
  auto* rider = Make("rider", {0, 1});
  auto* rrb = Body(rider, BodyType::Dynamic);
  Box(rider);
  // Lets the rider settle on the platform before it starts to move.
  Steps(30);
  for (int i = 1; i <= 20; ++i) {
    // Each target is computed from i, so rounding does not build up over the 20 moves. 0.05 per
    // 0.02 s step is a speed of 2.5, and the last target is x = 1.
    prb->MovePosition({0.05f * i, 0});
    Steps(1);
  }
  EXPECT_NEAR(platform->transform()->position().x, 1.0f, 1e-5f);
  // Once the target is reached the platform reads zero again; the speed of a move does not linger.
  EXPECT_EQ(prb->velocity(), (Vec2{0, 0}));
  // Friction took the rider along: the platform moved with a real velocity.
  EXPECT_GT(rider->transform()->position().x, 0.2f);
  EXPECT_GT(rrb->velocity().x, 0.5f);
}

// Not-a-number input is reported and refused; the world goes on unharmed.
TEST_F(PhysicsTest, NonFiniteInputIsRefused) {
  Ground();
  auto* o = Make("o", {0, 2});
  auto* rb = Body(o, BodyType::Dynamic);
  Box(o);
  Steps(1);
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  // Four bad calls on a body that already exists. None may have an effect: the body must still
  // fall from 2 and come to rest at 0.5.
  rb->SetVelocity({nan, 0});
  rb->AddForce({0, inf}, ForceMode::Impulse);
  rb->AddForce({inf, 0});
  rb->MovePosition({nan, nan});
  auto* bad = Make("bad", {0, 5});
  // Here the bad position is written before the body is added, so it is met when the body is set
  // up.
  bad->transform()->SetPosition({nan, 1, 0});
  Body(bad, BodyType::Dynamic);
  Box(bad);
  Steps(100);
  EXPECT_GE(Log::ErrorCount(), 1);
  EXPECT_NEAR(o->transform()->position().y, 0.5f, 0.03f);
  EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
  // A transform write to an existing body takes another path than the calls above; the body must
  // keep a finite position.
  o->transform()->SetPosition({inf, 0, 0});
  Steps(1);
  EXPECT_TRUE(std::isfinite(rb->position().x));
}

}  // namespace
}  // namespace physics_test
