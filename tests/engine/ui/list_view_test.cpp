#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using engine::testing::TestWorld;

namespace engine {
void PrintTo(ListView::Direction d, std::ostream* os) {
  *os << (d == ListView::Direction::LeftToRight ? "across" : "down");
}
}  // namespace engine

namespace {

TemplateRef ItemTemplate(bool vertical) {
  // Each test world starts with no templates: register them again when gone.
  if (!Resources::HasTemplate("Tests/ListView/Item")) {
    Resources::RegisterTemplate("Tests/ListView/Item", [](GameObject& root) {
      root.AddComponent<RectLayout>()->sizeDelta = {100, 80};
      root.AddComponent<Image>();
    });
    Resources::RegisterTemplate("Tests/ListView/Row", [](GameObject& root) {
      root.AddComponent<RectLayout>()->sizeDelta = {80, 100};
      root.AddComponent<Image>();
    });
  }
  return Resources::LoadTemplate(vertical ? "Tests/ListView/Row" : "Tests/ListView/Item");
}

// A 600-long list centred at (640, 360), across the screen or down it:
// items 100 along (80 across) and 20 apart, so five show around the centre.
struct ListFixture {
  using Direction = ListView::Direction;
  TestWorld world;
  ListView* list = nullptr;
  std::vector<int> fills;    // indices filled, in order
  std::vector<int> snapped;  // indices reported
  std::set<unsigned long long> itemObjects;  // every item object ever filled

  bool across;

  ListFixture(int count, bool endless, Direction dir = Direction::LeftToRight) : across(dir == Direction::LeftToRight) {
    Canvas* canvas = uifixture::MakeCanvas();
    auto* g = across ? uifixture::Place("list", canvas->transform(), 340, 310, 600, 100)
                     : uifixture::Place("list", canvas->transform(), 590, 60, 100, 600);
    g->AddComponent<Image>();
    list = g->AddComponent<ListView>();
    list->direction = dir;
    list->spacing = 20;
    list->endless = endless;
    auto* content = GameObject::Create("content", g->transform());
    list->content = content->AddComponent<RectLayout>();
    list->onSnapped.AddListener([this](int i) { snapped.push_back(i); });
    list->InitList(count, ItemTemplate(!across), [this](int i, GameObject* item) {
      fills.push_back(i);
      itemObjects.insert(item->creationIndex());
      item->name = "item " + std::to_string(i);
    });
    world.StepFrame();
  }

  // The finger moves d pixels to the right, or as far up a list down the
  // screen: either way back towards the lower indices.
  void Drag(float d) {
    Vec2 at{640, 360};
    Vec2 by = across ? Vec2{d, 0} : Vec2{0, -d};
    world.PointerDown(at);
    world.StepFrame();
    // In steps, as a finger moves.
    for (int k = 1; k <= 4; ++k) {
      world.PointerMove(at + by * (k / 4.0f));
      world.StepFrame();
    }
    world.PointerUp(at + by);
    world.StepFrame();
  }
  // How far along the list a shown item's centre is from the viewport's.
  float FromCentre(int index) const {
    GameObject* item = list->ShownItem(index);
    if (!item) return NAN;
    Vec2 c = item->GetComponent<RectLayout>()->CanvasRect().center();
    return across ? c.x - 640 : 360 - c.y;
  }
  std::set<int> ShownIndices() const {
    std::set<int> out;
    for (GameObject* g : list->ShownItems()) out.insert(std::stoi(g->name.substr(5)));
    return out;
  }
};

struct SnapCase {
  const char* name;
  int count;
  bool endless;
  float dragPixels;  // finger to the right is negative offset (lower indices)
  int snappedTo;
};
void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.name; }

class ListSnap : public ::testing::TestWithParam<std::tuple<SnapCase, ListView::Direction>> {};

}  // namespace

TEST_P(ListSnap, AReleasedDragSnapsTheNearestItemToTheCentre) {
  const SnapCase& c = std::get<0>(GetParam());
  ListFixture f(c.count, c.endless, std::get<1>(GetParam()));
  f.Drag(c.dragPixels);
  EXPECT_TRUE(f.list->snapping() || f.list->hasSnapped());
  f.world.StepSeconds(1);
  ASSERT_EQ(f.snapped.size(), 1u);
  EXPECT_EQ(f.snapped.back(), c.snappedTo);
  EXPECT_EQ(f.list->snappedIndex(), c.snappedTo);
  EXPECT_NEAR(f.FromCentre(c.snappedTo), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    DragDistances, ListSnap,
    ::testing::Combine(::testing::Values(SnapCase{"ShortDragSnapsBack", 10, false, -50, 0},
                      SnapCase{"PastHalfAnItemTakesTheNext", 10, false, -70, 1},
                      SnapCase{"TwoItemsAndABit", 10, false, -250, 2},
                      SnapCase{"BeforeTheFirstHoldsAtTheFirst", 10, false, 300, 0},
                      SnapCase{"PastTheLastHoldsAtTheLast", 4, false, -2000, 3},
                      SnapCase{"EndlessWithoutCountGoesNegative", 0, true, 250, -2},
                      SnapCase{"EndlessWrapsBackToTheLast", 4, true, 130, 3},
                      SnapCase{"EndlessWrapsForwardToTheFirst", 4, true, -480, 0},
                      SnapCase{"EndlessWrapsMoreThanOnce", 4, true, -1100, 1}),
                       ::testing::Values(ListView::Direction::LeftToRight, ListView::Direction::TopToBottom)),
    [](const ::testing::TestParamInfo<std::tuple<SnapCase, ListView::Direction>>& info) {
      bool across = std::get<1>(info.param) == ListView::Direction::LeftToRight;
      return std::string(across ? "Across_" : "Down_") + std::get<0>(info.param).name;
    });

TEST(ListView, OnlyTheShownItemsAndOneSpareExistWhileItScrolls) {
  ListFixture f(0, true);
  EXPECT_EQ(f.ShownIndices(), (std::set<int>{-2, -1, 0, 1, 2}));
  for (int step = 0; step < 12; ++step) {
    f.Drag(-170);
    f.world.StepSeconds(0.5f);
    EXPECT_LE(f.list->itemObjectCount(), int(f.list->ShownItems().size()) + 1);
    EXPECT_LE(int(f.list->ShownItems().size()), 6);
  }
  // Each shown item holds its own index, and the centre one is snapped.
  int centre = f.list->snappedIndex();
  EXPECT_GT(centre, 10);
  for (int i = centre - 2; i <= centre + 2; ++i) EXPECT_NEAR(f.FromCentre(i), (i - centre) * 120.0f, 1e-3f) << i;
  // The same few objects were reused all the way.
  EXPECT_LE(f.itemObjects.size(), 7u);
  // Items are filled as they come into view, not again while they stay.
  size_t fills = f.fills.size();
  f.world.StepFrames(5);
  EXPECT_EQ(f.fills.size(), fills);
}

TEST(ListView, ScrollToBringsAnItemToTheCentreAtOnceOrBySnapping) {
  ListFixture f(10, false);
  f.list->ScrollTo(7);
  EXPECT_EQ(f.snapped, std::vector<int>{7});
  EXPECT_NEAR(f.FromCentre(7), 0, 1e-3f);
  EXPECT_EQ(f.ShownIndices(), (std::set<int>{5, 6, 7, 8, 9}));

  // Animated, and in a paused game: the list runs on unscaled time.
  Time::timeScale = 0;
  f.list->ScrollTo(2, true);
  EXPECT_EQ(f.snapped.size(), 1u);
  f.world.StepSeconds(1);
  EXPECT_EQ(f.snapped, (std::vector<int>{7, 2}));
  EXPECT_NEAR(f.FromCentre(2), 0, 1e-3f);
  Time::timeScale = 1;
}

TEST(ListView, AWrappingListScrollsToAnIndexTheShortWayRound) {
  ListFixture f(4, true);
  f.list->ScrollTo(3);  // one step back from 0, not three forward
  EXPECT_NEAR(f.FromCentre(3), 0, 1e-3f);
  EXPECT_NEAR(f.list->content->anchoredPosition.x, 120, 1e-3f);
}

TEST(ListView, ContentMovedByOtherCodeSnapsOnceItRests) {
  ListFixture f(0, true);
  // As a spinning picker does: a jump every few frames.
  for (int k = 1; k <= 3; ++k) {
    f.list->content->anchoredPosition.x -= 170;
    f.world.StepFrame();
  }
  f.world.StepSeconds(1);
  ASSERT_FALSE(f.snapped.empty());
  EXPECT_EQ(f.snapped.back(), 4);  // 510 / 120 rounds to 4
  EXPECT_NEAR(f.FromCentre(4), 0, 1e-3f);
}
