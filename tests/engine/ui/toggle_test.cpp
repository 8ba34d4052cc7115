/*
 * Taps a toggle and checks its state, its check mark and the notices it sends. The steps share one
 * toggle that starts switched on, so the order matters: the first tap turns it off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using engine::testing::TestWorld;

TEST(ToggleTest, ClicksFlipItNotifyAndShowTheCheck) {
  TestWorld world;
  Canvas* canvas = uifixture::MakeCanvas();
  auto* g = uifixture::Place("music", canvas->transform(), 100, 100, 60, 60);
  g->AddComponent<Image>();
  auto* toggle = g->AddComponent<Toggle>();
  auto* check = GameObject::Create("Checkmark", g->transform());
  check->AddComponent<RectLayout>()->Stretch();
  auto* mark = check->AddComponent<Image>();
  // The mark covers the whole toggle, so it lets the pointer through to the image below.
  mark->raycastTarget = false;
  toggle->graphic = mark;
  std::vector<bool> changes;
  toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

  world.Tap("music");
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(mark->enabled());
  world.Tap("music");
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->enabled());
  toggle->SetIsOn(true);  // no change, no notice
  toggle->SetIsOnWithoutNotify(false);
  // Setting without notice still updates the mark.
  EXPECT_FALSE(mark->enabled());
  toggle->SetInteractable(false);
  world.Tap("music");
  EXPECT_FALSE(toggle->isOn());
  // Only the two taps made while the toggle was interactable are recorded.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}
