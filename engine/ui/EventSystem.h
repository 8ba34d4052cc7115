#pragma once
// Routes pointer events: each goes to the topmost graphic that catches the
// pointer, then to the first enabled handler from there up through its
// parents. A graphic that catches the pointer without a handler above it
// swallows it. Pointers that hit no UI go to the world handler.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class Graphic;

class EventSystem {
 public:
  static void Process(const PointerEvent& e);
  static void Process(const std::vector<PointerEvent>& events);

  // The topmost graphic catching the pointer at a screen point, or null.
  static Graphic* Raycast(Vec2 screen);
  static bool IsPointerOverUI(Vec2 screen) { return Raycast(screen) != nullptr; }
  // The component that would take a press on this object, or null.
  static Component* HandlerFor(GameObject* hit);
  // True while the pointer is held down (on the UI or the world).
  static bool IsPointerDown(int pointerId);

  // Receives Down events that hit no UI, and the Move and Up events of
  // those pointers. Empty by default.
  using WorldPointerHandler = std::function<void(const PointerEvent&)>;
  static void SetWorldPointerHandler(WorldPointerHandler handler);

  // The control last pressed (null once it is destroyed).
  static GameObject* currentSelected();
  static void SetSelected(GameObject* obj);

  // The enabled graphics of a canvas on active objects, in drawing order.
  static std::vector<Graphic*> GraphicsOf(const Canvas& canvas);

  // Forgets pressed pointers and the selection (tests; the handler stays).
  static void Reset();
};

}  // namespace engine
