// Frames of busy scenes. Target for the first: well under 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
struct Busy : Behaviour {
  float acc = 0;
  void Update() override { acc += 1.0f; }
};

// Like a sprite renderer or a widget: no per-frame callbacks.
struct Idle : Behaviour {
  int pokes = 0;
  void OnEnable() override { ++pokes; }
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

// 1,000 behaviours with an Update and 1,000 live routines that wait a frame each.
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

// A level-sized scene: 10,000 behaviours, of which 1,500 have an Update.
void BM_FrameMostlyIdle(benchmark::State& state) {
  World::Reset();
  std::vector<Busy*> busy;
  for (int i = 0; i < 10000; ++i) {
    GameObject* g = GameObject::Create("thing");
    if (i % 20 < 3)
      busy.push_back(g->AddComponent<Busy>());
    else
      g->AddComponent<Idle>();
  }
  World::Current().Frame(1 / 60.f);  // the start pass
  for (auto _ : state) World::Current().Frame(1 / 60.f);
  if (busy.size() != 1500 || busy.front()->acc != busy.back()->acc) state.SkipWithError("updates were lost");
  benchmark::DoNotOptimize(busy.front()->acc);
  World::Reset();
}
BENCHMARK(BM_FrameMostlyIdle)->Unit(benchmark::kMicrosecond);
}  // namespace
