/*
 * Exercises the event bus through registering a callback for an owner, posting an event id with an
 * optional argument, and removing a callback. Callbacks report into one shared log, from which the
 * tests read who was called and in what order. The bus is a singleton object made on first use, so
 * the engine is reset around each test to start without one. Further tests change the listener
 * list or destroy owners in the middle of a post, and let a scene load take the bus away.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/testing/EngineReset.h"

using engine::GameObject;

namespace {

// Calls in the order they happened. It is shared by the listener components and the lambdas, so
// tests clear it between posts.
std::vector<std::string> gCalls;

// Logs its id, plus the argument if the post carried one: id "a" with argument 3 gives "a:3", and
// id "c" without one gives "c".
struct Listener : engine::Behaviour {
  std::string id = "l";
  // What the registration returned, kept so that a test can remove it later.
  EventCallback handle;
  void OnEvent(const std::any& a) {
    // The cast throws for anything but an int, so posts to this listener carry an int or nothing.
    gCalls.push_back(id + (a.has_value() ? ":" + std::to_string(std::any_cast<int>(a)) : ""));
  }
  // Calling this again adds a second registration and overwrites the handle of the first.
  void Listen(EventID e) {
    handle = EventDispatcherExtension::RegisterListener(this, e, EventCallback(this, &Listener::OnEvent));
  }
};

// The object and the log entry share the id. The world owns the component, so the pointer is good
// until its object is removed.
Listener* MakeListener(const std::string& id) {
  auto* l = GameObject::Create(id)->AddComponent<Listener>();
  l->id = id;
  return l;
}

class EventBus : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::testing::ResetEngine();
    gCalls.clear();
  }
  void TearDown() override { engine::testing::ResetEngine(); }
  // Posts without a sender or an argument; listeners receive an empty std::any.
  void Post(EventID id) { EventDispatcherExtension::PostEvent(nullptr, id); }
  // Destroyed objects are removed and requested scene loads happen in a frame, so tests run one to
  // see those effects.
  void Frame() { engine::World::Current().Frame(1 / 60.f); }
};

}  // namespace

TEST_F(EventBus, PostingAnIdNobodyHearsMakesTheBusAndDoesNothing) {
  EXPECT_FALSE(EventDispatcher::HasInstance());
  Post(EventID::DoQuest);
  EXPECT_TRUE(EventDispatcher::HasInstance());
  EXPECT_NE(GameObject::Find("Singleton - EventDispatcher"), nullptr);
  // -1 means the id has no list at all, while an emptied list counts 0.
  EXPECT_EQ(EventDispatcher::Instance()->ListenerCount(EventID::DoQuest), -1);
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(EventBus, ListenersHearTheirIdInOrderWithTheArgument) {
  MakeListener("a")->Listen(EventID::ClaimDailyReward);
  MakeListener("b")->Listen(EventID::ClaimDailyReward);
  MakeListener("c")->Listen(EventID::FreeGift);
  EventDispatcherExtension::PostEvent(nullptr, EventID::ClaimDailyReward, std::any(3));
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a:3", "b:3"}));
  gCalls.clear();
  Post(EventID::FreeGift);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c"}));
}

TEST_F(EventBus, APostCallsTheListAsItStoodWhenItBegan) {
  auto* owner = MakeListener("owner");
  // Declared ahead of the lambda because it captures them by reference: `self` gets its value when
  // the registration returns, well before the post that uses it.
  EventCallback self, added;
  self = EventDispatcherExtension::RegisterListener(owner, EventID::WinPlayer, [&](const std::any&) {
    gCalls.push_back("self");
    EventDispatcherExtension::RemoveListener(owner, EventID::WinPlayer, self);
    added = EventDispatcherExtension::RegisterListener(owner, EventID::WinPlayer,
                                                       [](const std::any&) { gCalls.push_back("added"); });
  });
  EventDispatcherExtension::RegisterListener(owner, EventID::WinPlayer, [](const std::any&) { gCalls.push_back("next"); });

  Post(EventID::WinPlayer);
  // Removing "self" in mid-post doesn't make the bus skip "next", and "added" has to wait for the
  // following post.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"self", "next"}));
  gCalls.clear();
  Post(EventID::WinPlayer);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"next", "added"}));
}

TEST_F(EventBus, RegisteringTwiceAndRemovingOnceLeavesOneCall) {
  auto* l = MakeListener("l");
  l->Listen(EventID::VideoAvailable);
  l->Listen(EventID::VideoAvailable);
  Post(EventID::VideoAvailable);
  EXPECT_EQ(gCalls.size(), 2u);
  // A member callback built again is the same listener.
  EventDispatcherExtension::RemoveListener(l, EventID::VideoAvailable, EventCallback(l, &Listener::OnEvent));
  gCalls.clear();
  Post(EventID::VideoAvailable);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"l"}));
  // Removing a callback that was never registered changes nothing.
  EventDispatcherExtension::RemoveListener(l, EventID::VideoAvailable, EventCallback([](const std::any&) {}));
  gCalls.clear();
  Post(EventID::VideoAvailable);
  EXPECT_EQ(gCalls.size(), 1u);
}

TEST_F(EventBus, AnEmptiedListIsDroppedAtTheNextPost) {
  auto* l = MakeListener("l");
  l->Listen(EventID::YetiDie);
  EventDispatcherExtension::RemoveListener(l, EventID::YetiDie, l->handle);
  // Removal leaves the empty list in place; the following post is what drops it and turns the
  // count from 0 to -1.
  EXPECT_EQ(EventDispatcher::Instance()->ListenerCount(EventID::YetiDie), 0);
  Post(EventID::YetiDie);
  EXPECT_EQ(EventDispatcher::Instance()->ListenerCount(EventID::YetiDie), -1);
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(EventBus, ADestroyedListenerIsNeverCalled) {
  auto* gone = MakeListener("gone");
  // The child hangs under the destroyed object, so it must fall silent although it isn't destroyed
  // by name.
  auto* child = GameObject::Create("child", gone->transform())->AddComponent<Listener>();
  child->id = "child";
  auto* stays = MakeListener("stays");
  gone->Listen(EventID::DiePlayer);
  child->Listen(EventID::DiePlayer);
  stays->Listen(EventID::DiePlayer);

  engine::Destroy(gone->gameObject());
  Post(EventID::DiePlayer);  // same frame: marked, not yet removed
  EXPECT_EQ(gCalls, (std::vector<std::string>{"stays"}));
  Frame();
  gCalls.clear();
  Post(EventID::DiePlayer);  // removed
  EXPECT_EQ(gCalls, (std::vector<std::string>{"stays"}));
}

TEST_F(EventBus, AListenerDestroyedByAnEarlierListenerOfThePostIsSkipped) {
  auto* victim = MakeListener("victim");
  auto* killer = MakeListener("killer");
  // The killer registers first and so runs first; in the other order the victim would log its call
  // before being destroyed.
  EventDispatcherExtension::RegisterListener(killer, EventID::HurtBoss,
                                             [&](const std::any&) { engine::Destroy(victim->gameObject()); });
  victim->Listen(EventID::HurtBoss);
  Post(EventID::HurtBoss);
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(EventBus, AFailingListenerDoesNotStopTheOthers) {
  auto* l = MakeListener("l");
  // Post sends an empty argument, so this cast throws std::bad_any_cast. The listener registered
  // after it must still run.
  EventDispatcherExtension::RegisterListener(l, EventID::MeetPlayer,
                                             [](const std::any& a) { (void)std::any_cast<int>(a); });
  l->Listen(EventID::MeetPlayer);
  EXPECT_NO_THROW(Post(EventID::MeetPlayer));
  EXPECT_EQ(gCalls, (std::vector<std::string>{"l"}));
}

TEST_F(EventBus, ASceneLoadTakesTheBusAndItsListenersAway) {
  engine::SceneManager::Register("BusSceneA", [] {});
  engine::SceneManager::Register("BusSceneB", [] {});
  engine::SceneManager::LoadScene("BusSceneA");
  // The load takes effect in this frame, so the listeners made next belong to the first scene.
  Frame();
  auto* local = MakeListener("local");
  auto* kept = MakeListener("kept");
  // The object survives the next load, but its registration is held by the bus, which doesn't.
  engine::DontDestroyOnLoad(kept->gameObject());
  local->Listen(EventID::RecivedItem);
  kept->Listen(EventID::RecivedItem);
  Post(EventID::RecivedItem);
  EXPECT_EQ(gCalls.size(), 2u);

  engine::SceneManager::LoadScene("BusSceneB");
  Frame();
  EXPECT_FALSE(EventDispatcher::HasInstance());
  gCalls.clear();
  // This post makes a new bus, whose lists start empty.
  Post(EventID::RecivedItem);
  EXPECT_TRUE(gCalls.empty());  // even the kept-alive listener belonged to the old bus
}

TEST_F(EventBus, ASecondBusRemovesItself) {
  EventDispatcher* first = EventDispatcher::Instance();
  auto* other = GameObject::Create("other bus");
  other->AddComponent<EventDispatcher>();
  // Adding the component is enough to trigger the check: the first bus stays the instance, and the
  // newcomer's whole object is marked destroyed without a frame.
  EXPECT_EQ(EventDispatcher::Instance(), first);
  EXPECT_TRUE(other->IsDestroyed());
}
