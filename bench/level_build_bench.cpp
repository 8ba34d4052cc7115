// Building level 1 from its file: read and built from scratch, and built
// again from the kept parse (what every restart and revive does).

#include <benchmark/benchmark.h>

#include "level/LevelBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace {

void BuildLevel1(benchmark::State& state, bool cached) {
  engine::testing::TestWorld world;
  LevelBuilder::RegisterProvider();
  LevelBuilder::ClearCache();
  if (!engine::Resources::FindTemplate("LevelObject/Level1")) {
    state.SkipWithError("LevelObject/Level1 is missing");
    return;
  }
  for (auto _ : state) {
    if (!cached) LevelBuilder::ClearCache();
    engine::TemplateRef t = engine::Resources::FindTemplate("LevelObject/Level1");
    engine::GameObject* root = engine::Instantiate(t);
    benchmark::DoNotOptimize(root);
    state.PauseTiming();
    engine::Destroy(root);
    world.StepFrame();
    state.ResumeTiming();
  }
}

void BM_BuildLevel1FromFile(benchmark::State& state) { BuildLevel1(state, false); }
void BM_BuildLevel1Cached(benchmark::State& state) { BuildLevel1(state, true); }

}  // namespace

BENCHMARK(BM_BuildLevel1FromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLevel1Cached)->Unit(benchmark::kMillisecond);
