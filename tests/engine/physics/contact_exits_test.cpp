// A contact ends with one exit callback however it ends, and no stay after.
#include <functional>
#include <ostream>

#include "tests/engine/physics/physics_test_world.h"

namespace physics_test {
namespace {

struct ExitCase {
  const char* name;
  bool trigger;  // a kinematic visitor in a static trigger zone, or a box resting on the floor
  std::function<void(GameObject* visitor)> end;
  int stepsAfter;
};
// Failure messages name the case.
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class ContactExits : public PhysicsTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ContactExits, TheStayingPartyGetsOneExit) {
  const ExitCase& ec = GetParam();
  GameObject* still;
  GameObject* visitor;
  if (ec.trigger) {
    still = Make("zone", {0, 0});
    Box(still, {4, 4}, true);
    visitor = Make("visitor", {0, 0});
    Body(visitor, BodyType::Kinematic);
    Box(visitor);
  } else {
    still = Ground("zone");
    visitor = Make("visitor", {0, 0.5f});
    Body(visitor, BodyType::Dynamic);
    Box(visitor);
  }
  visitor->layer = 9;
  auto* log = still->AddComponent<ContactLog>();
  Steps(5);
  const std::string kind = ec.trigger ? "Trigger" : "Collision";
  ASSERT_EQ(log->Count(kind + "Enter:visitor"), 1);
  ASSERT_GT(log->Count(kind + "Stay:visitor"), 0);

  ec.end(visitor);
  Steps(ec.stepsAfter);
  EXPECT_EQ(log->Count(kind + "Exit:visitor"), 1);
  // Nothing after the exit.
  ASSERT_FALSE(log->events.empty());
  EXPECT_EQ(log->events.back(), kind + "Exit:visitor");
  Steps(5);
  EXPECT_EQ(log->events.back(), kind + "Exit:visitor");
  EXPECT_EQ(Log::ErrorCount(), 0);
}

std::vector<ExitCase> Cases() {
  std::vector<ExitCase> out;
  for (bool trigger : {true, false}) {
    out.push_back({"DisableCollider", trigger, [](GameObject* v) { v->GetComponent<Collider>()->SetEnabled(false); }, 0});
    out.push_back({"Deactivate", trigger, [](GameObject* v) { v->SetActive(false); }, 0});
    out.push_back({"DestroyObject", trigger, [](GameObject* v) { Destroy(v); }, 1});
    out.push_back({"DestroyCollider", trigger, [](GameObject* v) { Destroy(v->GetComponent<Collider>()); }, 1});
    out.push_back({"LayerSwitchedOff", trigger, [](GameObject*) { Physics::SetLayerCollision(0, 9, false); }, 0});
    out.push_back({"ObjectMovedToAnotherLayer", trigger, [](GameObject* v) { v->layer = 10; Physics::SetLayerCollision(0, 10, false); }, 1});
    out.push_back({"Teleported", trigger, [](GameObject* v) { v->transform()->SetPosition({30, 30, 0}); }, 1});
    out.push_back({"DisableBody", trigger, [](GameObject* v) { v->GetComponent<RigidBody>()->SetEnabled(false); }, 0});
    out.push_back({"NotSimulated", trigger, [](GameObject* v) { v->GetComponent<RigidBody>()->simulated = false; }, 1});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Ways, ContactExits, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.name) + (info.param.trigger ? "_Trigger" : "_Solid");
});

// Disabling a collider ends its contacts at once, before any further step,
// and enabling it again starts them over with a new enter.
TEST_F(PhysicsTest, DisableIsImmediateAndReenableEntersAgain) {
  auto* zone = Make("zone", {0, 0});
  Box(zone, {4, 4}, true);
  auto* v = Make("visitor", {0, 0});
  Body(v, BodyType::Kinematic);
  auto* col = Box(v);
  auto* log = zone->AddComponent<ContactLog>();
  Steps(2);
  col->SetEnabled(false);
  EXPECT_EQ(log->Count("TriggerExit:visitor"), 1);
  col->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(log->Count("TriggerEnter:visitor"), 2);
}

}  // namespace
}  // namespace physics_test
