// The same scene stepped the same way ends in the same state, also after the
// world has been reset in between (each world starts its physics afresh).
#include "tests/engine/physics/physics_test_world.h"

namespace physics_test {
namespace {

std::vector<Vec3> RunPile(int extraBodiesBefore) {
  World::Reset();
  // Unrelated bodies that come and go first must leave no trace.
  for (int i = 0; i < extraBodiesBefore; ++i) {
    auto* g = GameObject::Create("junk");
    g->transform()->SetPosition({float(i), 20, 0});
    g->AddComponent<RigidBody>();
    g->AddComponent<BoxCollider>();
  }
  World::Current().Frame(Time::fixedDeltaTime);
  World::Reset();
  auto* ground = GameObject::Create("ground");
  ground->AddComponent<EdgeCollider>(std::vector<Vec2>{{-10, 0}, {10, 0}});
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 40; ++i) {
    auto* g = GameObject::Create("box");
    g->transform()->SetPosition({float(i % 5) * 0.9f - 2, 1 + float(i / 5) * 1.1f, 0});
    g->transform()->SetLocalEulerAngles({0, 0, float(i * 7)});
    g->AddComponent<RigidBody>();
    if (i % 3 == 0)
      g->AddComponent<CircleCollider>(0.45f);
    else
      g->AddComponent<BoxCollider>(Vec2{0.8f, 0.8f});
    boxes.push_back(g);
  }
  for (int i = 0; i < 200; ++i) World::Current().Frame(Time::fixedDeltaTime);
  std::vector<Vec3> out;
  for (auto* b : boxes) {
    out.push_back(b->transform()->position());
    out.push_back(b->transform()->eulerAngles());
  }
  return out;
}

TEST_F(PhysicsTest, SameSceneSameEndAcrossWorldResets) {
  auto first = RunPile(0);
  auto second = RunPile(25);
  auto third = RunPile(3);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i], second[i]) << "value " << i;
    EXPECT_EQ(first[i], third[i]) << "value " << i;
  }
}

}  // namespace
}  // namespace physics_test
