/*
 * Drives scroll views by drag, wheel and direct calls, and compares the content's position with
 * hand-computed values. The main fixture builds a vertical view whose content height comes from a
 * layout group, so a frame has to run before anything is measured. Its pointer helpers step a
 * frame after each event, which lets a drag be seen halfway. Vertical position runs from 1 at the
 * top to 0 at the bottom, horizontal from 0 at the left to 1 at the right. The parameterised drags
 * reuse the fixture, and the sideways view builds its own.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

// A 300 x 300 vertical scroll view at (100, 100) over a fitted column of
// nine 100-high buttons "row0".."row8": 900 high, so 600 to scroll.
class ScrollFixture : public ::testing::Test {
 protected:
  TestWorld world;
  ScrollView* scroll = nullptr;
  RectLayout* content = nullptr;
  std::vector<std::string> clicks;

  void SetUp() override {
    Canvas* canvas = uifixture::MakeCanvas();
    auto* g = uifixture::Place("scroll", canvas->transform(), 100, 100, 300, 300);
    g->AddComponent<Image>();
    scroll = g->AddComponent<ScrollView>();
    scroll->horizontal = false;
    // Without inertia the content stays where the drag left it, so exact positions can be checked
    // after release. The glide test turns it back on.
    scroll->inertia = false;
    auto* c = GameObject::Create("content", g->transform());
    content = c->AddComponent<RectLayout>();
    // Anchored to the view's top edge with the pivot on its own top edge, the content takes the
    // view's width and grows downwards as its height is fitted.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    auto* column = c->AddComponent<VerticalLayoutGroup>();
    column->fitHeight = true;
    column->fillAcross = true;
    for (int i = 0; i < 9; ++i) {
      std::string name = "row" + std::to_string(i);
      // The position given here does not matter, since the column places the rows. The height
      // does: nine times 100 gives the content its 900.
      auto* row = uifixture::Place(name.c_str(), c->transform(), 0, 0, 300, 100);
      row->AddComponent<Image>();
      row->AddComponent<Button>()->onClick.AddListener([this, name] { clicks.push_back(name); });
    }
    scroll->content = content;
    // Runs the layout, so the content has its fitted height before a test scrolls or measures it.
    world.StepFrame();
  }

  void Press(Vec2 at) {
    world.PointerDown(at);
    world.StepFrame();
  }
  void MoveTo(Vec2 at) {
    world.PointerMove(at);
    world.StepFrame();
  }
  void Release(Vec2 at) {
    world.PointerUp(at);
    world.StepFrame();
  }
  // The whole distance is covered in a single move, and the release is at the same point as that
  // move.
  void Drag(Vec2 from, Vec2 by) {
    Press(from);
    MoveTo(from + by);
    Release(from + by);
  }
  Rect ContentRect() const { return content->CanvasRect(); }
};

// Inside the range the position is 1 - dragUp / 600. The held and settled values differ only where
// the content is pulled past an edge and springs back.
struct DragCase {
  const char* name;
  ScrollView::MovementType type;
  float dragUp;     // pixels, up moves the content up (shows lower rows)
  float held;       // normalised y while the pointer is still down
  float settled;    // normalised y a second after release
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

// ScrollFixture is already a Test, so the parameter comes from WithParamInterface. TestWithParam
// would bring in a second Test base.
class ScrollDrag : public ScrollFixture, public ::testing::WithParamInterface<DragCase> {};

}  // namespace

TEST_F(ScrollFixture, StartsAtTheTopAndReportsTheNormalisedPositionBothWays) {
  EXPECT_NEAR(ContentRect().height, 900, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  // At 0.25 a quarter of the 600 is still hidden below the view, so the content's bottom is 150
  // under the view's bottom edge at 100.
  EXPECT_NEAR(ContentRect().yMin(), 100 - 0.25f * 600, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
  scroll->SetVerticalNormalizedPosition(7);  // clamped
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  // The content's top edge meets the view's top edge, 100 + 300.
  EXPECT_NEAR(ContentRect().yMax(), 400, 1e-3f);
}

TEST_P(ScrollDrag, HoldsOrPullsBackTheContentAtItsEdges) {
  const DragCase& c = GetParam();
  scroll->movementType = c.type;
  Press({250, 250});
  // The larger drags leave the 300 x 300 view, and the content has to keep following the pointer
  // that was pressed inside it.
  MoveTo({250, 250 + c.dragUp});
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.held, 1e-3f);
  Release({250, 250 + c.dragUp});
  // Time for the elastic case to spring back. For the other cases it checks that nothing drifts
  // after release.
  world.StepSeconds(1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.settled, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Movement, ScrollDrag,
    ::testing::Values(
        DragCase{"ClampedInside", ScrollView::MovementType::Clamped, 150, 0.75f, 0.75f},
        DragCase{"ClampedPastTheBottom", ScrollView::MovementType::Clamped, 2000, 0, 0},
        DragCase{"ClampedPastTheTop", ScrollView::MovementType::Clamped, -400, 1, 1},
        DragCase{"ElasticInside", ScrollView::MovementType::Elastic, 300, 0.5f, 0.5f},
        // 100 past the bottom shows as 1 - 1/(100 * 0.55 / 300 + 1) of the view (46.5).
        DragCase{"ElasticPastTheBottom", ScrollView::MovementType::Elastic, 700, -46.4789f / 600, 0},
        DragCase{"UnrestrictedPastTheBottom", ScrollView::MovementType::Unrestricted, 900, -0.5f, -0.5f}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollFixture, ReleasedWithSpeedTheContentGlidesOnThenStopsAtTheEdge) {
  scroll->inertia = true;
  scroll->movementType = ScrollView::MovementType::Clamped;
  Press({250, 150});
  // Two moves in separate frames give the content an upward speed for the release to carry on. By
  // then it has moved 40, a position of about 0.93.
  MoveTo({250, 170});
  MoveTo({250, 190});
  Release({250, 190});
  float atRelease = scroll->verticalNormalizedPosition();
  world.StepFrames(5);
  EXPECT_LT(scroll->verticalNormalizedPosition(), atRelease);  // still moving up
  world.StepSeconds(10);
  EXPECT_NEAR(scroll->velocity().y, 0, 1e-4f);
  float rest = scroll->verticalNormalizedPosition();
  world.StepFrames(3);
  // Exact equality on purpose: once at rest, the content must not creep even by a rounding error.
  EXPECT_EQ(scroll->verticalNormalizedPosition(), rest);
  EXPECT_GE(rest, 0);
}

TEST_F(ScrollFixture, RowsOutsideTheViewportDoNotCatchThePointer) {
  // row4 lies 400..500 below the content's top: under the viewport.
  EXPECT_FALSE(world.Tap("row4"));
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(world.Tap("row1"));
  // The content's last 300 units are now in view. Row1 has moved up to y 800..900, far above the
  // view's top edge at 400.
  scroll->SetVerticalNormalizedPosition(0);  // rows 6 to 8 shown
  world.StepFrame();
  EXPECT_FALSE(world.Tap("row1"));
  EXPECT_TRUE(world.Tap("row7"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"row1", "row7"}));
}

TEST_F(ScrollFixture, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
  // The press is on row0, which moves up along with the pointer, so the release is over the same
  // button. The missing click is therefore due to the drag and not to a release elsewhere.
  Drag({250, 350}, {0, 120});
  EXPECT_TRUE(clicks.empty());
  // The content moves by the full 120: the distance needed to tell a drag from a click is not
  // taken off.
  EXPECT_NEAR(ContentRect().yMax(), 400 + 120, 1e-3f);
  // A small wobble stays a click.
  Drag({250, 350}, {0, 4});
  // The content has stayed 120 higher, so this press falls on row1, now at y 320..420.
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ScrollFixture, TheWheelScrollsTheViewUnderThePointer) {
  scroll->movementType = ScrollView::MovementType::Clamped;
  // The event goes straight to the event system, so its effect is checked without stepping a
  // frame.
  EventSystem::Process(PointerEvent(PointerPhase::Scroll, -1, {250, 250}, {0, -2}));  // towards the player
  EXPECT_NEAR(ContentRect().yMax(), 400 + 2 * scroll->scrollSensitivity, 1e-3f);
  // Five steps back are more than the two made before, so the content would pass its top edge if
  // it were not clamped.
  EventSystem::Process(PointerEvent(PointerPhase::Scroll, -1, {250, 250}, {0, 5}));  // past the top: held
  EXPECT_NEAR(ContentRect().yMax(), 400, 1e-3f);
  EventSystem::Process(PointerEvent(PointerPhase::Scroll, -1, {600, 600}, {0, -2}));  // not over it
  EXPECT_NEAR(ContentRect().yMax(), 400, 1e-3f);
}

TEST(ScrollViewSideways, AHorizontalViewMovesOnlySidewaysAndHoldsAtTheRightEdge) {
  TestWorld world;
  Canvas* canvas = uifixture::MakeCanvas();
  auto* g = uifixture::Place("strip", canvas->transform(), 100, 100, 300, 100);
  g->AddComponent<Image>();
  auto* scroll = g->AddComponent<ScrollView>();
  scroll->vertical = false;
  scroll->inertia = false;
  scroll->movementType = ScrollView::MovementType::Clamped;
  auto* c = GameObject::Create("content", g->transform());
  auto* content = c->AddComponent<RectLayout>();
  // Anchored to the view's left edge with the pivot on its own left edge, the content grows to the
  // right as its width is fitted.
  content->anchorMin = {0, 0};
  content->anchorMax = {0, 1};
  content->pivot = {0, 0.5f};
  content->sizeDelta = {0, 0};
  auto* row = c->AddComponent<HorizontalLayoutGroup>();
  row->fitWidth = true;
  for (int i = 0; i < 6; ++i) uifixture::Place("tile", c->transform(), 0, 0, 150, 100);
  scroll->content = content;
  world.StepFrame();
  // Six tiles of 150 in a view 300 wide, which leaves 600 to scroll.
  EXPECT_NEAR(content->CanvasRect().width, 900, 1e-3f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4f);

  world.PointerDown({250, 150});
  world.StepFrame();
  world.PointerMove({-50, 190});  // 300 left, and up, which it ignores
  world.StepFrame();
  // 300 of the 600 gives 0.5. The 40 upwards must leave y at the view's own 100.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
  EXPECT_NEAR(content->CanvasRect().y, 100, 1e-3f);
  world.PointerMove({-1500, 190});
  world.StepFrame();
  world.PointerUp({-1500, 190});
  world.StepFrame();
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4f);
  EXPECT_NEAR(content->CanvasRect().xMax(), 400, 1e-3f);
  // The wheel turned towards the player moves on to the right as well.
  scroll->SetHorizontalNormalizedPosition(0);
  EventSystem::Process(PointerEvent(PointerPhase::Scroll, -1, {250, 150}, {0, -1}));
  // The wheel's delta is vertical, yet this view has only a horizontal axis to move, so one step
  // shifts the content left by one scrollSensitivity.
  EXPECT_NEAR(content->CanvasRect().x, 100 - scroll->scrollSensitivity, 1e-3f);
}
