// The global layer matrix: switching a pair parts touching colliders at once
// and keeps them apart, for solid and trigger contacts, across scene loads.
#include "engine/core/SceneManager.h"
#include "tests/engine/physics/physics_test_world.h"

namespace physics_test {
namespace {

constexpr int HERO = 8;
constexpr int MAP = 9;

// The box starts exactly on the floor: its centre is at 0.5 and the ground's top at 0, so contact
// begins without a drop.
TEST_F(PhysicsTest, SwitchingOffPartsTouchingBodiesAndTheyFallThrough) {
  auto* ground = Ground();
  ground->layer = MAP;
  auto* box = Make("box", {0, 0.5f});
  box->layer = HERO;
  auto* rb = Body(box, BodyType::Dynamic);
  Box(box);
  auto* log = box->AddComponent<ContactLog>();
  Steps(30);
  ASSERT_EQ(log->Count("CollisionEnter:ground"), 1);
  // Read after the box has settled at about 0.5, so the later drop of more than 1 can only come
  // from falling through the floor.
  float restingY = box->transform()->position().y;

  Physics::SetLayerCollision(HERO, MAP, false);
  EXPECT_FALSE(Physics::GetLayerCollision(MAP, HERO));  // symmetric
  EXPECT_EQ(log->Count("CollisionExit:ground"), 1);     // at once, before any step
  Steps(30);
  EXPECT_LT(box->transform()->position().y, restingY - 1.0f);
  EXPECT_LT(rb->velocity().y, 0.0f);
  // The exit was already reported inside the SetLayerCollision call; the steps that follow must
  // not report it again.
  EXPECT_EQ(log->Count("CollisionExit:ground"), 1);
  EXPECT_EQ(log->Count("CollisionEnter:ground"), 1);
}

TEST_F(PhysicsTest, SwitchingOffStopsTriggersAndSwitchingBackStartsThem) {
  auto* zone = Make("zone", {0, 0});
  zone->layer = MAP;
  // The zone has no body and is four units wide, and the kinematic visitor ignores gravity, so the
  // overlap ends only through the matrix.
  Box(zone, {4, 4}, true);
  auto* v = Make("visitor", {0, 0});
  v->layer = HERO;
  Body(v, BodyType::Kinematic);
  Box(v);
  auto* log = zone->AddComponent<ContactLog>();
  Steps(2);
  Physics::SetLayerCollision(HERO, MAP, false);
  EXPECT_EQ(log->Count("TriggerExit:visitor"), 1);
  size_t before = log->events.size();
  Steps(5);
  EXPECT_EQ(log->events.size(), before);  // no stays while switched off
  Physics::SetLayerCollision(HERO, MAP, true);
  Steps(2);
  // The first enter came before the switch, the second after it. The extra step is needed for the
  // stay that must close the log.
  EXPECT_EQ(log->Count("TriggerEnter:visitor"), 2);
  EXPECT_EQ(log->events.back(), "TriggerStay:visitor");
}

TEST_F(PhysicsTest, MatrixLastsAcrossSceneLoadsUntilSwitchedBack) {
  SceneManager::Register("LayerTestScene", [] {});
  Physics::SetLayerCollision(HERO, 25, false);
  SceneManager::LoadScene("LayerTestScene");
  Steps(1);
  EXPECT_FALSE(Physics::GetLayerCollision(HERO, 25));
  EXPECT_TRUE(Physics::GetLayerCollision(HERO, 24));
  // The mask holds one bit per layer, so only bit 25 is clear and the other 31 stay set.
  EXPECT_EQ(Physics::GetLayerCollisionMask(HERO), ~(1u << 25));
  Physics::SetLayerCollision(25, HERO, true);
  EXPECT_TRUE(Physics::GetLayerCollision(HERO, 25));
}

TEST_F(PhysicsTest, LayersOutsideTheMatrixAreReportedAndIgnored) {
  Physics::SetLayerCollision(32, 1, false);
  Physics::SetLayerCollision(-1, 1, false);
  EXPECT_GE(Log::ErrorCount(), 1);
  // Layer 1 is the valid half of both calls, so a write that wrapped round, such as 32 landing on
  // bit 0, would show in its row.
  for (int l = 0; l < 32; ++l) EXPECT_TRUE(Physics::GetLayerCollision(1, l));
}

}  // namespace
}  // namespace physics_test
