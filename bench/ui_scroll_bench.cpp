// Costs of the scrolling UI: a grid reflowing its children, a scroll view's
// frame over a long column, an endless list scrolled item by item, and the
// pointer hit test through a clipped scroll view.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

GameObject* Box(const char* name, Transform* parent, Vec2 size) {
  auto* g = GameObject::Create(name, parent);
  g->AddComponent<RectLayout>()->sizeDelta = size;
  g->AddComponent<Image>();
  return g;
}

// A 600 x 400 scroll view over a column of n 80-high rows.
ScrollView* Column(int n) {
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  auto* g = Box("scroll", canvas->transform(), {600, 400});
  auto* scroll = g->AddComponent<ScrollView>();
  scroll->horizontal = false;
  auto* c = GameObject::Create("content", g->transform());
  auto* content = c->AddComponent<RectLayout>();
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  content->sizeDelta = {0, 0};
  auto* column = c->AddComponent<VerticalLayoutGroup>();
  column->fitHeight = true;
  column->fillAcross = true;
  for (int i = 0; i < n; ++i) Box("row", c->transform(), {600, 80});
  scroll->content = content;
  return scroll;
}

}  // namespace

// Every child of a 110-cell grid placed again (the level map's page).
static void BM_GridRebuild(benchmark::State& state) {
  World::Reset();
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  auto* g = Box("grid", canvas->transform(), {1000, 700});
  auto* grid = g->AddComponent<GridLayoutGroup>();
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 10;
  grid->cellSize = {90, 60};
  for (int i = 0; i < state.range(0); ++i) Box("cell", g->transform(), {10, 10});
  for (auto _ : state) grid->Rebuild();
  World::Reset();
}
BENCHMARK(BM_GridRebuild)->Arg(110);

// A frame of a scroll view gliding over a laid-out column: the change check
// of the layout and the movement.
static void BM_ScrollViewFrame(benchmark::State& state) {
  World::Reset();
  ScrollView* scroll = Column(int(state.range(0)));
  World::Current().Frame(1 / 60.0f);
  for (auto _ : state) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    World::Current().Frame(1 / 60.0f);
  }
  World::Reset();
}
BENCHMARK(BM_ScrollViewFrame)->Arg(100);

// An endless list moved half an item a frame: items leave, come back from
// the spare and are filled.
static void BM_ListViewScroll(benchmark::State& state) {
  World::Reset();
  Resources::RegisterTemplate("Bench/ListItem", [](GameObject& root) {
    root.AddComponent<RectLayout>()->sizeDelta = {100, 80};
    root.AddComponent<Image>();
  });
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  auto* g = Box("list", canvas->transform(), {600, 100});
  auto* list = g->AddComponent<ListView>();
  list->endless = true;
  list->content = GameObject::Create("content", g->transform())->AddComponent<RectLayout>();
  int filled = 0;
  list->InitList(0, Resources::LoadTemplate("Bench/ListItem"), [&](int, GameObject*) { ++filled; });
  for (auto _ : state) {
    list->content->anchoredPosition.x -= 50;
    World::Current().Frame(1 / 60.0f);
  }
  benchmark::DoNotOptimize(filled);
  World::Reset();
}
BENCHMARK(BM_ListViewScroll);

// A miss on a screen with a long scroll view: every row is tested, the
// clipped ones against their mask too.
static void BM_PointerHitTestClipped(benchmark::State& state) {
  World::Reset();
  Column(int(state.range(0)));
  World::Current().Frame(1 / 60.0f);
  for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Raycast({1200, 700}));
  World::Reset();
}
BENCHMARK(BM_PointerHitTestClipped)->Arg(100);
