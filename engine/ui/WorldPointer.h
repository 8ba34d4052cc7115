#pragma once
// Pointers that hit no UI reach the world object under them: the screen
// point is taken into the world through the main camera, and of the
// colliders there the topmost by its sprite's sorting (sorting layer, then
// order) wins, the nearest when they tie or have no sprite. The enabled
// behaviours of the hit collider's object get OnPointerDown; on release the
// same object gets OnPointerUp, and OnPointerClick when the pointer comes up
// over it again.
#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class GameObject;

class WorldPointer {
 public:
  // Called by the event system for pointers that missed the UI.
  static void Process(const PointerEvent& e);
  // The object a pointer at this screen point would press, or null (no main
  // camera, or no collider there).
  static GameObject* ObjectAt(Vec2 screen);
  // The object pressed by a pointer now, or null.
  static GameObject* PressedBy(int pointerId);
  // Forgets pressed pointers.
  static void Reset();
};

}  // namespace engine
