/*
 * Builds layout groups on a canvas, steps the test world and compares the rectangles the children
 * end up with against positions worked out by hand. Layout happens during a frame, so every test
 * changes its objects first, calls StepFrame and only then reads CanvasRect. One parameterized
 * suite runs a list of child changes against the vertical, horizontal and grid groups, and another
 * runs grid constraints and fill directions. The remaining tests cover child sizes, alignment and
 * a group that fits its own height. Canvas y grows upwards, so distances from the top are taken
 * between yMax values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

enum class Kind { Vertical, Horizontal, Grid };
std::string KindName(Kind k) {
  return k == Kind::Vertical ? "Vertical" : k == Kind::Horizontal ? "Horizontal" : "Grid";
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Kind;
// failures then show the name instead of a raw value.
void PrintTo(Kind k, std::ostream* os) { *os << KindName(k); }

// A 400 x 400 group with padding (10 left, 5 top), spacing 4 and four
// 100 x 50 children a, b, c, d; the grid has two columns of 100 x 50 cells.
struct Group {
  TestWorld world;
  GameObject* group = nullptr;
  Kind kind;

  explicit Group(Kind k) : kind(k) {
    Canvas* canvas = uifixture::MakeCanvas();
    group = uifixture::Place("group", canvas->transform(), 100, 100, 400, 400);
    LayoutGroup* lg = nullptr;
    if (k == Kind::Grid) {
      // Spacing is set per branch because the grid takes one value for each axis and the stacks a
      // single number; padding belongs to the shared base and is set once below.
      auto* grid = group->AddComponent<GridLayoutGroup>();
      grid->cellSize = {100, 50};
      grid->spacing = {4, 4};
      grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
      grid->constraintCount = 2;
      lg = grid;
    } else {
      StackLayoutGroup* s = nullptr;
      if (k == Kind::Vertical) s = group->AddComponent<VerticalLayoutGroup>();
      else s = group->AddComponent<HorizontalLayoutGroup>();
      s->spacing = 4;
      lg = s;
    }
    lg->padding = {10, 0, 5, 0};
    for (const char* n : {"a", "b", "c", "d"}) Child(n);
    // Lays the group out once, so that a test's change meets children already in their slots
    // rather than a first layout.
    world.StepFrame();
  }

  GameObject* Child(const char* name) {
    // Placed anywhere: the group moves it.
    return uifixture::Place(name, group->transform(), 7, 300, 100, 50);
  }
  // The result of Find is used unchecked, so the name must belong to a current child of the group.
  GameObject* Get(const char* name) { return group->transform()->Find(name)->gameObject(); }

  // Where the n-th laid child's top-left corner belongs, from the group's
  // top-left corner, y down.
  Vec2 Slot(int n) const {
    // One step is the child's size plus the spacing: 50 + 4 down and 100 + 4 across. In the grid,
    // n = 3 is column 1, row 1, which gives (114, 59).
    switch (kind) {
      case Kind::Vertical: return {10, 5 + n * 54.0f};
      case Kind::Horizontal: return {10 + n * 104.0f, 5};
      case Kind::Grid: return {10 + (n % 2) * 104.0f, 5 + (n / 2) * 54.0f};
    }
    return {};
  }
  Vec2 Corner(GameObject* child) const {
    Rect g = group->GetComponent<RectLayout>()->CanvasRect();
    Rect c = child->GetComponent<RectLayout>()->CanvasRect();
    // Subtracting the tops turns upward y into a distance down: the group's top is at 500, so a
    // child whose top is at 495 gives 5.
    return {c.x - g.x, g.yMax() - c.yMax()};
  }
};

// The change runs on a group that has been laid out once. Children that were destroyed, moved away
// or deactivated are left out of order, since they take no slot.
struct ReflowCase {
  const char* name;
  std::function<void(Group&)> change;
  std::vector<std::string> order;  // the laid children after the change
};

const std::vector<ReflowCase>& ReflowCases() {
  // Built on the first call, so the list is ready whenever the suite below asks for its size, and
  // references into it stay valid for the whole run.
  static const std::vector<ReflowCase> cases = {
      {"Nothing", [](Group&) {}, {"a", "b", "c", "d"}},
      {"Add", [](Group& g) { g.Child("e"); }, {"a", "b", "c", "d", "e"}},
      {"Destroy", [](Group& g) { Destroy(g.Get("b")); }, {"a", "c", "d"}},
      {"ReparentAway", [](Group& g) { g.Get("a")->transform()->SetParent(nullptr); }, {"b", "c", "d"}},
      {"Deactivate", [](Group& g) { g.Get("c")->SetActive(false); }, {"a", "b", "d"}},
      {"Reactivate",
       [](Group& g) {
         g.Get("b")->SetActive(false);
         // The frame in between lets the others close the gap, so b has to win its old slot back.
         // It remains a child while inactive, hence index 1 below.
         g.world.StepFrame();
         g.group->transform()->GetChild(1)->gameObject()->SetActive(true);
       },
       {"a", "b", "c", "d"}},
      {"MoveToFront", [](Group& g) { g.Get("d")->transform()->SetAsFirstSibling(); }, {"d", "a", "b", "c"}},
      {"MoveToBack", [](Group& g) { g.Get("a")->transform()->SetAsLastSibling(); }, {"b", "c", "d", "a"}},
      {"SetSiblingIndex", [](Group& g) { g.Get("c")->transform()->SetSiblingIndex(1); }, {"a", "c", "b", "d"}},
  };
  return cases;
}

class LayoutReflow : public ::testing::TestWithParam<std::tuple<Kind, int>> {};

}  // namespace

TEST_P(LayoutReflow, ChildrenTakeTheirSlotsInChildOrderAfterTheChange) {
  auto [kind, index] = GetParam();
  const ReflowCase& rc = ReflowCases()[index];
  Group g(kind);
  rc.change(g);
  g.world.StepFrame();
  // Position n in order is the slot expected. After Destroy in a horizontal group, c is n = 1 and
  // must have moved from x 218 to 114.
  for (size_t n = 0; n < rc.order.size(); ++n) {
    SCOPED_TRACE(rc.order[n]);
    Vec2 at = g.Corner(g.Get(rc.order[n].c_str()));
    EXPECT_NEAR(at.x, g.Slot(int(n)).x, 1e-3f);
    EXPECT_NEAR(at.y, g.Slot(int(n)).y, 1e-3f);
  }
}

// The second parameter is an index into ReflowCases, so a case added there runs for all three
// kinds without a change here. Names come out like Grid_Destroy.
INSTANTIATE_TEST_SUITE_P(AllChanges, LayoutReflow,
                         ::testing::Combine(::testing::Values(Kind::Vertical, Kind::Horizontal, Kind::Grid),
                                            ::testing::Range(0, int(ReflowCases().size()))),
                         [](const ::testing::TestParamInfo<std::tuple<Kind, int>>& info) {
                           return KindName(std::get<0>(info.param)) + "_" +
                                  ReflowCases()[std::get<1>(info.param)].name;
                         });

TEST(LayoutGroup, AChildThatChangesSizePushesTheOnesAfterIt) {
  Group g(Kind::Vertical);
  g.Get("a")->GetComponent<RectLayout>()->sizeDelta = {100, 80};
  g.world.StepFrame();
  // The top of b moves from 59 to 89, which shows that sizes are read again after the first
  // layout.
  EXPECT_NEAR(g.Corner(g.Get("b")).y, 5 + 80 + 4, 1e-3f);
}

TEST(LayoutGroup, AlignmentPlacesTheBlockAndEachChildAcrossTheAxis) {
  TestWorld world;
  Canvas* canvas = uifixture::MakeCanvas();
  auto* group = uifixture::Place("group", canvas->transform(), 0, 0, 300, 300);
  auto* v = group->AddComponent<VerticalLayoutGroup>();
  v->childAlignment = TextAnchor::MiddleCenter;
  v->spacing = 10;
  auto* wide = uifixture::Place("wide", group->transform(), 0, 0, 200, 50);
  auto* narrow = uifixture::Place("narrow", group->transform(), 0, 0, 100, 50);
  world.StepFrame();
  // The block is 110 high, centred in 300: its top at 95 from the top.
  Rect w = wide->GetComponent<RectLayout>()->CanvasRect();
  Rect n = narrow->GetComponent<RectLayout>()->CanvasRect();
  // Across the axis each child is centred by its own width: (300 - 200) / 2 = 50 and (300 - 100) /
  // 2 = 100. The group sits at the canvas origin, so canvas coordinates serve as its own.
  EXPECT_NEAR(w.x, 50, 1e-3f);
  EXPECT_NEAR(n.x, 100, 1e-3f);
  EXPECT_NEAR(w.yMax(), 300 - 95, 1e-3f);
  EXPECT_NEAR(n.yMax(), 300 - 95 - 60, 1e-3f);
}

TEST(LayoutGroup, FittingGrowsTheGroupWithItsChildrenFromItsPivot) {
  TestWorld world;
  Canvas* canvas = uifixture::MakeCanvas();
  // Scroll content: anchored to the top, pivot at the top, so it grows down.
  auto* content = GameObject::Create("content", canvas->transform());
  auto* rl = content->AddComponent<RectLayout>();
  rl->anchorMin = {0, 1};
  rl->anchorMax = {1, 1};
  rl->pivot = {0.5f, 1};
  // The anchors span the canvas width, so a width delta of 0 means full width. The height of 10 is
  // only a start that fitHeight replaces.
  rl->sizeDelta = {0, 10};
  auto* v = content->AddComponent<VerticalLayoutGroup>();
  v->padding = {0, 0, 20, 30};
  v->spacing = 5;
  v->fitHeight = true;
  v->fillAcross = true;
  for (int i = 0; i < 3; ++i) uifixture::Place("row", content->transform(), 0, 0, 50, 40);
  world.StepFrame();
  Rect r = rl->CanvasRect();
  // Top padding, three rows, two gaps and bottom padding make 180. The top edge must stay at the
  // canvas top, so all the growth goes downwards.
  EXPECT_NEAR(r.height, 20 + 3 * 40 + 2 * 5 + 30, 1e-3f);
  EXPECT_NEAR(r.yMax(), canvas->size().y, 1e-3f);
  // Rows fill the width across.
  EXPECT_NEAR(content->transform()->GetChild(2)->gameObject()->GetComponent<RectLayout>()->size().x,
              canvas->size().x, 1e-3f);

  // Fitting has to shrink as well: with two rows and one gap left, the height falls to 135.
  Destroy(content->transform()->GetChild(0)->gameObject());
  world.StepFrame();
  EXPECT_NEAR(rl->CanvasRect().height, 20 + 2 * 40 + 5 + 30, 1e-3f);
}

// Expected shape for one constraint. Columns and rows count from 0 for the fifth child, and
// children must be at least 5 because the test reads kids[4].
struct GridCase {
  const char* name;
  GridLayoutGroup::Constraint constraint;
  int count;
  GridLayoutGroup::Axis axis;
  int children;
  int columns, rows;
  int fifthColumn, fifthRow;  // where the fifth child sits
};
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class GridShape : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridShape, CountsItsColumnsAndRowsAndFillsInOrder) {
  const GridCase& c = GetParam();
  TestWorld world;
  Canvas* canvas = uifixture::MakeCanvas();
  // A width of 330 holds three cells, 3 * 100 + 2 * 10 = 320, while a fourth would need 430; the
  // Flexible case rests on this.
  auto* group = uifixture::Place("grid", canvas->transform(), 0, 0, 330, 400);
  auto* grid = group->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 10};
  grid->constraint = c.constraint;
  grid->constraintCount = c.count;
  grid->startAxis = c.axis;
  std::vector<GameObject*> kids;
  for (int i = 0; i < c.children; ++i) kids.push_back(uifixture::Place("cell", group->transform(), 0, 0, 10, 10));
  world.StepFrame();
  EXPECT_EQ(grid->GridSize(c.children, 330), std::make_pair(c.columns, c.rows));
  Rect g = group->GetComponent<RectLayout>()->CanvasRect();
  Rect fifth = kids[4]->GetComponent<RectLayout>()->CanvasRect();
  // Cell plus spacing gives steps of 110 across and 60 down. The children start at 10 x 10, so the
  // width check below shows that the grid resizes them.
  EXPECT_NEAR(fifth.x - g.x, c.fifthColumn * 110.0f, 1e-3f);
  EXPECT_NEAR(g.yMax() - fifth.yMax(), c.fifthRow * 60.0f, 1e-3f);
  EXPECT_NEAR(fifth.width, 100, 1e-3f);
}

// With two fixed rows, seven children need four columns. Filling along rows puts the fifth at
// column 0, row 1; filling along columns puts it at column 2, row 0. Four fixed rows with five
// children give two columns, of which only three rows are filled, so three is the count expected.
INSTANTIATE_TEST_SUITE_P(
    Constraints, GridShape,
    ::testing::Values(
        GridCase{"FlexibleFitsThreeColumnsIn330", GridLayoutGroup::Constraint::Flexible, 0,
                 GridLayoutGroup::Axis::Horizontal, 7, 3, 3, 1, 1},
        GridCase{"FixedTwoColumns", GridLayoutGroup::Constraint::FixedColumnCount, 2,
                 GridLayoutGroup::Axis::Horizontal, 7, 2, 4, 0, 2},
        GridCase{"FixedTwoRowsFillsRowsFirst", GridLayoutGroup::Constraint::FixedRowCount, 2,
                 GridLayoutGroup::Axis::Horizontal, 7, 4, 2, 0, 1},
        GridCase{"FixedTwoRowsFillsColumnsFirst", GridLayoutGroup::Constraint::FixedRowCount, 2,
                 GridLayoutGroup::Axis::Vertical, 7, 4, 2, 2, 0},
        GridCase{"FixedThreeColumnsFillsColumnsFirst", GridLayoutGroup::Constraint::FixedColumnCount, 3,
                 GridLayoutGroup::Axis::Vertical, 5, 3, 2, 2, 0},
        GridCase{"FixedFourRowsWithFewChildrenUsesWhatTheyFill", GridLayoutGroup::Constraint::FixedRowCount, 4,
                 GridLayoutGroup::Axis::Horizontal, 5, 2, 3, 0, 2}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });
