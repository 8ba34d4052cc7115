#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/render/test_sprites.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

struct Entry {
  const char* name;
  const char* layer;
  int order;
  float z;
};

std::vector<std::string> Names(const std::vector<Drawable*>& list) {
  std::vector<std::string> out;
  for (auto* d : list) out.push_back(d->gameObject()->name);
  return out;
}

SpriteRenderer* Make(const Entry& e) {
  auto* g = GameObject::Create(e.name);
  g->transform()->SetPosition({0, 0, e.z});
  auto* sr = g->AddComponent<SpriteRenderer>("box");
  sr->SetSortingLayerName(e.layer);
  sr->sortingOrder = e.order;
  return sr;
}

// A sorting-layer table of the test's own, put back afterwards.
struct ScopedSortingLayers {
  std::vector<std::string> saved = SortingLayers::Names();
  explicit ScopedSortingLayers(std::vector<std::string> names) { SortingLayers::SetNames(std::move(names)); }
  ~ScopedSortingLayers() { SortingLayers::SetNames(saved); }
};

}  // namespace

TEST(DrawOrder, LayerThenOrderThenDepthThenCreation) {
  TestWorld world;
  ScopedSortingLayers layers({"Background", "Default", "Map", "TamsoPlayer", "UI"});
  testsprites::Install();
  // Made in a shuffled order on purpose.
  const Entry entries[] = {
      {"hero", "TamsoPlayer", 0, 0},  {"sky", "Background", 5, 0},  {"hat", "TamsoPlayer", 1, 0},
      {"ground", "Map", 0, 0},        {"mushroom", "Map", -1, 0},   {"farRock", "Default", 0, 5},
      {"nearRock", "Default", 0, -1}, {"tieA", "Default", 0, 2},    {"tieB", "Default", 0, 2},
      {"hud", "UI", -100, 0},
  };
  for (auto& e : entries) Make(e);
  EXPECT_EQ(Names(Renderer::DrawList()),
            (std::vector<std::string>{"sky", "farRock", "tieA", "tieB", "nearRock", "mushroom", "ground", "hero",
                                      "hat", "hud"}));
}

TEST(DrawOrder, LeavesOutWhatIsNotShownAndReportsUnknownLayers) {
  TestWorld world;
  testsprites::Install();
  Make({"shown", "Default", 0, 0});
  Make({"disabled", "Default", 0, 0})->SetEnabled(false);
  Make({"inactive", "Default", 0, 0})->gameObject()->SetActive(false);
  auto* parent = GameObject::Create("parent");
  auto* child = Make({"childOfInactive", "Default", 0, 0});
  // The child itself stays active, so only its parent's state can keep it off the list.
  child->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  Make({"noSprite", "Default", 0, 0})->SetSprite("");

  // Comparing with an earlier count keeps the check independent of errors logged before.
  int before = Log::ErrorCount();
  SpriteRenderer* odd = Make({"oddLayer", "NoSuchLayer", -5, 0});
  EXPECT_GT(Log::ErrorCount(), before);
  EXPECT_EQ(odd->sortingLayerName(), "Default");
  // The renderer with the unknown layer falls back to Default but keeps its order of -5, so it
  // comes before shown.
  EXPECT_EQ(Names(Renderer::DrawList()), (std::vector<std::string>{"oddLayer", "shown"}));
}

// The renderer keeps its own list of what draws: switching renderers and
// objects off and on, destroying them and making new ones keep it in step,
// and a renderer back on takes its old place in the order.
TEST(DrawOrder, FollowsRenderersSwitchedOffOnAndDestroyed) {
  TestWorld world;
  testsprites::Install();
  SpriteRenderer* a = Make({"a", "Default", 0, 0});
  SpriteRenderer* b = Make({"b", "Default", 0, 0});
  SpriteRenderer* c = Make({"c", "Default", 0, 0});
  SpriteRenderer* d = Make({"d", "Default", 0, 0});
  using Order = std::vector<std::string>;

  b->SetEnabled(false);
  c->gameObject()->SetActive(false);
  EXPECT_EQ(Names(Renderer::DrawList()), (Order{"a", "d"}));
  c->gameObject()->SetActive(true);
  b->SetEnabled(true);
  EXPECT_EQ(Names(Renderer::DrawList()), (Order{"a", "b", "c", "d"}));

  // Marked objects stop drawing at once; removal keeps the rest.
  Destroy(a->gameObject());
  EXPECT_EQ(Names(Renderer::DrawList()), (Order{"b", "c", "d"}));
  world.StepFrame();
  Destroy(c);
  world.StepFrame();
  EXPECT_EQ(Names(Renderer::DrawList()), (Order{"b", "d"}));

  // A renderer made on an inactive object joins when the object wakes.
  auto* later = GameObject::Create("later");
  later->SetActive(false);
  later->AddComponent<SpriteRenderer>("box");
  EXPECT_EQ(Names(Renderer::DrawList()), (Order{"b", "d"}));
  later->SetActive(true);
  d->sortingOrder = 1;
  EXPECT_EQ(Names(Renderer::DrawList()), (Order{"b", "later", "d"}));
}
