#pragma once
// The headless world every test runs in: a fresh world and clock, a fixed
// frame time, fixed random seed, and helpers to step frames and to press
// widgets and keys through the real input path.
#include <memory>
#include <string_view>

#include "engine/clock/FakeClock.h"
#include "sdk/Services.h"

#include "engine/app/Input.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::testing {

class TestWorld {
 public:
  // Resets the whole engine (see EngineReset.h), then installs the in-memory
  // store, fake clocks and fake services. Frames run the play path: the
  // services' answers are delivered inside the frame, where play delivers them.
  explicit TestWorld(float frameTime = 1.0f / 60.0f);
  virtual ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  float frameTime() const { return frameTime_; }

  // Both clocks start at 2026-01-15 12:00 UTC; tests move them.
  std::shared_ptr<FakeClock> deviceClock;
  std::shared_ptr<FakeClock> tamperClock;
  // The outside services, all fakes.
  sdk::FakeServices services;

  void StepFrame();
  void StepFrames(int n);
  // Steps whole frames until at least s seconds of frame time have passed.
  void StepSeconds(float s);

  // Pointer on a widget (an active object by name, or the object): the
  // pointer goes down (or up) at the centre of its rectangle and one frame
  // runs. Returns false when there is no such widget or another widget on
  // top took the pointer (the event is still delivered).
  bool Press(std::string_view widget, int pointerId = 0);
  bool Press(GameObject* widget, int pointerId = 0);
  bool Release(std::string_view widget, int pointerId = 0);
  bool Release(GameObject* widget, int pointerId = 0);
  // Press, one frame, release, one frame.
  bool Tap(std::string_view widget, int pointerId = 0);
  bool Tap(GameObject* widget, int pointerId = 0);
  // Raw pointer events at screen pixels (bottom-left origin); queued for the next frame.
  void PointerDown(Vec2 screen, int pointerId = 0);
  void PointerMove(Vec2 screen, int pointerId = 0);
  void PointerUp(Vec2 screen, int pointerId = 0);
  // Down, one frame, up, one frame at a screen point.
  void TapScreen(Vec2 screen, int pointerId = 0);
  // Down and up at a world point seen through the main camera, a frame each.
  // True when the pointer reached a world object there (no UI on top of it).
  bool TapWorld(Vec3 world, int pointerId = 0);

  // Keys: queued and applied at the next frame's input stage; the *Now forms
  // also run that frame.
  void KeyDown(Key k) { Input::InjectKey(k, true); }
  void KeyUp(Key k) { Input::InjectKey(k, false); }
  void PressKeyNow(Key k);
  void ReleaseKeyNow(Key k);
  void TapKey(Key k);

  // Centre of a widget's screen rectangle; false when it has no rectangle.
  static bool ScreenPointOf(const GameObject* widget, Vec2& out);

 private:
  bool PointerOn(GameObject* widget, bool down, int pointerId);
  float frameTime_;
  int pumpHook_ = 0;
};

}  // namespace engine::testing
