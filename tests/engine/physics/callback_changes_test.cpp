// World changes made inside contact callbacks: game state sees them at once,
// the physics world takes them after the step, and nothing breaks.
#include <functional>

#include "tests/engine/physics/physics_test_world.h"

namespace physics_test {
namespace {

// Runs a reaction on the first enter it hears of.
struct Reactor : Behaviour {
  std::function<void(GameObject* other)> onEnter;
  std::vector<std::string> heard;
  int fired = 0;
  void React(GameObject* other, const char* what) {
    heard.push_back(std::string(what) + ":" + other->name);
    if (fired++ == 0 && onEnter) onEnter(other);
  }
  void OnCollisionEnter(const Collision& c) override { React(c.gameObject, "CollisionEnter"); }
  void OnTriggerEnter(Collider* c) override { React(c->gameObject(), "TriggerEnter"); }
  void OnCollisionExit(const Collision& c) override { heard.push_back("CollisionExit:" + c.gameObject->name); }
  void OnTriggerExit(Collider* c) override { heard.push_back("TriggerExit:" + c->gameObject()->name); }
};

class CallbackChanges : public PhysicsTest {
 protected:
  // Two dynamic boxes falling onto a floor that reacts; the second lands a little later.
  void Build(bool floorIsTrigger) {
    floor = Make("floor", {0, -0.5f});
    Box(floor, {40, 1}, floorIsTrigger);
    if (floorIsTrigger) {
      auto* solid = Make("solid", {0, -2});
      Box(solid, {40, 1});
    }
    a = Make("a", {0, 0.6f});
    Body(a, BodyType::Dynamic);
    Box(a);
    b = Make("b", {3, 1.5f});
    Body(b, BodyType::Dynamic);
    Box(b);
    reactor = floor->AddComponent<Reactor>();
  }
  GameObject *floor, *a, *b;
  Reactor* reactor;
};

TEST_F(CallbackChanges, DestroyingTheOtherObjectInCollisionEnter) {
  Build(false);
  Ref<GameObject> ra(a);
  reactor->onEnter = [](GameObject* other) {
    Destroy(other);
    EXPECT_TRUE(other->IsDestroyed());
  };
  Steps(60);
  EXPECT_FALSE(ra);
  EXPECT_EQ(reactor->heard.front(), "CollisionEnter:a");
  // The second box still lands and stays.
  EXPECT_NEAR(b->transform()->position().y, 0.5f, 0.03f);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(CallbackChanges, SwitchingBodyTypeInTriggerEnter) {
  Build(true);
  reactor->onEnter = [](GameObject* other) {
    auto* rb = other->GetComponent<RigidBody>();
    rb->bodyType = BodyType::Static;
    EXPECT_EQ(rb->bodyType, BodyType::Static);
  };
  Steps(60);
  EXPECT_EQ(reactor->heard.front(), "TriggerEnter:a");
  float y = a->transform()->position().y;
  EXPECT_GT(y, 0.0f);  // stopped in the trigger, did not fall to the solid floor
  Steps(20);
  EXPECT_EQ(a->transform()->position().y, y);
  EXPECT_NEAR(b->transform()->position().y, -1.0f, 0.03f);  // the other box fell through onto the solid floor
}

TEST_F(CallbackChanges, CreatingBodiesInACallback) {
  Build(false);
  reactor->onEnter = [](GameObject*) {
    auto* spawn = GameObject::Create("spawn");
    spawn->transform()->SetPosition({-3, 3, 0});
    auto* rb = spawn->AddComponent<RigidBody>();
    spawn->AddComponent<BoxCollider>();
    rb->SetVelocity({0, -1});
    EXPECT_EQ(rb->velocity(), (Vec2{0, -1}));
    // A query from inside the callback runs and does not see half-built state.
    Physics::RaycastAll({-3, 10}, {0, -1});
  };
  Steps(120);
  GameObject* spawn = GameObject::Find("spawn");
  ASSERT_NE(spawn, nullptr);
  EXPECT_NEAR(spawn->transform()->position().y, 0.5f, 0.03f);
  EXPECT_EQ(reactor->heard.back(), "CollisionEnter:spawn");
}

TEST_F(CallbackChanges, TogglingCollidersInsideCallbacks) {
  Build(false);
  reactor->onEnter = [this](GameObject* other) {
    other->GetComponent<Collider>()->SetEnabled(false);  // the box drops through the floor
    floor->GetComponent<Collider>()->SetEnabled(false);
    floor->GetComponent<Collider>()->SetEnabled(true);   // and the floor comes back at once
  };
  Steps(60);
  ASSERT_GE(reactor->heard.size(), 2u);
  EXPECT_EQ(reactor->heard[0], "CollisionEnter:a");
  EXPECT_EQ(reactor->heard[1], "CollisionExit:a");
  EXPECT_LT(a->transform()->position().y, -5.0f);
  EXPECT_NEAR(b->transform()->position().y, 0.5f, 0.03f);
}

TEST_F(CallbackChanges, DestroyingItselfAndTheBodyMidContact) {
  Build(false);
  reactor->onEnter = [this](GameObject* other) {
    Destroy(other->GetComponent<RigidBody>());
    Destroy(floor);
  };
  Steps(60);
  EXPECT_EQ(GameObject::Find("floor"), nullptr);
  EXPECT_LT(b->transform()->position().y, -5.0f);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(CallbackChanges, SwitchingALayerPairInsideACallback) {
  Build(false);
  a->layer = 8;
  b->layer = 8;
  reactor->onEnter = [](GameObject*) { Physics::SetLayerCollision(0, 8, false); };
  Steps(60);
  EXPECT_EQ(reactor->heard[0], "CollisionEnter:a");
  EXPECT_EQ(reactor->heard[1], "CollisionExit:a");
  EXPECT_EQ(reactor->heard.size(), 2u);
  EXPECT_LT(a->transform()->position().y, -5.0f);
  EXPECT_LT(b->transform()->position().y, -5.0f);
}

}  // namespace
}  // namespace physics_test
