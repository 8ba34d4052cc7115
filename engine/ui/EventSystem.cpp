/*
 * Turns pointer events into calls on UI components or the world. A Down finds the topmost graphic,
 * walks up its parents for a press and a drag handler, and stores both under the pointer's id.
 * Move and Up use that entry instead of searching again, so a press stays with whoever took it; Up
 * then tests the point once more to decide on a click. Handlers may call back into this code, so
 * entries are stored, copied or looked up again around those calls.
 */
#include "engine/ui/EventSystem.h"

#include <map>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/WorldPointer.h"

namespace engine {

namespace {

// One entry per held pointer, from its Down to its Up. The handlers are Refs, so one destroyed in
// between reads as null.
struct Press {
  Ref<Component> handler;  // null: the press went to the world or was swallowed
  Ref<Component> dragHandler;
  bool world = false;
  bool dragging = false;
  bool clickable = true;  // false once a drag began on another component
  Vec2 pressPosition;
};

std::map<int, Press>& Presses() {
  static std::map<int, Press> p;
  return p;
}
EventSystem::WorldPointerHandler& WorldHandler() {
  static EventSystem::WorldPointerHandler h;
  return h;
}
Ref<GameObject>& Selected() {
  static Ref<GameObject> s;
  return s;
}

// Goes depth first, parent before children, which is the drawing order. The clip is passed by
// value, so a mask narrows its own subtree and not its siblings.
void Collect(const Transform* t, bool clipped, Rect clip, std::vector<EventSystem::ClippedGraphic>& out) {
  const GameObject* g = t->gameObject();
  if (g->IsDestroyed() || !g->activeInHierarchy()) return;
  bool mask = false;
  for (auto& c : g->components()) {
    if (c->IsDestroyed()) continue;
    if (auto* gr = dynamic_cast<Graphic*>(c.get())) {
      if (gr->enabled()) out.push_back({gr, clipped, clip});
    } else if (typeid(*c) == typeid(RectMask)) {
      mask = true;
    }
  }
  // Comes after the object's own graphics were added, so a mask clips its descendants and not
  // itself. Nested masks intersect: one over x 50 to 150 inside one over 0 to 100 leaves 50 to
  // 100.
  if (mask)
    if (auto* rl = g->GetComponent<RectLayout>()) {
      Rect own = rl->ScreenRect();
      clip = clipped ? Rect::Intersect(clip, own) : own;
      clipped = true;
    }
  for (const Transform* ch : t->children()) Collect(ch, clipped, clip, out);
}

PointerHandler* AsHandler(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }
DragHandler* AsDrag(Component* c) { return c ? dynamic_cast<DragHandler*>(c) : nullptr; }
ScrollHandler* AsScroll(Component* c) { return c ? dynamic_cast<ScrollHandler*>(c) : nullptr; }

// The first live component from the object up through its parents that
// passes the test (enabled, for behaviours).
template <class Test>
Component* FirstUp(GameObject* hit, Test test) {
  for (GameObject* g = hit; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
    for (auto& c : g->components()) {
      if (c->IsDestroyed() || !test(c.get())) continue;
      // Components that are not behaviours skip this check; a disabled behaviour is stepped over
      // and the search goes on.
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
      return c.get();
    }
  }
  return nullptr;
}

void SendWorld(const PointerEvent& e) {
  WorldPointer::Process(e);
  if (WorldHandler()) WorldHandler()(e);
}

}  // namespace

std::vector<EventSystem::ClippedGraphic> EventSystem::ClippedGraphicsOf(const Canvas& canvas) {
  std::vector<ClippedGraphic> out;
  Collect(canvas.transform(), false, {}, out);
  return out;
}

std::vector<Graphic*> EventSystem::GraphicsOf(const Canvas& canvas) {
  std::vector<Graphic*> out;
  for (const ClippedGraphic& c : ClippedGraphicsOf(canvas)) out.push_back(c.graphic);
  return out;
}

Graphic* EventSystem::Raycast(Vec2 p) {
  auto canvases = Canvas::RootCanvases();
  // Both loops run backwards through the drawing order, so the first match is the one drawn on
  // top.
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    auto graphics = ClippedGraphicsOf(**c);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      if (!g->graphic->raycastTarget || (g->clipped && !g->clip.Contains(p))) continue;
      if (g->graphic->ScreenRect().Contains(p)) return g->graphic;
    }
  }
  return nullptr;
}

Component* EventSystem::HandlerFor(GameObject* hit) { return FirstUp(hit, AsHandler); }
Component* EventSystem::DragHandlerFor(GameObject* hit) { return FirstUp(hit, AsDrag); }
Component* EventSystem::ScrollHandlerFor(GameObject* hit) { return FirstUp(hit, AsScroll); }

