// What the physics layer costs on top of Box2D in the shapes of scene that
// used to make it slow: a kinematic trigger over a long ground chain, many
// bodies resting on one listening ground, a big scene where few bodies move,
// and tearing a big scene down.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace {

using namespace engine;

constexpr float DT = 0.02f;

struct StayCounter : Behaviour {
  long long stays = 0;
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnTriggerStay(Collider*) override { ++stays; }
};

// A kinematic trigger box sliding just above a flat chain of state.range(0)
// points, clear of it but inside the broad phase's margin of forty of its
// edges (the camera's tall edge trigger over the level's ground).
void BM_KinematicTriggerOverLongChain(benchmark::State& state) {
  const int points = int(state.range(0));
  World::Reset();
  auto* ground = GameObject::Create("ground");
  std::vector<Vec2> pts;
  for (int i = 0; i < points; ++i) pts.push_back({float(i) * 0.5f, 0});
  ground->AddComponent<EdgeCollider>(pts);
  auto* trigger = GameObject::Create("trigger");
  trigger->transform()->SetPosition({10, 3, 0});
  auto* rb = trigger->AddComponent<RigidBody>();
  rb->bodyType = BodyType::Kinematic;
  auto* box = trigger->AddComponent<BoxCollider>(Vec2{20, 5.9f});  // 0.05 clear of the chain
  box->isTrigger = true;
  rb->SetVelocity({1, 0});
  PhysicsWorld::Get().Sync();
  for (auto _ : state) PhysicsWorld::Get().Step(DT);
  state.SetItemsProcessed(state.iterations());
  World::Reset();
}
BENCHMARK(BM_KinematicTriggerOverLongChain)->Arg(10000)->Unit(benchmark::kMicrosecond);

// state.range(0) boxes side by side, asleep on one wide ground that listens
// to every contact.
void BM_BodiesRestingOnListeningGround(benchmark::State& state) {
  const int bodies = int(state.range(0));
  World::Reset();
  auto* ground = GameObject::Create("ground");
  float width = float(bodies) * 1.5f + 10;
  ground->transform()->SetPosition({width * 0.5f - 5, -0.5f, 0});
  ground->AddComponent<BoxCollider>(Vec2{width, 1});
  auto* counter = ground->AddComponent<StayCounter>();
  for (int i = 0; i < bodies; ++i) {
    auto* g = GameObject::Create("box");
    g->transform()->SetPosition({float(i) * 1.5f, 0.5f, 0});
    g->AddComponent<RigidBody>();
    g->AddComponent<BoxCollider>(Vec2{1, 1});
  }
  for (int s = 0; s < 60; ++s) PhysicsWorld::Get().Step(DT);  // settle and fall asleep
  for (auto _ : state) PhysicsWorld::Get().Step(DT);
  benchmark::DoNotOptimize(counter->stays);
  state.SetItemsProcessed(state.iterations());
  World::Reset();
}
BENCHMARK(BM_BodiesRestingOnListeningGround)->Arg(4000)->Unit(benchmark::kMicrosecond);

// state.range(0) dynamic bodies without gravity, apart from each other;
// state.range(1) of them glide off into open space, spread through the
// scene, while the others have fallen asleep. The cost of a step should
// follow the gliding ones.
// Still bodies on a grid; each stride-th one (they are the gliders) on a
// lane left of it, with nothing in its way.
b2Vec2 Place(int i, int stride) {
  if (i % stride == 0) return {-10.0f, float(i / stride) * 3.0f};
  return {float(i % 100) * 3.0f, float(i / 100) * 3.0f};
}

void BM_FewMovingAmongManyBodies(benchmark::State& state) {
  const int bodies = int(state.range(0));
  const int moving = int(state.range(1));
  World::Reset();
  std::vector<RigidBody*> movers;
  const int stride = bodies / moving;
  for (int i = 0; i < bodies; ++i) {
    auto* g = GameObject::Create("body");
    b2Vec2 p = Place(i, stride);
    g->transform()->SetPosition({p.x, p.y, 0});
    auto* rb = g->AddComponent<RigidBody>();
    rb->gravityScale = 0;
    g->AddComponent<BoxCollider>(Vec2{1, 1});
    if (i % stride == 0) movers.push_back(rb);
  }
  PhysicsWorld::Get().Sync();
  for (RigidBody* rb : movers) rb->SetVelocity({-1, 0});  // away from the others, above the sleep tolerance
  for (int s = 0; s < 60; ++s) PhysicsWorld::Get().Step(DT);  // the still ones fall asleep
  for (auto _ : state) PhysicsWorld::Get().Step(DT);
  state.SetItemsProcessed(state.iterations());
  World::Reset();
}
BENCHMARK(BM_FewMovingAmongManyBodies)->Args({1000, 100})->Args({10000, 100})->Unit(benchmark::kMicrosecond);

// The same scene in bare Box2D: the floor under the figures above.
void BM_FewMovingAmongManyBodies_BareBox2D(benchmark::State& state) {
  const int bodies = int(state.range(0));
  const int moving = int(state.range(1));
  b2World world(b2Vec2(0, -9.81f));
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  const int stride = bodies / moving;
  for (int i = 0; i < bodies; ++i) {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.gravityScale = 0;
    bd.angularDamping = 0.05f;
    bd.position = Place(i, stride);
    if (i % stride == 0) bd.linearVelocity.Set(-1, 0);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = 1;
    world.CreateBody(&bd)->CreateFixture(&fd);
  }
  for (int s = 0; s < 60; ++s) world.Step(DT, 8, 3);
  for (auto _ : state) world.Step(DT, 8, 3);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FewMovingAmongManyBodies_BareBox2D)->Args({1000, 100})->Args({10000, 100})->Unit(benchmark::kMicrosecond);

// Tearing down a scene of state.range(0) boxes in piles on a ground, after
// state.range(1) steps (none: a scene left as soon as it was built).
void BM_TearDownBodies(benchmark::State& state) {
  const int bodies = int(state.range(0));
  const int steps = int(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    World::Reset();
    auto* ground = GameObject::Create("ground");
    float width = float(bodies / 4) * 1.5f + 10;
    ground->transform()->SetPosition({width * 0.5f - 5, -0.5f, 0});
    ground->AddComponent<BoxCollider>(Vec2{width, 1});
    for (int i = 0; i < bodies; ++i) {
      auto* g = GameObject::Create("body");
      g->transform()->SetPosition({float(i / 4) * 1.5f, 0.5f + float(i % 4) * 1.05f, 0});
      g->AddComponent<RigidBody>();
      g->AddComponent<BoxCollider>(Vec2{1, 1});
    }
    PhysicsWorld::Get().Sync();
    for (int s = 0; s < steps; ++s) PhysicsWorld::Get().Step(DT);
    state.ResumeTiming();
    World::Reset();
  }
  state.SetItemsProcessed(state.iterations() * bodies);
}
BENCHMARK(BM_TearDownBodies)
    ->Args({2500, 5})
    ->Args({10000, 5})
    ->Args({2500, 0})
    ->Args({10000, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
