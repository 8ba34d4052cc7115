#pragma once
// The event bus of one scene. It is made on first use as the object
// "Singleton - EventDispatcher", is not kept across scene loads, and its
// table dies with it: a listener registered in one scene is not heard in the
// next. Listeners are called in registration order, synchronously, with the
// list as it stood when the post began. A listener registered with an owner
// component is never called once that owner is destroyed, even if it was
// never removed.
#include <any>
#include <map>
#include <vector>

#include "core/EventCallback.h"
#include "core/EventID.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EventDispatcher : public engine::Behaviour {
 public:
  // The scene's bus, made when there is none.
  static EventDispatcher* Instance();
  static bool HasInstance();

  // Appends the callback to the id's list; no duplicate check. With an owner,
  // the listener goes quiet once the owner is destroyed.
  void RegisterListener(EventID id, const EventCallback& callback, engine::Component* owner = nullptr);
  // Calls every listener of the id with the argument. An id whose list was
  // emptied by removals is dropped from the table and nothing is called.
  void PostEvent(EventID id, const std::any& argument = {});
  // Removes the last registration of the callback from the id's list.
  void RemoveListener(EventID id, const EventCallback& callback);
  void ClearAllListener();

  // For tests and tools: entries of the id's list, or -1 when the id has no entry.
  int ListenerCount(EventID id) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  struct Listener {
    EventCallback callback;
    engine::Ref<engine::Component> owner;
    bool owned = false;
    bool Gone() const;
  };
  std::map<EventID, std::vector<Listener>> listeners;
  static inline engine::Ref<EventDispatcher> instance;
};

// The wrappers the game calls on any component; the caller owns the listener.
class EventDispatcherExtension {
 public:
  static EventCallback RegisterListener(engine::Component* caller, EventID id, EventCallback callback);
  static void PostEvent(engine::Component* caller, EventID id);
  static void PostEvent(engine::Component* caller, EventID id, const std::any& argument);
  static void RemoveListener(engine::Component* caller, EventID id, const EventCallback& callback);
};
