/*
 * Feeds key, mouse and finger input in and checks what Input reports after the next frame. Input
 * arrives either through the TestWorld helpers or as hand-made SDL events, and StepFrame turns
 * what has come in since the last step into the state that the queries read. Each test therefore
 * injects first, steps, and then asks. Presses and releases show for a single frame, while held
 * state lasts until a release or a pause.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using engine::testing::TestWorld;

// Plays the table as one continuous sequence, so each row depends on those before it. The press in
// row 1 shows as down there and as held alone in row 2; the release in row 4 shows once and is
// gone in row 5.
TEST(InputKeys, DownAndUpLastOneFrameHeldLastsUntilReleased) {
  TestWorld world;
  struct Frame {
    bool inject, down;  // what goes in before the frame
    bool held, wentDown, cameUp;
  };
  const Frame frames[] = {
      {false, false, false, false, false},
      {true, true, true, true, false},
      {false, false, true, false, false},
      {true, true, true, false, false},  // a repeated down changes nothing
      {true, false, false, false, true},
      {false, false, false, false, false},
  };
  int i = 0;
  for (const Frame& f : frames) {
    if (f.inject && f.down) world.KeyDown(Key::Space);
    if (f.inject && !f.down) world.KeyUp(Key::Space);
    world.StepFrame();
    EXPECT_EQ(Input::GetKey(Key::Space), f.held) << "frame " << i;
    EXPECT_EQ(Input::GetKeyDown(Key::Space), f.wentDown) << "frame " << i;
    EXPECT_EQ(Input::GetKeyUp(Key::Space), f.cameUp) << "frame " << i;
    ++i;
  }
}

// Both edges are kept although the key is up again by the time the frame runs; reading just the
// final state would lose the tap.
TEST(InputKeys, ATapWithinOneFrameIsStillSeenAndKeycodesMatchTheirKeys) {
  TestWorld world;
  world.KeyDown(Key::Escape);
  world.KeyUp(Key::Escape);
  world.StepFrame();
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  EXPECT_TRUE(Input::GetKeyDown(SDLK_ESCAPE));

  // Window key events arrive the same way; repeats are not new presses.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_LEFT;
  Input::HandleSdlEvent(e);
  world.StepFrame();
  // The same event again, now marked as the system's auto-repeat: the key stays held but does not
  // count as newly pressed.
  e.key.repeat = 1;
  Input::HandleSdlEvent(e);
  world.StepFrame();
  EXPECT_TRUE(Input::GetKey(Key::Left));
  EXPECT_FALSE(Input::GetKeyDown(Key::Left));
}

// Mouse positions come in pixels and finger positions as fractions of the window, both from the
// top. At 1000 x 500 the mouse's y of 50 becomes 500 - 50 = 450, and the finger at (0.25, 0.5)
// becomes (250, 250).
TEST(InputPointers, MouseAndFingersGetIdsAndScreenPositionsFromTheBottom) {
  TestWorld world;
  Screen::width = 1000;
  Screen::height = 500;
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 50;  // SDL counts from the top
  Input::HandleSdlEvent(e);
  SDL_Event f1{}, f2{};
  f1.type = f2.type = SDL_FINGERDOWN;
  f1.tfinger.fingerId = 9001;
  f1.tfinger.x = 0.25f;
  f1.tfinger.y = 0.5f;
  f2.tfinger.fingerId = 42;
  f2.tfinger.x = 0.75f;
  f2.tfinger.y = 1.0f;
  Input::HandleSdlEvent(f1);
  Input::HandleSdlEvent(f2);
  // A mouse event SDL makes up from a finger is not a second pointer.
  SDL_Event synth = e;
  synth.button.which = SDL_TOUCH_MOUSEID;
  Input::HandleSdlEvent(synth);
  world.StepFrame();

  const auto& ev = Input::pointerEvents();
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].id, Input::MOUSE_ID);
  EXPECT_EQ(ev[0].position, (Vec2{100, 450}));
  // SDL's finger ids are arbitrary numbers; 9001 and 42 are mapped to 0 and 1 in order of arrival.
  EXPECT_EQ(ev[1].id, 0);
  EXPECT_EQ(ev[1].position, (Vec2{250, 250}));
  EXPECT_EQ(ev[2].id, 1);
  EXPECT_EQ(ev[2].position, (Vec2{750, 0}));
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_EQ(Input::pointerCount(), 3);

  // Lifting the first finger frees its id for the next one.
  f1.type = SDL_FINGERUP;
  Input::HandleSdlEvent(f1);
  SDL_Event f3 = f2;
  f3.tfinger.fingerId = 7;
  Input::HandleSdlEvent(f3);
  world.StepFrame();
  // The list covers one frame: the three presses from before are gone, leaving the release of id 0
  // and the new press that takes it over.
  ASSERT_EQ(Input::pointerEvents().size(), 2u);
  EXPECT_EQ(Input::pointerEvents()[0].id, 0);
  EXPECT_EQ(Input::pointerEvents()[1].id, 0);
  EXPECT_EQ(Input::pointerEvents()[1].phase, PointerPhase::Down);
  // The second finger had no event this frame and keeps id 1, so freeing an id does not renumber
  // the others.
  EXPECT_TRUE(Input::IsPointerHeld(1));
}

TEST(InputPause, LosingFocusLetsGoOfHeldKeysAndPointers) {
  TestWorld world;
  world.KeyDown(Key::Right);
  world.PointerDown({10, 10}, 0);
  world.StepFrame();
  ASSERT_TRUE(Input::GetKey(Key::Right));
  // No key-up or pointer-up is injected; the pause itself must cause the releases, which the next
  // frame then reports.
  Application::SetPaused(true);
  world.StepFrame();
  EXPECT_FALSE(Input::GetKey(Key::Right));
  EXPECT_TRUE(Input::GetKeyUp(Key::Right));
  EXPECT_FALSE(Input::IsPointerHeld(0));
  // The paused state belongs to the application, not to this test, so it is put back for the tests
  // that follow.
  Application::SetPaused(false);
}