void EventSystem::Process(const std::vector<PointerEvent>& events) {
  for (const PointerEvent& e : events) Process(e);
}

void EventSystem::Process(const PointerEvent& e) {
  auto& presses = Presses();
  switch (e.phase) {
    case PointerPhase::Down: {
      if (presses.count(e.id)) {
        // A down without its up (a lost event): let go of the old press first.
        Process(PointerEvent{PointerPhase::Up, e.id, e.position});
      }
      Graphic* hit = Raycast(e.position);
      Press p;
      p.pressPosition = e.position;
      if (!hit) {
        p.world = true;
        // World presses are stored too, so their Move and Up reach the world even when the pointer
        // has since moved over UI.
        presses[e.id] = p;
        SendWorld(e);
        return;
      }
      Component* h = HandlerFor(hit->gameObject());
      // May be null; the press is recorded all the same, so its later events do not reach the
      // world.
      p.handler = h;
      p.dragHandler = DragHandlerFor(hit->gameObject());
      // Stored before OnPointerDown, which may ask IsPointerDown or reset the system.
      presses[e.id] = p;
      if (PointerHandler* ph = AsHandler(h)) ph->OnPointerDown({e.id, e.position, e.position});
      return;
    }
    case PointerPhase::Move: {
      auto it = presses.find(e.id);
      if (it == presses.end()) return;
      if (it->second.world) { SendWorld(e); return; }
      PointerEventData data{e.id, e.position, it->second.pressPosition};
      if (PointerHandler* ph = AsHandler(it->second.handler.get())) ph->OnDrag(data);
      // The handler may have ended the press (a scene change, a reset).
      it = presses.find(e.id);
      if (it == presses.end()) return;
      Press& p = it->second;
      DragHandler* dh = AsDrag(p.dragHandler.get());
      if (!dh) return;
      if (!p.dragging) {
        Vec2 d = e.position - p.pressPosition;
        // The distance counts from the press point, so slow moves add up; once the drag has begun,
        // coming back closer does not end it.
        if (d.x * d.x + d.y * d.y < DragHandler::DRAG_THRESHOLD * DragHandler::DRAG_THRESHOLD) return;
        p.dragging = true;
        // Dragging a list by a button inside it cancels the button's click, while a component that
        // takes both press and drag can still be clicked. Both flags are set before OnBeginDrag,
        // which may end the press.
        if (p.dragHandler.get() != p.handler.get()) p.clickable = false;
        dh->OnBeginDrag(data);
      }
      dh->OnDragMove(data);
      return;
    }
    case PointerPhase::Up: {
      auto it = presses.find(e.id);
      if (it == presses.end()) return;
      // Copied and erased before a handler runs: the pointer no longer counts as down inside it,
      // and a Reset there leaves this copy intact.
      Press p = it->second;
      presses.erase(it);
      if (p.world) { SendWorld(e); return; }
      PointerEventData data{e.id, e.position, p.pressPosition};
      if (p.dragging)
        if (DragHandler* dh = AsDrag(p.dragHandler.get())) dh->OnEndDrag(data);
      Component* h = p.handler.get();
      PointerHandler* ph = AsHandler(h);
      if (!ph) return;
      // May destroy the handler; p.handler then reads null and differs from h, which skips the
      // click.
      ph->OnPointerUp(data);
      // A click needs the up over the same handler that took the down, and
      // no drag of something else in between.
      if (!p.clickable || p.handler.get() != h) return;
      Graphic* hit = Raycast(e.position);
      if (hit && HandlerFor(hit->gameObject()) == h) ph->OnPointerClick(data);
      return;
    }
    case PointerPhase::Scroll: {
      Graphic* hit = Raycast(e.position);
      // A wheel turn over no UI is dropped, not passed to the world.
      if (!hit) return;
      if (ScrollHandler* sh = AsScroll(ScrollHandlerFor(hit->gameObject())))
        sh->OnScroll({e.id, e.position, e.position, e.scrollDelta});
      return;
    }
  }
}

bool EventSystem::IsPointerDown(int id) { return Presses().count(id) != 0; }

void EventSystem::SetWorldPointerHandler(WorldPointerHandler handler) { WorldHandler() = std::move(handler); }

GameObject* EventSystem::currentSelected() { return Selected().get(); }
void EventSystem::SetSelected(GameObject* obj) { Selected() = obj; }

void EventSystem::Reset() {
  // Held handlers are not told. Further Move and Up events of these pointers are ignored until a
  // new Down.
  Presses().clear();
  Selected() = nullptr;
  WorldPointer::Reset();
}

}  // namespace engine
