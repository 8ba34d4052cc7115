/*
 * Checks the rectangles computed from anchors, pivot, position and size, in canvas units and in
 * screen pixels. A table of cases covers one widget directly on the canvas, then separate tests
 * cover nesting under scaled or plain parents and canvas scaling for other screen sizes.
 * Rectangles are read straight after the fields are set, with no frame stepped, so they have to be
 * computed on demand.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

// The size is the anchor span times the parent's size plus sizeDelta. The pivot point of the
// rectangle then sits at the matching point of the anchor span, moved by position.
struct LayoutCase {
  const char* label;
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Rect expect;  // canvas units at 1280 x 720
};
// Failure messages name the case.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.label; }

class RectLayoutAnchors : public ::testing::TestWithParam<LayoutCase> {
 protected:
  TestWorld world;
};

void ExpectRect(const Rect& r, const Rect& e, const char* label) {
  EXPECT_NEAR(r.x, e.x, 1e-3f) << label;
  EXPECT_NEAR(r.y, e.y, 1e-3f) << label;
  EXPECT_NEAR(r.width, e.width, 1e-3f) << label;
  EXPECT_NEAR(r.height, e.height, 1e-3f) << label;
}

}  // namespace

TEST_P(RectLayoutAnchors, PlaceTheRectangleInTheCanvas) {
  const LayoutCase& c = GetParam();
  Canvas* canvas = uifixture::MakeCanvas();
  auto* g = GameObject::Create("w", canvas->transform());
  auto* rl = g->AddComponent<RectLayout>();
  rl->anchorMin = c.anchorMin;
  rl->anchorMax = c.anchorMax;
  rl->pivot = c.pivot;
  rl->anchoredPosition = c.position;
  rl->sizeDelta = c.sizeDelta;
  ExpectRect(rl->CanvasRect(), c.expect, c.label);
  ExpectRect(rl->ScreenRect(), c.expect, c.label);  // the reference resolution: one pixel per unit
}

// In "centre" the pivot is at (640 + 10, 360 + 20), and half of 100 x 50 taken off gives (600,
// 355). In "fill with margins" the width is 1280 - 20 = 1260, centred, which leaves 10 on either
// side. In "off-centre pivot" x is 640 - 0.25 * 200 = 590.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayoutAnchors,
    ::testing::Values(
        LayoutCase{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {600, 355, 100, 50}},
        LayoutCase{"fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1280, 720}},
        LayoutCase{"fill with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1260, 680}},
        LayoutCase{"bottom left", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {200, 100}, {30, 40, 200, 100}},
        LayoutCase{"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {1170, 610, 100, 100}},
        LayoutCase{"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 640, 1280, 80}},
        LayoutCase{"off-centre pivot", {0.5f, 0}, {0.5f, 0}, {0.25f, 0}, {0, 10}, {200, 60}, {590, 10, 200, 60}}),
    [](const auto& info) {
      std::string s = info.param.label;
      // GoogleTest accepts only letters, digits and underscores in these names, so "top bar"
      // becomes "top_bar". The cast matters because isalnum is undefined for negative char values.
      for (char& ch : s)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return s;
    });

TEST(RectLayoutNesting, ChildrenLayOutInTheirParentAndFollowItsScale) {
  TestWorld world;
  Canvas* canvas = uifixture::MakeCanvas();
  auto* panel = uifixture::Place("panel", canvas->transform(), 100, 100, 400, 200);
  auto* child = GameObject::Create("child", panel->transform());
  auto* rl = child->AddComponent<RectLayout>();
  // The anchors span the right half of the 400 x 200 panel, which is 200 x 200. Less 20 each way
  // that is 180 x 180, centred in the span, so it starts at (310, 110).
  rl->anchorMin = {0.5f, 0};
  rl->anchorMax = {1, 1};
  rl->sizeDelta = {-20, -20};
  ExpectRect(rl->CanvasRect(), {310, 110, 180, 180}, "in the panel");

  // Scaling the panel by 2 about its pivot (its bottom-left corner) scales the child with it.
  panel->transform()->SetLocalScale({2, 2, 1});
  // The child was (210, 10) from the panel's corner, so it is now at (100 + 420, 100 + 20) with
  // its size doubled.
  ExpectRect(rl->CanvasRect(), {520, 120, 360, 360}, "scaled panel");

  // A plain object between them changes nothing but its offset.
  auto* holder = GameObject::Create("holder", panel->transform());
  // The holder has no RectLayout, so the child's anchors still measure against the panel and x
  // becomes 310 + 5.
  holder->transform()->SetLocalPosition({5, 0, 0});
  panel->transform()->SetLocalScale({1, 1, 1});
  child->transform()->SetParent(holder->transform(), false);
  ExpectRect(rl->CanvasRect(), {315, 110, 180, 180}, "through a plain holder");
}

TEST(RectLayoutScreen, TheCanvasScalesFromTheReferenceResolution) {
  TestWorld world;
  // The size is static and read by the canvas. Both 1920 / 1280 and 1080 / 720 give 1.5, so the
  // blend of width and height plays no part yet.
  Screen::width = 1920;
  Screen::height = 1080;
  Canvas* canvas = uifixture::MakeCanvas();
  EXPECT_NEAR(canvas->scaleFactor(), 1.5f, 1e-5f);
  auto* g = uifixture::Place("w", canvas->transform(), 100, 50, 200, 100);
  auto* rl = g->GetComponent<RectLayout>();
  ExpectRect(rl->CanvasRect(), {100, 50, 200, 100}, "canvas units");
  ExpectRect(rl->ScreenRect(), {150, 75, 300, 150}, "pixels");

  // A narrower screen (4:3) blends width and height: the canvas is taller
  // than the reference in canvas units, and the top bar still spans it.
  Screen::width = 1024;
  Screen::height = 768;
  // Width alone would give a scale of 0.8 and a height of 960 units, and height alone exactly 720.
  // A height above 720 therefore shows that the width has a say.
  Vec2 size = canvas->size();
  EXPECT_NEAR(size.x * canvas->scaleFactor(), 1024, 1e-2f);
  EXPECT_GT(size.y, 720);
}
