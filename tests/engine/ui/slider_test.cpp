/*
 * Checks a slider's value rules, the anchors it gives to its fill and handle, and its response to
 * the pointer. The fixture builds a 400-wide slider with a range of 0 to 10, so one unit of value
 * is 40 canvas units. A listener records the values it is notified of, which lets the tests count
 * changes as well as read the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

class SliderTest : public ::testing::Test {
 protected:
  TestWorld world;
  Slider* slider = nullptr;
  RectLayout* fill = nullptr;
  RectLayout* handle = nullptr;
  std::vector<float> notified;

  void SetUp() override {
    Canvas* canvas = uifixture::MakeCanvas();
    auto* g = uifixture::Place("volume", canvas->transform(), 100, 100, 400, 40);
    g->AddComponent<Image>();
    slider = g->AddComponent<Slider>();
    auto* f = GameObject::Create("Fill", g->transform());
    fill = f->AddComponent<RectLayout>();
    f->AddComponent<Image>()->raycastTarget = false;
    auto* h = GameObject::Create("Handle", g->transform());
    handle = h->AddComponent<RectLayout>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    // Set before the listener is added, so setting up the range leaves nothing in the recorded
    // list.
    slider->SetRange(0, 10);
    slider->onValueChanged.AddListener([this](float v) { notified.push_back(v); });
  }
};

}  // namespace

TEST_F(SliderTest, ValuesAreClampedAndEachChangeIsNotifiedOnce) {
  struct Step {
    float set;
    float expect;
    bool notifies;
  };
  // The steps build on each other: 99 gives no notice because 15 has already left the value at 10.
  // NaN falls back to the minimum, which is a change from 10 and so is notified.
  const Step steps[] = {
      {3.5f, 3.5f, true}, {3.5f, 3.5f, false}, {-5, 0, true}, {15, 10, true}, {99, 10, false},
      {std::numeric_limits<float>::quiet_NaN(), 0, true},
  };
  for (const Step& s : steps) {
    size_t before = notified.size();
    slider->SetValue(s.set);
    EXPECT_FLOAT_EQ(slider->value(), s.expect) << "set " << s.set;
    EXPECT_EQ(notified.size(), before + (s.notifies ? 1 : 0)) << "set " << s.set;
    if (s.notifies) {
      EXPECT_FLOAT_EQ(notified.back(), s.expect);
    }
  }
  slider->SetValueWithoutNotify(7);
  EXPECT_FLOAT_EQ(slider->value(), 7);
  // Still the four notices from the table: 3.5, 0, 10 and 0.
  EXPECT_EQ(notified.size(), 4u);

  slider->wholeNumbers = true;
  slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider->value(), 4);

  // A reversed range is put in order and the value kept inside it.
  slider->SetRange(5, 2);
  EXPECT_FLOAT_EQ(slider->minValue(), 2);
  EXPECT_FLOAT_EQ(slider->maxValue(), 5);
  EXPECT_FLOAT_EQ(slider->value(), 4);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  // 2.5 of 10 is 0.25 of the track. The fill spans from 0 to there, and the handle has both
  // anchors on that point.
  slider->SetValue(2.5f);
  EXPECT_FLOAT_EQ(fill->anchorMin.x, 0);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.25f);
  EXPECT_FLOAT_EQ(handle->anchorMax.x, 0.25f);
  slider->direction = Slider::Direction::RightToLeft;
  // direction is a plain field, so the anchors are refreshed by hand. The fill now grows from the
  // right, from 1 - 0.25 to 1.
  slider->UpdateVisuals();
  EXPECT_FLOAT_EQ(fill->anchorMin.x, 0.75f);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
  world.PointerDown({100 + 400 * 0.75f, 120});
  world.StepFrame();
  EXPECT_NEAR(slider->value(), 7.5f, 1e-4f);
  world.PointerMove({900, 120});  // past the end: clamped
  world.StepFrame();
  EXPECT_FLOAT_EQ(slider->value(), 10);
  world.PointerUp({900, 120});
  world.StepFrame();
  // This is the slider's left end, which would give 0 if the pointer still had hold of it.
  world.PointerMove({100, 120});  // no longer pressed: nothing changes
  world.StepFrame();
  EXPECT_FLOAT_EQ(slider->value(), 10);
  ASSERT_EQ(notified.size(), 2u);

  slider->SetInteractable(false);
  // On an active slider this tap would set 10 / 400 of the range, 0.25.
  world.TapScreen({110, 120});
  EXPECT_FLOAT_EQ(slider->value(), 10);
}
