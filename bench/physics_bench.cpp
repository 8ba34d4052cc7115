// 300 boxes falling onto an edge-chain ground: our physics layer against the
// same scene in bare Box2D. Each iteration builds the scene (untimed) and
// times STEPS steps, so both sides simulate exactly the same span.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace {

constexpr int BODIES = 300;
constexpr int COLUMNS = 30;
constexpr int STEPS = 100;
constexpr float DT = 0.02f;

b2Vec2 Spot(int i) { return {-18.0f + 1.2f * float(i % COLUMNS), 1.0f + 1.2f * float(i / COLUMNS)}; }

std::vector<b2Vec2> GroundPoints() {
  // Right to left: Box2D's one-sided chain is solid on the right of its direction.
  std::vector<b2Vec2> pts;
  for (int x = 25; x >= -25; x -= 5) pts.push_back({float(x), (x / 5) % 2 == 0 ? 0.0f : -0.2f});
  return pts;
}

void BM_PhysicsStep_Ours(benchmark::State& state) {
  using namespace engine;
  for (auto _ : state) {
    state.PauseTiming();
    World::Reset();
    auto* ground = GameObject::Create("ground");
    std::vector<Vec2> pts;
    for (b2Vec2 p : GroundPoints()) pts.push_back({p.x, p.y});
    ground->AddComponent<EdgeCollider>(pts);
    for (int i = 0; i < BODIES; ++i) {
      auto* g = GameObject::Create("box");
      b2Vec2 p = Spot(i);
      g->transform()->SetPosition({p.x, p.y, 0});
      g->AddComponent<RigidBody>();
      g->AddComponent<BoxCollider>(Vec2{1, 1});
    }
    PhysicsWorld::Get().Sync();  // build the Box2D side outside the timing, as the bare scene does
    state.ResumeTiming();
    for (int s = 0; s < STEPS; ++s) PhysicsWorld::Get().Step(DT);
  }
  state.SetItemsProcessed(state.iterations() * STEPS);
  World::Reset();
}
BENCHMARK(BM_PhysicsStep_Ours)->Unit(benchmark::kMillisecond);

void BM_PhysicsStep_BareBox2D(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    b2BodyDef gd;
    b2Body* ground = world->CreateBody(&gd);
    auto pts = GroundPoints();
    b2ChainShape chain;
    chain.CreateChain(pts.data(), int32(pts.size()), pts[0] + (pts[0] - pts[1]),
                      pts.back() + (pts.back() - pts[pts.size() - 2]));
    b2FixtureDef cf;
    cf.shape = &chain;
    cf.friction = 0.4f;
    ground->CreateFixture(&cf);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    for (int i = 0; i < BODIES; ++i) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position = Spot(i);
      bd.angularDamping = 0.05f;
      b2Body* b = world->CreateBody(&bd);
      b2FixtureDef fd;
      fd.shape = &box;
      fd.density = 1;
      fd.friction = 0.4f;
      b->CreateFixture(&fd);
    }
    state.ResumeTiming();
    for (int s = 0; s < STEPS; ++s) world->Step(DT, 8, 3);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * STEPS);
}
BENCHMARK(BM_PhysicsStep_BareBox2D)->Unit(benchmark::kMillisecond);

}  // namespace
