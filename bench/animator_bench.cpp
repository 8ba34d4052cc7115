// The animate stage with many animators: each advances its clip and sets its
// renderer's sprite. A tenth of them are disabled and must cost nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

std::shared_ptr<AnimatorController> Walker() {
  auto c = std::make_shared<AnimatorController>();
  AnimationClip walk;
  walk.frames = {"walk_0", "walk_1", "walk_2", "walk_3"};
  walk.length = 0.4f;
  walk.loop = true;
  c->AddState("walk", walk);
  return c;
}

void BM_AdvanceAnimators(benchmark::State& state) {
  World::Reset();
  auto controller = Walker();
  for (int i = 0; i < state.range(0); ++i) {
    auto* g = GameObject::Create("walker");
    g->AddComponent<SpriteRenderer>("walk_0");
    auto* a = g->AddComponent<Animator>(controller);
    if (i % 10 == 9) a->SetEnabled(false);
  }
  World::Current().Frame(1 / 60.f);  // the start pass
  for (auto _ : state) Animator::AdvanceAll();
  World::Reset();
}
BENCHMARK(BM_AdvanceAnimators)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
