// A body that has fallen asleep answers whatever sets it moving again: the
// game's calls and field writes, a transform write, and what happens to the
// body it rests on.
#include <functional>
#include <ostream>

#include "tests/engine/physics/physics_test_world.h"

namespace physics_test {
namespace {

// One cause of waking. `act` runs once while both boxes sleep; `moved` then judges the top box
// alone, even when the cause touched something beneath it.
struct WakeCase {
  const char* name;
  // Acts on the resting pile: `bottom` stands on the ground, `top` on `bottom`.
  std::function<void(GameObject* ground, GameObject* bottom, GameObject* top)> act;
  // Checked on the top box's position, from where it slept.
  std::function<bool(Vec2 from, Vec2 now)> moved;
};

void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }

class SleepingBodies : public PhysicsTest, public ::testing::WithParamInterface<WakeCase> {};

// The boxes are stacked in contact from the start, with centres at 0.5 and 1.5 above a floor at 0,
// so they settle without a fall.
TEST_P(SleepingBodies, WakeAndMove) {
  const WakeCase& wc = GetParam();
  GameObject* ground = Ground();
  GameObject* bottom = Make("bottom", {0, 0.5f});
  Body(bottom, BodyType::Dynamic);
  Box(bottom);
  GameObject* top = Make("top", {0, 1.5f});
  auto* topBody = Body(top, BodyType::Dynamic);
  Box(top);
  Steps(100);
  // Both must really be asleep, otherwise a pass would say nothing about waking.
  ASSERT_TRUE(topBody->IsSleeping());
  ASSERT_TRUE(bottom->GetComponent<RigidBody>()->IsSleeping());
  // Taken before `act`, because a case may write the top box's own transform.
  Vec3 p = top->transform()->position();
  Vec2 from{p.x, p.y};

  wc.act(ground, bottom, top);
  // From here only `top` may be used: one case destroys `bottom`.
  Steps(25);
  p = top->transform()->position();
  EXPECT_TRUE(wc.moved(from, {p.x, p.y})) << "from (" << from.x << ", " << from.y << ") to (" << p.x << ", " << p.y
                                          << ")";
}

// Half a box is far beyond any settling jitter, yet less than the drop of one unit when the lower
// box goes: from 1.5 the top box must pass 1.0, and it comes to rest near 0.5.
const auto FELL = [](Vec2 from, Vec2 now) { return now.y < from.y - 0.5f; };
const auto ROSE = [](Vec2 from, Vec2 now) { return now.y > from.y + 0.5f; };
const auto WENT_RIGHT = [](Vec2 from, Vec2 now) { return now.x > from.x + 0.5f; };

// The first four cases act on the top box itself, by call, field write or transform. The two
// ground cases act two levels down, so waking has to carry through the bottom box to the top one.
// The last three remove the support directly. The gravity case writes a plain field, so no method
// call announces the change; a scale of -1 then lifts the box.
INSTANTIATE_TEST_SUITE_P(
    Causes, SleepingBodies,
    ::testing::Values(
        WakeCase{"VelocitySet", [](GameObject*, GameObject*, GameObject* t) { t->GetComponent<RigidBody>()->SetVelocity({3, 0}); }, WENT_RIGHT},
        WakeCase{"ImpulseGiven", [](GameObject*, GameObject*, GameObject* t) { t->GetComponent<RigidBody>()->AddForce({0, 8}, ForceMode::Impulse); }, ROSE},
        WakeCase{"GravityTurnedOver", [](GameObject*, GameObject*, GameObject* t) { t->GetComponent<RigidBody>()->gravityScale = -1; }, ROSE},
        WakeCase{"OwnTransformWritten", [](GameObject*, GameObject*, GameObject* t) { t->transform()->SetPosition({5, 3, 0}); }, WENT_RIGHT},
        WakeCase{"GroundDisabled", [](GameObject* g, GameObject*, GameObject*) { g->GetComponent<Collider>()->SetEnabled(false); }, FELL},
        WakeCase{"GroundMovedAway", [](GameObject* g, GameObject*, GameObject*) { g->transform()->SetPosition({0, -5, 0}); }, FELL},
        WakeCase{"BoxBelowDestroyed", [](GameObject*, GameObject* b, GameObject*) { Destroy(b); }, FELL},
        WakeCase{"BoxBelowTeleported", [](GameObject*, GameObject* b, GameObject*) { b->transform()->SetPosition({10, 0.5f, 0}); }, FELL},
        WakeCase{"BoxBelowKnockedAway", [](GameObject*, GameObject* b, GameObject*) { b->GetComponent<RigidBody>()->SetVelocity({20, 0}); }, FELL}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
