// A trigger switched on later, on a kinematic body that has gone to sleep,
// over a dynamic body resting asleep: the two still meet.
#include "tests/engine/physics/physics_test_world.h"

namespace physics_test {
namespace {

class LateTrigger : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LateTrigger, MeetsASleepingBody) {
  const bool addedLater = GetParam();  // added then, or disabled until then
  Ground();
  GameObject* rest = Make("resting", {0, 0.5f});
  auto* body = Body(rest, BodyType::Dynamic);
  Box(rest);
  auto* log = rest->AddComponent<ContactLog>();

  GameObject* flame = Make("flame", {0, 0.5f});
  auto* flameBody = Body(flame, BodyType::Kinematic);
  BoxCollider* box = addedLater ? nullptr : Box(flame, {0.5f, 0.5f}, true);
  if (box) box->SetEnabled(false);
  Steps(100);
  ASSERT_TRUE(body->IsSleeping());
  ASSERT_TRUE(flameBody->IsSleeping());

  if (box) box->SetEnabled(true);
  else Box(flame, {0.5f, 0.5f}, true);
  Steps(3);
  EXPECT_TRUE(log->Has("TriggerEnter:flame"));
}

INSTANTIATE_TEST_SUITE_P(Ways, LateTrigger, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Added" : "Enabled"; });

}  // namespace
}  // namespace physics_test
