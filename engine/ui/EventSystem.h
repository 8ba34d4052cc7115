#pragma once
// Routes pointer events: each goes to the topmost graphic that catches the
// pointer (inside every mask above it), then to the first enabled handler
// from there up through its parents; drags and the wheel go to the first
// drag or scroll handler up from there. A graphic that catches the pointer
// without a handler above it swallows it. Pointers that hit no UI go to the
// world: the object under them (WorldPointer), then the world handler.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Rect.h"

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
  // The component that would take a drag, or the wheel, on this object.
  static Component* DragHandlerFor(GameObject* hit);
  static Component* ScrollHandlerFor(GameObject* hit);
  // True while the pointer is held down (on the UI or the world).
  static bool IsPointerDown(int pointerId);

  // Receives Down events that hit no UI, and the Move and Up events of
  // those pointers, after the world objects' own handlers. Empty by default.
  using WorldPointerHandler = std::function<void(const PointerEvent&)>;
  static void SetWorldPointerHandler(WorldPointerHandler handler);

  // The control last pressed (null once it is destroyed).
  static GameObject* currentSelected();
  static void SetSelected(GameObject* obj);

  // The enabled graphics of a canvas on active objects, in drawing order.
  static std::vector<Graphic*> GraphicsOf(const Canvas& canvas);
  // The same, each with the screen rectangle its masks leave it.
  struct ClippedGraphic {
    Graphic* graphic = nullptr;
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped
  };
  static std::vector<ClippedGraphic> ClippedGraphicsOf(const Canvas& canvas);

  // Forgets pressed pointers and the selection (tests; the handler stays).
  static void Reset();
};

}  // namespace engine
