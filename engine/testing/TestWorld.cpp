/*
 * Sets up an isolated engine for one test and drives it frame by frame. The constructor resets
 * everything and then installs fakes; the destructor undoes this with a second reset. Input
 * helpers queue events through Input, and the ones that report a result or tap also step frames so
 * that the events are processed. Since the engine state is global, only one TestWorld should be
 * alive at a time.
 */
#include "engine/testing/TestWorld.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/clock/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SettingsStore.h"
#include "sdk/MainThread.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineReset.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/WorldPointer.h"

namespace engine::testing {

// Zero, negative and NaN frame times fall back to 1/60, which keeps the division in StepSeconds
// valid.
TestWorld::TestWorld(float frameTime) : frameTime_(frameTime > 0 ? frameTime : 1.0f / 60.0f) {
  // Must come first: the reset removes the store, clocks and services, so it would wipe out the
  // installs below.
  ResetEngine();
  Application::InstallHooks();
  // The services' answers arrive where play delivers them: first thing in
  // the frame's input stage (for as long as this world lives).
  pumpHook_ = World::AddHook(FrameStage::Input, HookOrder::SERVICES, [] { sdk::MainThread::Pump(); });
  Prefs::Install(SettingsStore::OpenInMemory());
  DateTime start(2026, 1, 15, 12, 0, 0, DateTimeKind::Utc);
  deviceClock = std::make_shared<FakeClock>(start);
  tamperClock = std::make_shared<FakeClock>(start);
  Clocks::SetDevice(deviceClock);
  Clocks::SetTamperResistant(tamperClock);
  sdk::MainThread::Clear();
  sdk::MainThread::BindToCurrentThread();
  services = sdk::Services::InstallFakes();
}

TestWorld::~TestWorld() {
  // ResetEngine leaves stage hooks in place, so without this each finished test would leave one
  // more pump running.
  World::RemoveHook(pumpHook_);
  ResetEngine();
}

void TestWorld::StepFrame() { World::Current().Frame(frameTime_); }

void TestWorld::StepFrames(int n) {
  for (int i = 0; i < n; ++i) StepFrame();
}

void TestWorld::StepSeconds(float s) {
  // The small allowance absorbs float rounding: a quotient of 30.00001 gives 30 frames, not 31.
  // Zero or negative seconds step no frame.
  int n = int(std::ceil(s / frameTime_ - 1e-4f));
  StepFrames(n);
}

bool TestWorld::ScreenPointOf(const GameObject* widget, Vec2& out) {
  if (!widget) return false;
  // The layout rectangle wins over the graphic's when a widget has both; out is left untouched on
  // failure.
  if (auto* rl = widget->GetComponent<RectLayout>()) {
    out = rl->ScreenRect().center();
    return true;
  }
  if (auto* g = widget->GetComponent<Graphic>()) {
    out = g->ScreenRect().center();
    return true;
  }
  return false;
}

bool TestWorld::PointerOn(GameObject* widget, bool down, int pointerId) {
  Vec2 p;
  // Without a rectangle nothing is queued and no frame runs.
  if (!ScreenPointOf(widget, p)) {
    Log::Error(std::string("test: no widget ") + (widget ? "rectangle on '" + widget->name + "'" : "found"));
    return false;
  }
  // Does the pointer reach this widget (or something inside it)?
  bool reaches = false;
  // Tested before the frame, since handling the event may move or remove widgets. Walking up the
  // parents lets a hit on a label inside a button count as reaching the button.
  if (Graphic* hit = EventSystem::Raycast(p))
    for (Transform* t = hit->transform(); t; t = t->parent())
      if (t->gameObject() == widget) reaches = true;
  Input::InjectPointer(down ? PointerPhase::Down : PointerPhase::Up, pointerId, p);
  StepFrame();
  return reaches;
}

bool TestWorld::Press(std::string_view w, int id) { return Press(GameObject::Find(w), id); }
bool TestWorld::Press(GameObject* w, int id) { return PointerOn(w, true, id); }
bool TestWorld::Release(std::string_view w, int id) { return Release(GameObject::Find(w), id); }
bool TestWorld::Release(GameObject* w, int id) { return PointerOn(w, false, id); }
bool TestWorld::Tap(std::string_view w, int id) { return Tap(GameObject::Find(w), id); }
bool TestWorld::Tap(GameObject* w, int id) {
  // Both results are stored first so that the release runs even when the press was blocked;
  // joining the calls with && would skip it and leave the pointer down.
  bool a = Press(w, id);
  bool b = Release(w, id);
  return a && b;
}

void TestWorld::PointerDown(Vec2 s, int id) { Input::InjectPointer(PointerPhase::Down, id, s); }
void TestWorld::PointerMove(Vec2 s, int id) { Input::InjectPointer(PointerPhase::Move, id, s); }
void TestWorld::PointerUp(Vec2 s, int id) { Input::InjectPointer(PointerPhase::Up, id, s); }

void TestWorld::TapScreen(Vec2 s, int id) {
  PointerDown(s, id);
  StepFrame();
  PointerUp(s, id);
  StepFrame();
}

bool TestWorld::TapWorld(Vec3 world, int id) {
  Camera* cam = Camera::main();
  if (!cam) {
    Log::Error("test: no main camera to tap the world through");
    return false;
  }
  Vec3 s = cam->WorldToScreenPoint(world);
  PointerDown({s.x, s.y}, id);
  StepFrame();
  // Read between the two frames, while the pointer is still down.
  bool reached = WorldPointer::PressedBy(id) != nullptr;
  PointerUp({s.x, s.y}, id);
  StepFrame();
  return reached;
}

void TestWorld::PressKeyNow(Key k) {
  KeyDown(k);
  StepFrame();
}

void TestWorld::ReleaseKeyNow(Key k) {
  KeyUp(k);
  StepFrame();
}

void TestWorld::TapKey(Key k) {
  // Down and up fall in separate frames, so game code gets one frame with the key held.
  PressKeyNow(k);
  ReleaseKeyNow(k);
}

}  // namespace engine::testing
