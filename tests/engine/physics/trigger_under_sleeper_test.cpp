// A trigger that appears under a body at rest (added, switched on, or its
// object activated) touches it at once, though the body sleeps: a trap that
// springs under a standing hero must reach him.
#include <functional>
#include <ostream>

#include "tests/engine/physics/physics_test_world.h"

namespace physics_test {
namespace {

struct AppearCase {
  const char* name;
  bool withBody;  // the trigger has a kinematic body of its own
  // Makes the trigger appear on `spot` (built beforehand, switched off).
  std::function<void(GameObject* spot)> appear;
};

void PrintTo(const AppearCase& c, std::ostream* os) { *os << c.name; }

class TriggerUnderSleeper : public PhysicsTest, public ::testing::WithParamInterface<AppearCase> {};

TEST_P(TriggerUnderSleeper, TouchesTheSleeperAtOnce) {
  const AppearCase& c = GetParam();
  Ground();
  GameObject* sleeper = Make("sleeper", {0, 0.5f});
  auto* body = Body(sleeper, BodyType::Dynamic);
  Box(sleeper);
  auto* log = sleeper->AddComponent<ContactLog>();
  GameObject* spot = Make("spot", {0, 0.5f});
  if (c.withBody) Body(spot, BodyType::Kinematic);
  Box(spot, {0.5f, 0.5f}, true)->SetEnabled(false);
  Steps(100);
  ASSERT_TRUE(body->IsSleeping());
  ASSERT_EQ(log->CountPrefix("Trigger"), 0);

  c.appear(spot);
  Steps(2);
  EXPECT_EQ(log->Count("TriggerEnter:spot"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerUnderSleeper,
    ::testing::Values(
        AppearCase{"StaticSwitchedOn", false, [](GameObject* s) { s->GetComponent<Collider>()->SetEnabled(true); }},
        AppearCase{"KinematicSwitchedOn", true, [](GameObject* s) { s->GetComponent<Collider>()->SetEnabled(true); }},
        AppearCase{"ObjectActivated", false,
                   [](GameObject* s) {
                     s->GetComponent<Collider>()->SetEnabled(true);
                     s->SetActive(false);
                     World::Current().Frame(Time::fixedDeltaTime);
                     s->SetActive(true);
                   }},
        AppearCase{"Added", false,
                   [](GameObject* s) {
                     Destroy(s);  // the one built beforehand never shows
                     GameObject* g = GameObject::Create("spot");
                     g->transform()->SetPosition({0.1f, 0.5f, 0});
                     g->AddComponent<BoxCollider>(Vec2(0.5f, 0.5f))->isTrigger = true;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
