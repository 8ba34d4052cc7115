// Per-frame costs of the drawing order, the tween stage and the UI's pointer hit test.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

using namespace engine;

namespace {

// Has static lifetime because the provider below hands out its address.
const SpriteData kBox{"box", 1, 1, 0.5f, 0.5f, 0, 0, nullptr};

// Fills a fresh world with n sprites whose layers, orders and depths are mixed, so that the draw
// list has real sorting to do.
void Sprites(int n) {
  World::Reset();
  SetSpriteProvider([](std::string_view) { return &kBox; });
  const auto& layers = SortingLayers::Names();
  for (int i = 0; i < n; ++i) {
    auto* g = GameObject::Create("s");
    // Rows of 50 with seven depths: sprite 123 stands at x 23, y 2, z 4.
    g->transform()->SetPosition({float(i % 50), float(i / 50), float(i % 7)});
    auto* sr = g->AddComponent<SpriteRenderer>("box");
    sr->SetSortingLayerName(layers[size_t(i) % layers.size()]);
    // 7919 leaves 10 when divided by 11, so the orders run 0, 10, 9, down to 1 and then repeat,
    // against the order of creation.
    sr->sortingOrder = (i * 7919) % 11;
  }
}

}  // namespace

static void BM_DrawList(benchmark::State& state) {
  Sprites(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Renderer::DrawList());
  World::Reset();
}
BENCHMARK(BM_DrawList)->Arg(500)->Arg(2000);

static void BM_TweenStage(benchmark::State& state) {
  World::Reset();
  // Tweens left from earlier work would otherwise be updated and timed as well.
  Tween::KillAll();
  for (int i = 0; i < state.range(0); ++i) {
    auto* g = GameObject::Create("t");
    // Endless back-and-forth loops keep each tween alive however many iterations run, so every
    // timed pass handles the same number.
    Tween::Move(g->transform(), {10, 0, 0}, 1000)->SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) Tween::UpdateAll(1 / 60.0f, 1 / 60.0f);
  Tween::KillAll();
  World::Reset();
}
BENCHMARK(BM_TweenStage)->Arg(1000);

static void BM_PointerHitTest(benchmark::State& state) {
  World::Reset();
  auto* c = GameObject::Create("Canvas")->AddComponent<Canvas>();
  for (int i = 0; i < state.range(0); ++i) {
    auto* g = GameObject::Create("w", c->transform());
    auto* rl = g->AddComponent<RectLayout>();
    // Rows of 20 widgets, 30 units apart and 25 wide, so neighbours never overlap. Widget 199
    // lands at (270, 70).
    rl->anchoredPosition = {float(i % 20) * 30 - 300, float(i / 20) * 30 - 200};
    rl->sizeDelta = {25, 25};
    g->AddComponent<Image>();
  }
  for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Raycast({1, 1}));  // a miss walks every widget
  World::Reset();
}
BENCHMARK(BM_PointerHitTest)->Arg(200);

