/*
 * Keeps one bus per scene and delivers posted events to the listeners stored under each id.
 * Instance() creates the bus on demand, and Awake lets only the first one stay. Posting first
 * prunes listeners whose owner is gone, then calls a copy of the list, so callbacks may register,
 * remove or post again. The extension functions forward to the bus and pass the caller as owner.
 */
#include "core/EventDispatcher.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

EventDispatcher* EventDispatcher::Instance() {
  if (!instance) {
    engine::GameObject* go = engine::GameObject::Create("Singleton - EventDispatcher");
    auto* bus = go->AddComponent<EventDispatcher>();
    // Awake made it the instance; set it anyway in case the object woke late.
    if (!instance) instance = bus;
  }
  return instance.get();
}

bool EventDispatcher::HasInstance() { return bool(instance); }

void EventDispatcher::Awake() {
  if (instance && instance.get() != this) {
    // A second bus takes its whole object down with it.
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
}

void EventDispatcher::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the bus in use.
  if (instance.get() == this) {
    listeners.clear();
    instance = nullptr;
  }
}

bool EventDispatcher::Listener::Gone() const {
  // The flag tells a listener registered without an owner, which never goes quiet, from one whose
  // owner reference has since become null.
  if (!owned) return false;
  engine::Component* c = owner.get();
  return !c || c->IsDestroyed() || !c->gameObject() || c->gameObject()->IsDestroyed();
}

void EventDispatcher::RegisterListener(EventID id, const EventCallback& callback, engine::Component* owner) {
  Listener l;
  l.callback = callback;
  l.owned = owner != nullptr;
  l.owner = owner;
  listeners[id].push_back(std::move(l));
}

void EventDispatcher::PostEvent(EventID id, const std::any& argument) {
  auto it = listeners.find(id);
  if (it == listeners.end()) return;
  // Listeners of destroyed owners are dropped here rather than called.
  std::erase_if(it->second, [](const Listener& l) { return l.Gone(); });
  if (it->second.empty()) {
    listeners.erase(it);
    return;
  }
  // The post works on the list as it stands now; listeners may change the
  // table while it runs.
  std::vector<Listener> snapshot = it->second;
  // A listener added during the post waits for the next one, and one removed during it is still
  // called this time unless its owner is gone.
  for (const Listener& l : snapshot) {
    if (l.Gone()) continue;  // destroyed by an earlier listener of this post
    // Catching per listener lets the rest of the list run after one throws.
    try {
      l.callback(argument);
    } catch (const std::exception& e) {
      engine::Log::Error("a listener of event " + std::to_string(int(id)) + " failed: " + e.what());
    } catch (...) {
      engine::Log::Error("a listener of event " + std::to_string(int(id)) + " failed");
    }
  }
}

void EventDispatcher::RemoveListener(EventID id, const EventCallback& callback) {
  auto it = listeners.find(id);
  if (it == listeners.end()) return;
  auto& list = it->second;
  for (auto r = list.rbegin(); r != list.rend(); ++r) {
    if (r->callback == callback) {
      // A reverse iterator's base() is one past its element, so stepping on first gives the
      // forward iterator to the match itself.
      list.erase(std::next(r).base());
      return;
    }
  }
}

void EventDispatcher::ClearAllListener() { listeners.clear(); }

int EventDispatcher::ListenerCount(EventID id) const {
  auto it = listeners.find(id);
  // A list emptied by RemoveListener still reports 0; the next post of that id erases the entry,
  // and then it is -1.
  return it == listeners.end() ? -1 : int(it->second.size());
}

EventCallback EventDispatcherExtension::RegisterListener(engine::Component* caller, EventID id,
                                                         EventCallback callback) {
  // The returned callback shares its identity with the stored copy, so it can be handed to
  // RemoveListener later.
  EventDispatcher::Instance()->RegisterListener(id, callback, caller);
  return callback;
}

void EventDispatcherExtension::PostEvent(engine::Component*, EventID id) { EventDispatcher::Instance()->PostEvent(id); }

void EventDispatcherExtension::PostEvent(engine::Component*, EventID id, const std::any& argument) {
  EventDispatcher::Instance()->PostEvent(id, argument);
}

void EventDispatcherExtension::RemoveListener(engine::Component*, EventID id, const EventCallback& callback) {
  EventDispatcher::Instance()->RemoveListener(id, callback);
}
