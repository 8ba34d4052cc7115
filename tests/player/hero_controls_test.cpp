// The touch controls: fingers and the mouse on the hold buttons, several at
// once; the desktop keys feed the same presses; the input script replays them.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "player/InputScript.h"
#include "tests/player/hero_test_world.h"

using namespace engine;
using herotest::HeroWorld;
using Button = TamsoControls::Button;

namespace {

// The second argument is the pointer id, so each finger holds its own button. The highlight
// objects imgRight and imgJump are active while their buttons are held.
TEST(Controls, TwoFingersRunAndJumpTogether) {
  HeroWorld w;
  ASSERT_TRUE(w.Press("ButtonRight", 0));
  w.StepFrames(5);
  EXPECT_GT(w.velocity().x, 0);
  EXPECT_TRUE(w.hud->imgRight->activeSelf());
  ASSERT_TRUE(w.Press("ButtonJump", 1));
  w.StepFrames(5);
  EXPECT_GT(w.velocity().y, 0);
  EXPECT_GT(w.velocity().x, 0) << "the run stopped when the second finger jumped";
  EXPECT_TRUE(w.hud->imgJump->activeSelf());
  w.Release("ButtonJump", 1);
  w.Release("ButtonRight", 0);
  w.StepFrames(60);
  EXPECT_EQ(w.velocity().x, 0);
  EXPECT_FALSE(w.hud->imgRight->activeSelf());
  EXPECT_FALSE(w.hud->imgJump->activeSelf());
}

TEST(Controls, TheMouseHoldsAButtonToo) {
  HeroWorld w;
  ASSERT_TRUE(w.Press("ButtonLeft", Input::MOUSE_ID));
  w.StepFrames(5);
  EXPECT_LT(w.velocity().x, 0);
  // The hero faces left through a negative x scale.
  EXPECT_LT(w.heroObj->transform()->localScale().x, 0);
  w.Release("ButtonLeft", Input::MOUSE_ID);
  w.StepFrame();
  EXPECT_EQ(w.velocity().x, 0);
}

TEST(Controls, KeysActAsTheButtons) {
  HeroWorld w;
  w.PressKeyNow(Key::Right);
  w.StepFrames(5);
  EXPECT_GT(w.velocity().x, 0);
  w.PressKeyNow(Key::Z);
  w.StepFrames(3);
  EXPECT_GT(w.velocity().y, 0);
  w.ReleaseKeyNow(Key::Z);
  w.ReleaseKeyNow(Key::Right);
  // Leaves time for the jump to end, so the upward speed checked below comes from Space and not
  // from Z.
  w.StepFrames(90);
  EXPECT_EQ(w.velocity().x, 0);
  w.PressKeyNow(Key::Space);
  w.StepFrames(3);
  EXPECT_GT(w.velocity().y, 0) << "Space jumps";
}

// The key goes down first and is let go first, so the button must keep running for the finger that
// joined later.
TEST(Controls, AFingerAndAKeyOnOneButtonReleaseOnTheLastLetGo) {
  HeroWorld w;
  w.PressKeyNow(Key::Right);
  ASSERT_TRUE(w.Press("ButtonRight", 0));
  w.ReleaseKeyNow(Key::Right);
  w.StepFrames(3);
  EXPECT_GT(w.velocity().x, 0) << "the finger still holds the button";
  w.Release("ButtonRight", 0);
  w.StepFrame();
  EXPECT_EQ(w.velocity().x, 0);
}

TEST(InputScriptReplay, PressesAndReleasesOnGameTime) {
  HeroWorld w;
  GameObject* g = GameObject::Create("InputScript");
  auto* replay = g->AddComponent<InputScript>();
  std::string error;
  // The script presses at 0.1 s and releases at 0.5 s, so at 0.3 s the button is held.
  ASSERT_TRUE(ParseInputScript("0.1 press right\n0.5 release right\n", "t", replay->events, error));
  w.StepSeconds(0.3f);
  EXPECT_TRUE(w.controls->IsHeld(Button::Right));
  EXPECT_GT(w.velocity().x, 0);
  Time::timeScale = 0;  // frozen game time holds the script too
  // A second passes, well beyond the release time of 0.5 s, but game time stays at 0.3 s and the
  // button stays held.
  w.StepSeconds(1);
  EXPECT_TRUE(w.controls->IsHeld(Button::Right));
  Time::timeScale = 1;
  // Game time now reaches 0.6 s, past the last event, so the release is replayed and the script is
  // finished.
  w.StepSeconds(0.3f);
  EXPECT_FALSE(w.controls->IsHeld(Button::Right));
  EXPECT_TRUE(replay->finished());
}

}  // namespace
