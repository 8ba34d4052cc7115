/*
 * Sends simulated touches at known canvas positions and checks which widget, if any, reacts. The
 * fixture puts a canvas in a fresh world, and its buttons append their names to one shared list,
 * so a test reads the order of clicks from that list. Pointer events enter through the test world,
 * and a frame is stepped where the widget's state is read afterwards. Tests that install a world
 * pointer handler clear it before they return, because it is static state that would outlive the
 * locals it captures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

class PointerRouting : public ::testing::Test {
 protected:
  TestWorld world;
  std::vector<std::string> clicks;
  Canvas* canvas = nullptr;

  void SetUp() override { canvas = uifixture::MakeCanvas(); }

  // The Image is what catches the pointer for the button. The rectangle is measured from the
  // parent's bottom-left corner.
  Button* MakeButton(const char* name, Transform* parent, float x, float y, float w, float h) {
    auto* g = uifixture::Place(name, parent, x, y, w, h);
    g->AddComponent<Image>();
    auto* b = g->AddComponent<Button>();
    // The listener runs long after this call, so it holds its own copy of the name and not the
    // caller's pointer.
    std::string n = name;
    b->onClick.AddListener([this, n] { clicks.push_back(n); });
    return b;
  }
};

}  // namespace

TEST_F(PointerRouting, TheTopmostCatchingWidgetTakesThePointer) {
  MakeButton("back", canvas->transform(), 100, 100, 200, 100);
  MakeButton("front", canvas->transform(), 150, 120, 200, 100);  // drawn later, on top
  // The buttons cover x 100..300 and 150..350, so (180, 150) lies in both, while x = 110 is left
  // of the front one.
  world.TapScreen({180, 150});
  world.TapScreen({110, 110});  // only the back one is there
  EXPECT_EQ(clicks, (std::vector<std::string>{"front", "back"}));

  // A canvas of a higher sorting order is on top whatever the creation order.
  clicks.clear();
  // The popup canvas is made before the hud canvas, so a rule of "the latest canvas wins" would
  // hand the tap to hudButton and fail here.
  Canvas* popup = uifixture::MakeCanvas("Popup", 10);
  Canvas* hud = uifixture::MakeCanvas("Hud", 0);
  MakeButton("hudButton", hud->transform(), 600, 300, 100, 100);
  MakeButton("popupButton", popup->transform(), 600, 300, 100, 100);
  popup->sortingOrder = 10;
  world.TapScreen({650, 350});
  EXPECT_EQ(clicks, (std::vector<std::string>{"popupButton"}));
}

TEST_F(PointerRouting, AnImageThatDoesNotCatchLetsThePointerThroughOneThatDoesSwallowsIt) {
  MakeButton("play", canvas->transform(), 100, 100, 200, 100);
  auto* cover = uifixture::Place("cover", canvas->transform(), 0, 0, 1280, 720);
  auto* img = cover->AddComponent<Image>();
  img->color = Color(0, 0, 0, 0.5f);
  int worldEvents = 0;
  EventSystem::SetWorldPointerHandler([&](const PointerEvent&) { ++worldEvents; });

  img->raycastTarget = false;
  world.TapScreen({150, 150});
  EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));

  // The list is not cleared between the taps: a size still at 1 means the second tap added no
  // click. The zero count of world events covers both taps, so a swallowed pointer does not fall
  // through to the world either.
  img->raycastTarget = true;
  world.TapScreen({150, 150});
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(worldEvents, 0);
  // The handler refers to the local counter, so it has to go before the test returns.
  EventSystem::SetWorldPointerHandler(nullptr);
}

TEST_F(PointerRouting, ATapOnAButtonsLabelClicksTheButton) {
  Button* b = MakeButton("ok", canvas->transform(), 100, 100, 200, 100);
  auto* label = GameObject::Create("label", b->transform());
  // Stretched over its parent, the label covers the whole button, so the tap lands on the child
  // and the click has to end up at the parent.
  label->AddComponent<RectLayout>()->Stretch();
  label->AddComponent<Text>("OK");
  EXPECT_TRUE(world.Tap("label"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));
}

TEST_F(PointerRouting, AButtonThatIsNotAvailableDoesNotClick) {
  struct Case {
    const char* how;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*apply)(Button*);
  };
  const Case cases[] = {
      {"not interactable", [](Button* b) { b->SetInteractable(false); }},
      {"component disabled", [](Button* b) { b->SetEnabled(false); }},
      {"object inactive", [](Button* b) { b->gameObject()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    clicks.clear();
    Button* b = MakeButton("b", canvas->transform(), 100, 100, 200, 100);
    c.apply(b);
    world.TapScreen({150, 150});
    EXPECT_TRUE(clicks.empty()) << c.how;
    // The next case puts a button in the same place. This one is destroyed and a frame is run
    // first, so that a leftover cannot affect the next result.
    Destroy(b->gameObject());
    world.StepFrame();
  }
  Button* b = MakeButton("grey", canvas->transform(), 100, 100, 200, 100);
  b->SetInteractable(false);
  // No frame is stepped in between: the tint has to change within SetInteractable itself.
  EXPECT_EQ(b->GetComponent<Image>()->tint, b->disabledColor);
}

TEST_F(PointerRouting, AClickNeedsTheUpOnTheSameButtonAndThePressTintComesAndGoes) {
  Button* b = MakeButton("b", canvas->transform(), 100, 100, 200, 100);
  auto* img = b->GetComponent<Image>();
  world.PointerDown({150, 150});
  world.StepFrame();
  EXPECT_TRUE(b->isPressed());
  EXPECT_EQ(img->tint, b->pressedColor);
  EXPECT_EQ(EventSystem::currentSelected(), b->gameObject());
  // The button ends at x = 300 and y = 200, so this release is well outside it. It still ends the
  // press and restores the tint, but gives no click.
  world.PointerUp({900, 600});  // slid off before letting go
  world.StepFrame();
  EXPECT_FALSE(b->isPressed());
  EXPECT_EQ(img->tint, b->normalColor);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerRouting, TwoFingersHoldTwoButtonsAtOnce) {
  auto* left = uifixture::Place("left", canvas->transform(), 0, 0, 200, 200);
  left->AddComponent<Image>();
  auto* holdLeft = left->AddComponent<HoldButton>();
  auto* right = uifixture::Place("right", canvas->transform(), 300, 0, 200, 200);
  right->AddComponent<Image>();
  auto* holdRight = right->AddComponent<HoldButton>();
  std::vector<std::string> events;
  holdLeft->onDown.AddListener([&] { events.push_back("left down"); });
  holdLeft->onUp.AddListener([&] { events.push_back("left up"); });
  holdRight->onDown.AddListener([&] { events.push_back("right down"); });
  holdRight->onUp.AddListener([&] { events.push_back("right up"); });

  EXPECT_TRUE(world.Press("left", 0));
  EXPECT_TRUE(world.Press("right", 1));
  EXPECT_TRUE(holdLeft->held());
  EXPECT_TRUE(holdRight->held());
  // A third finger on the right button; the right stays held until both let go.
  world.Press("right", 2);
  // The right button is now held by pointers 1 and 2. Releasing 1 leaves it held by 2, and the
  // left button's release does not touch it.
  world.Release("left", 0);
  EXPECT_FALSE(holdLeft->held());
  EXPECT_TRUE(holdRight->held());
  world.Release("right", 1);
  EXPECT_TRUE(holdRight->held());
  world.Release("right", 2);
  EXPECT_FALSE(holdRight->held());
  // Four events from three presses and three releases: the extra finger adds no second "right
  // down", and "right up" comes with the last finger.
  EXPECT_EQ(events, (std::vector<std::string>{"left down", "right down", "left up", "right up"}));
}

TEST_F(PointerRouting, AHoldButtonHiddenWhileHeldLetsGoOnce) {
  auto* g = uifixture::Place("jump", canvas->transform(), 0, 0, 200, 200);
  g->AddComponent<Image>();
  auto* hold = g->AddComponent<HoldButton>();
  int downs = 0, ups = 0;
  hold->onDown.AddListener([&] { ++downs; });
  hold->onUp.AddListener([&] { ++ups; });
  world.Press("jump");
  g->SetActive(false);
  // Hiding the object sends the up at once, before any frame or pointer event. The real release
  // below must then not send another, and showing the object again must not resume the hold.
  EXPECT_EQ(ups, 1);
  world.PointerUp({100, 100});
  world.StepFrame();
  g->SetActive(true);
  world.StepFrame();
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(hold->held());
}

TEST_F(PointerRouting, PointersThatMissTheUiGoToTheWorldHandler) {
  MakeButton("b", canvas->transform(), 100, 100, 200, 100);
  std::vector<std::pair<PointerPhase, int>> seen;
  EventSystem::SetWorldPointerHandler([&](const PointerEvent& e) { seen.push_back({e.phase, e.id}); });
  world.PointerDown({800, 500}, 3);
  world.PointerDown({150, 150}, 4);  // on the button: not the world's
  world.StepFrame();
  world.PointerMove({810, 500}, 3);
  // The target is fixed at the down, so pointer 3 stays with the world even when it ends on the
  // button. The single click in the list comes from pointer 4.
  world.PointerUp({150, 150}, 3);  // up over the button, but it went down on the world
  world.PointerUp({150, 150}, 4);
  world.StepFrame();
  EventSystem::SetWorldPointerHandler(nullptr);
  EXPECT_EQ(seen, (std::vector<std::pair<PointerPhase, int>>{
                      {PointerPhase::Down, 3}, {PointerPhase::Move, 3}, {PointerPhase::Up, 3}}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}
