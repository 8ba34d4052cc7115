/*
 * Checks that pointers reach behaviours on colliders in the world, once the UI has had first claim
 * on them. The fixture sets up a camera and a shared log, and the targets write their down, up and
 * click calls to it, so a test reads both who was hit and in what order. World points are turned
 * into screen points by the camera before they are sent as pointer events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/WorldPointer.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

// The log is not owned and is used without a null check, so it has to be set before the first
// pointer event. Target does this.
struct Recorder : Behaviour {
  std::vector<std::string>* log = nullptr;
  void OnPointerDown() override { log->push_back(name() + " down"); }
  void OnPointerUp() override { log->push_back(name() + " up"); }
  void OnPointerClick() override { log->push_back(name() + " click"); }
};

class WorldPointerRouting : public ::testing::Test {
 protected:
  TestWorld world;
  std::vector<std::string> log;
  Camera* camera = nullptr;

  void SetUp() override {
    auto* g = GameObject::Create("Main Camera");
    g->tag = "MainCamera";
    g->transform()->SetPosition({0, 0, -10});
    camera = g->AddComponent<Camera>();
    camera->orthographicSize = 5;
  }
  // A 2 x 2 box at a world point, optionally with a sprite sorted by order.
  GameObject* Target(const char* name, Vec2 at, int order = -1) {
    auto* g = GameObject::Create(name);
    g->transform()->SetPosition({at.x, at.y, 0});
    g->AddComponent<BoxCollider>(Vec2{2, 2});
    // The default order of -1 means no sprite at all, not a sprite sorted at -1.
    if (order >= 0) g->AddComponent<SpriteRenderer>()->sortingOrder = order;
    g->AddComponent<Recorder>()->log = &log;
    return g;
  }
  Vec2 Screen(Vec2 w) const {
    // Targets stand at z = 0, so points are projected from that plane.
    Vec3 s = camera->WorldToScreenPoint({w.x, w.y, 0});
    return {s.x, s.y};
  }
};

}  // namespace

TEST_F(WorldPointerRouting, ATapOnAColliderReachesItsBehavioursWithAClick) {
  Target("crate", {3, 1});
  // The box covers x 2..4 and y 0..2, so this point is off its centre but inside.
  EXPECT_TRUE(world.TapWorld({3.5f, 1.5f}));
  EXPECT_EQ(log, (std::vector<std::string>{"crate down", "crate up", "crate click"}));
}

TEST_F(WorldPointerRouting, ATapOnNothingReachesNothing) {
  Target("crate", {3, 1});
  EXPECT_FALSE(world.TapWorld({-3, -2}));
  EXPECT_TRUE(log.empty());
}

TEST_F(WorldPointerRouting, UiOnTopOfTheObjectTakesThePointerFirst) {
  Target("crate", {0, 0});
  Canvas* canvas = uifixture::MakeCanvas();
  auto* panel = uifixture::Place("panel", canvas->transform(), 540, 260, 200, 200);  // over the screen's centre
  auto* img = panel->AddComponent<Image>();
  int clicks = 0;
  panel->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  // False although a button was clicked: the result tells whether an object in the world was hit.
  EXPECT_FALSE(world.TapWorld({0, 0}));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(clicks, 1);

  // An image that lets the pointer through leaves the object reachable.
  img->raycastTarget = false;
  EXPECT_TRUE(world.TapWorld({0, 0}));
  EXPECT_EQ(log.front(), "crate down");
}

TEST_F(WorldPointerRouting, OfOverlappingCollidersTheSpriteSortedOnTopWins) {
  Target("back", {0, 0}, 1);
  Target("front", {0.5f, 0}, 5);
  Target("bare", {0.2f, 0});  // no sprite: below both
  // x = 0.3 is inside all three boxes, so the sorting order decides.
  world.TapWorld({0.3f, 0});
  EXPECT_EQ(log.front(), "front down");
  // x = -0.8 is left of the front box, which starts at -0.5. The bare box starts at this very
  // point, but without a sprite it loses to "back" either way.
  EXPECT_EQ(WorldPointer::ObjectAt(Screen({-0.8f, 0})), GameObject::Find("back"));
}

TEST_F(WorldPointerRouting, ReleasingOffTheObjectSendsUpWithoutAClick) {
  Target("crate", {0, 0});
  Target("other", {4, 0});
  world.PointerDown(Screen({0, 0}));
  world.StepFrame();
  world.PointerUp(Screen({4, 0}));
  world.StepFrame();
  // The up goes to the object that took the down. The one under the release gets neither an up nor
  // a click.
  EXPECT_EQ(log, (std::vector<std::string>{"crate down", "crate up"}));
}

TEST_F(WorldPointerRouting, DisabledBehavioursAndInactiveObjectsGetNothing) {
  GameObject* crate = Target("crate", {0, 0});
  crate->GetComponent<Recorder>()->SetEnabled(false);
  world.TapWorld({0, 0});
  EXPECT_TRUE(log.empty());
  crate->GetComponent<Recorder>()->SetEnabled(true);
  crate->SetActive(false);
  // An inactive object is not hit at all.
  EXPECT_FALSE(world.TapWorld({0, 0}));
  EXPECT_TRUE(log.empty());
}
