// Removing many objects at the end of one frame.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
struct Piece : Behaviour {
  void Update() override {}
};

// 10,000 objects with a behaviour each (and 200 survivors among them), all
// destroyed in one frame; as roots, or as children of one level root that stays.
void BM_DestroyManyInOneFrame(benchmark::State& state) {
  const bool underRoot = state.range(0) != 0;
  World::Reset();
  for (auto _ : state) {
    state.PauseTiming();
    Transform* root = underRoot ? GameObject::Create("level")->transform() : nullptr;
    std::vector<GameObject*> doomed;
    doomed.reserve(10000);
    for (int i = 0; i < 10200; ++i) {
      GameObject* g = GameObject::Create("piece", root);
      g->AddComponent<Piece>();
      if (i % 51 != 0) doomed.push_back(g);
    }
    World::Current().Frame(1 / 60.f);
    state.ResumeTiming();
    for (GameObject* g : doomed) Destroy(g);
    World::Current().Frame(1 / 60.f);
    state.PauseTiming();
    if (World::Current().Objects().size() != (underRoot ? 201u : 200u)) state.SkipWithError("wrong objects removed");
    World::Reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DestroyManyInOneFrame)->ArgName("underRoot")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
