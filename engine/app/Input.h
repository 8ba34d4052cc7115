#pragma once
// Keys and pointers, sampled once per frame at the input stage. Events from
// SDL (or injected by tests and scripts) are queued and take effect at the
// next frame's input stage, so a whole frame sees one consistent state.
#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

// The keys the game reads. Escape is the device's back key.
enum class Key { None, Escape, Left, Right, Up, Down, Space, Return, Z, X, C, A, D, S, W, P, R, Backspace, LeftShift };

class Input {
 public:
  // Held now / went down this frame / came up this frame.
  static bool GetKey(Key k);
  static bool GetKeyDown(Key k);
  static bool GetKeyUp(Key k);
  static bool GetKey(SDL_Keycode code);
  static bool GetKeyDown(SDL_Keycode code);
  static bool GetKeyUp(SDL_Keycode code);
  static SDL_Keycode ToKeycode(Key k);

  // The mouse's left button (pointer id -1).
  static bool GetMouseButton() { return IsPointerHeld(MOUSE_ID); }
  static bool GetMouseButtonDown();
  static bool GetMouseButtonUp();
  static Vec2 mousePosition();
  // Pointers (mouse button or fingers) held now.
  static int pointerCount();
  static bool IsPointerHeld(int id);
  // This frame's pointer events, in order.
  static const std::vector<PointerEvent>& pointerEvents();

  // Queue events for the next frame (tests, scripts, the window's events).
  static void InjectKey(Key k, bool down);
  static void InjectKeyCode(SDL_Keycode code, bool down);
  static void InjectPointer(PointerPhase phase, int id, Vec2 screen);
  // Translates one SDL event (keys, mouse, fingers); others are ignored.
  static void HandleSdlEvent(const SDL_Event& e);

  // Queues a release of every held key and pointer (the application lost
  // focus: their releases would otherwise never arrive).
  static void ReleaseAll();

  // The input stage: applies the queued events.
  static void BeginFrame();
  static void Reset();

  static constexpr int MOUSE_ID = -1;
};

}  // namespace engine
