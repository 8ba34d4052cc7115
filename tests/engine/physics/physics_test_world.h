#pragma once
// Shared set-up for the physics tests: a fresh world, the default layer
// matrix, and a behaviour that records the contact callbacks it receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineReset.h"

namespace physics_test {

using namespace engine;

struct ContactLog : Behaviour {
  std::vector<std::string> events;
  std::vector<Collision> collisions;
  void OnCollisionEnter(const Collision& c) override { Add("CollisionEnter", c.gameObject); collisions.push_back(c); }
  void OnCollisionStay(const Collision& c) override { Add("CollisionStay", c.gameObject); }
  void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c.gameObject); }
  void OnTriggerEnter(Collider* c) override { Add("TriggerEnter", c->gameObject()); }
  void OnTriggerStay(Collider* c) override { Add("TriggerStay", c->gameObject()); }
  void OnTriggerExit(Collider* c) override { Add("TriggerExit", c->gameObject()); }
  void Add(const char* what, GameObject* other) { events.push_back(std::string(what) + ":" + other->name); }
  int Count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }
  bool Has(const std::string& e) const { return Count(e) > 0; }
  // Only events whose name starts with `prefix`.
  int CountPrefix(const std::string& prefix) const {
    int n = 0;
    for (auto& e : events) n += e.rfind(prefix, 0) == 0;
    return n;
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::testing::ResetEngine();
    Physics::ResetLayerCollisions();
    Physics::gravity = {0, -9.81f};
    Log::ResetCounters();
  }
  void TearDown() override {
    engine::testing::ResetEngine();
    Physics::ResetLayerCollisions();
  }
  // One frame of exactly one physics step.
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) World::Current().Frame(Time::fixedDeltaTime);
  }
  // `pos` is local to the parent when there is one.
  static GameObject* Make(const std::string& name, Vec2 pos, Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition({pos.x, pos.y, 0});
    return g;
  }
  static RigidBody* Body(GameObject* g, BodyType type, float gravityScale = 1) {
    auto* rb = g->AddComponent<RigidBody>();
    rb->bodyType = type;
    rb->gravityScale = gravityScale;
    return rb;
  }
  static BoxCollider* Box(GameObject* g, Vec2 size = {1, 1}, bool trigger = false) {
    auto* b = g->AddComponent<BoxCollider>(size);
    b->isTrigger = trigger;
    return b;
  }
  // A wide static floor whose top is at y = 0.
  static GameObject* Ground(const std::string& name = "ground") {
    GameObject* g = Make(name, {0, -0.5f});
    Box(g, {40, 1});
    return g;
  }
};

}  // namespace physics_test
