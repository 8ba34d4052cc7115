// Building a level whose object layer holds 20,000 bonus blocks stacked on
// one spot, with its start pass and first physics step: loading must stay
// linear in the number of objects.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/content/TiledMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "level/LevelBuilder.h"
#include "level/LevelReport.h"

namespace {

std::string Group(const std::string& name, const std::string& component, const std::string& type, int count, int& id) {
  std::string s = R"({"type":"objectgroup","name":")" + name + R"(","properties":[)";
  if (!component.empty()) s += R"({"name":"component","type":"string","value":")" + component + R"("})";
  s += R"(],"objects":[)";
  for (int i = 0; i < count; ++i) {
    if (i) s += ',';
    s += R"({"id":)" + std::to_string(id++) + R"(,"name":")" + type + R"(","type":")" + type +
         R"(","x":320,"y":272,"point":true})";
  }
  return s + "]}";
}

// Bonus blocks, each with a solid box: the kind whose stack costs most.
std::string StackedLevel(int objects) {
  int id = 1;
  return R"({"type":"map","width":40,"height":16,"tilewidth":32,"tileheight":32,"orientation":"orthogonal",)"
         R"("tilesets":[],"layers":[)" +
         Group("bonusBlocks", "LoadBonusBlocks", "block", objects, id) + "]}";
}

void BM_BuildStackedLevel(benchmark::State& state) {
  engine::testing::TestWorld world;
  std::string error;
  auto map = engine::TiledMap::Parse(StackedLevel(int(state.range(0))), {}, &error);
  if (!map) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    engine::GameObject* root = engine::GameObject::Create("Level");
    LevelReport report("stacked.tmj");
    report.toLog = false;
    LevelBuilder::Build(*map, *root, report);
    world.StepFrames(2);  // the start pass, then the first physics step
    benchmark::DoNotOptimize(root);
    state.PauseTiming();
    engine::Destroy(root);
    world.StepFrame();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_BuildStackedLevel)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
