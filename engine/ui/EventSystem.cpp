/*
 * Records what took the press for each pointer id that is down, and uses that record to route the
 * later moves and the release, wherever the pointer has gone since. A down is hit-tested against
 * the root canvases, then climbs from the hit graphic to a handler. A move is not hit-tested
 * again, and an up is tested only to decide on a click. The records, the selection and the world
 * handler are function-local statics, so every caller shares them.
 */
#include "engine/ui/EventSystem.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

struct Press {
  Ref<Component> handler;  // null: the press went to the world or was swallowed
  bool world = false;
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

// Depth first with a parent ahead of its children, so later entries lie on top. An inactive object
// cuts off its whole subtree, while a disabled graphic drops out alone and its children are still
// visited.
void Collect(const Transform* t, std::vector<Graphic*>& out) {
  const GameObject* g = t->gameObject();
  if (g->IsDestroyed() || !g->activeInHierarchy()) return;
  for (Graphic* gr : g->GetComponents<Graphic>())
    if (gr->enabled()) out.push_back(gr);
  for (const Transform* ch : t->children()) Collect(ch, out);
}

PointerHandler* AsHandler(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }

void SendWorld(const PointerEvent& e) {
  if (WorldHandler()) WorldHandler()(e);
}

}  // namespace

std::vector<Graphic*> EventSystem::GraphicsOf(const Canvas& canvas) {
  std::vector<Graphic*> out;
  Collect(canvas.transform(), out);
  return out;
}

// Both lists are in drawing order and are walked backwards, so the first match is the one drawn
// last.
Graphic* EventSystem::Raycast(Vec2 p) {
  auto canvases = Canvas::RootCanvases();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    auto graphics = GraphicsOf(**c);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->raycastTarget && (*g)->ScreenRect().Contains(p)) return *g;
  }
  return nullptr;
}

Component* EventSystem::HandlerFor(GameObject* hit) {
  for (GameObject* g = hit; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
    for (auto& c : g->components()) {
      if (c->IsDestroyed() || !AsHandler(c.get())) continue;
      // A handler that is not a Behaviour has no enabled state and passes this check.
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
      return c.get();
    }
  }
  return nullptr;
}

void EventSystem::Process(const std::vector<PointerEvent>& events) {
  for (const PointerEvent& e : events) Process(e);
}

void EventSystem::Process(const PointerEvent& e) {
  auto& presses = Presses();
  switch (e.phase) {
    case PointerPhase::Down: {
      // The recursive Up erases the old record, so it has to run before the new press is stored
      // under the same id.
      if (presses.count(e.id)) {
        // A down without its up (a lost event): let go of the old press first.
        Process(PointerEvent{PointerPhase::Up, e.id, e.position});
      }
      Graphic* hit = Raycast(e.position);
      Press p;
      p.pressPosition = e.position;
      if (!hit) {
        p.world = true;
        presses[e.id] = p;
        SendWorld(e);
        return;
      }
      Component* h = HandlerFor(hit->gameObject());
      p.handler = h;
      // Stored even when the handler is null: with world false, the later moves and the up find
      // the record and stop there instead of reaching the world.
      presses[e.id] = p;
      if (PointerHandler* ph = AsHandler(h)) ph->OnPointerDown({e.id, e.position, e.position});
      return;
    }
    case PointerPhase::Move: {
      auto it = presses.find(e.id);
      if (it == presses.end()) return;
      if (it->second.world) { SendWorld(e); return; }
      if (PointerHandler* ph = AsHandler(it->second.handler.get()))
        ph->OnDrag({e.id, e.position, it->second.pressPosition});
      return;
    }
    case PointerPhase::Up: {
      auto it = presses.find(e.id);
      if (it == presses.end()) return;
      // Copied and erased before any callback, because a callback may re-enter Process or call
      // Reset and invalidate the iterator. IsPointerDown is therefore already false inside
      // OnPointerUp.
      Press p = it->second;
      presses.erase(it);
      if (p.world) { SendWorld(e); return; }
      Component* h = p.handler.get();
      PointerHandler* ph = AsHandler(h);
      if (!ph) return;
      PointerEventData data{e.id, e.position, p.pressPosition};
      // This call may destroy the handler, so the Ref is read again afterwards before the raw
      // pointer is used for a click.
      ph->OnPointerUp(data);
      // A click needs the up over the same handler that took the down.
      if (p.handler.get() != h) return;
      Graphic* hit = Raycast(e.position);
      if (hit && HandlerFor(hit->gameObject()) == h) ph->OnPointerClick(data);
      return;
    }
  }
}

bool EventSystem::IsPointerDown(int id) { return Presses().count(id) != 0; }

void EventSystem::SetWorldPointerHandler(WorldPointerHandler handler) { WorldHandler() = std::move(handler); }

GameObject* EventSystem::currentSelected() { return Selected().get(); }
void EventSystem::SetSelected(GameObject* obj) { Selected() = obj; }

void EventSystem::Reset() {
  Presses().clear();
  Selected() = nullptr;
}

}  // namespace engine
