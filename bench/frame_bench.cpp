// One frame of a busy scene: 1,000 behaviours with an Update and 1,000 live
// routines that wait a frame each. Target: well under 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
struct Busy : Behaviour {
  float acc = 0;
  void Update() override { acc += 1.0f; }
};

struct Looper : Behaviour {
  int frames = 0;
  Routine Loop() {
    for (;;) {
      co_await WaitForNextFrame{};
      ++frames;
    }
  }
};

void BM_Frame(benchmark::State& state) {
  World::Reset();
  for (int i = 0; i < 1000; ++i) GameObject::Create("busy")->AddComponent<Busy>();
  auto* looper = GameObject::Create("looper")->AddComponent<Looper>();
  for (int i = 0; i < 1000; ++i) looper->StartRoutine(looper->Loop());
  World::Current().Frame(1 / 60.f);  // the start pass
  for (auto _ : state) World::Current().Frame(1 / 60.f);
  if (World::Current().LiveRoutineCount() != 1000) state.SkipWithError("routines were lost");
  benchmark::DoNotOptimize(looper->frames);
  World::Reset();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
}  // namespace
