// Destroying objects: teardown while the callbacks add components, routines
// that stop the moment their object is marked, and creation order kept
// through many removals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/EngineReset.h"

using namespace engine;

namespace {
using Calls = std::vector<std::string>;
// Global rather than held by an object, since entries are still written while the objects are
// being torn down.
Calls gLog;

void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) World::Current().Frame(1 / 60.f);
}

class Destruction : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::testing::ResetEngine();
    // Cleared after the reset, because tearing down leftover Loggers would write to it.
    gLog.clear();
  }
  void TearDown() override { engine::testing::ResetEngine(); }
};

struct Logger : Behaviour {
  std::string id;
  explicit Logger(std::string i) : id(std::move(i)) {}
  void Awake() override { gLog.push_back(id + ".Awake"); }
  void OnEnable() override { gLog.push_back(id + ".OnEnable"); }
  void OnDisable() override { gLog.push_back(id + ".OnDisable"); }
  void OnDestroy() override { gLog.push_back(id + ".OnDestroy"); }
};

// Adds enough components to its own object to make the component list grow.
struct AddsOnTeardown : Logger {
  bool inDisable;
  explicit AddsOnTeardown(bool d) : Logger("host"), inDisable(d) {}
  void Add() {
    // The component list grows while its components are being torn down. A teardown loop that held
    // iterators or a count taken beforehand would break or miss the new ones.
    for (int i = 0; i < 9; ++i) gameObject()->AddComponent<Logger>("added" + std::to_string(i));
  }
  void OnDisable() override {
    Logger::OnDisable();
    if (inDisable) Add();
  }
  void OnDestroy() override {
    Logger::OnDestroy();
    if (!inDisable) Add();
  }
};

// Picks one component's calls out of the shared log, in order and without the prefix: for
// "added1", the entry "added1.Awake" becomes "Awake". Searching with rfind from position 0 matches
// only at the start of the entry.
Calls CallsOf(const std::string& id) {
  Calls out;
  for (const std::string& c : gLog)
    if (c.rfind(id + ".", 0) == 0) out.push_back(c.substr(id.size() + 1));
  return out;
}

struct TeardownCase {
  const char* name;
  bool addInDisable;
};

class TeardownAdds : public Destruction, public ::testing::WithParamInterface<TeardownCase> {};

TEST_P(TeardownAdds, AddedComponentsAreTornDownWithTheObject) {
  GameObject* g = GameObject::Create("g");
  g->AddComponent<AddsOnTeardown>(GetParam().addInDisable);
  Step();
  Ref<GameObject> ref(g);
  // Drops the host's Awake and OnEnable from the log, so only calls made from the Destroy onwards
  // are compared.
  gLog.clear();
  Destroy(g);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(World::Current().Objects().empty());
  EXPECT_EQ(CallsOf("host"), (Calls{"OnDisable", "OnDestroy"}));
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    // Components added halfway through teardown still get a complete life, each callback once and
    // in the usual order.
    EXPECT_EQ(CallsOf("added" + std::to_string(i)), (Calls{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
  }
  // Another frame after the removal shows that nothing still tries to visit the object.
  Step();
}

INSTANTIATE_TEST_SUITE_P(Cases, TeardownAdds,
                         ::testing::Values(TeardownCase{"InOnDisable", true}, TeardownCase{"InOnDestroy", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- routines of a destroyed object -----------------------------------------

int gResumes = 0;

// Resumes once a frame for every kind of wait and counts each resume, so a routine that outlives
// its object shows up as an extra count.
struct Waiter : Behaviour {
  Routine Wait(int kind) {
    for (;;) {
      if (kind == 0) co_await WaitForNextFrame{};
      if (kind == 1) co_await WaitForEndOfFrame{};
      if (kind == 2) co_await WaitForSeconds{0};
      // The capture takes the frame number when the wait begins, so the condition first holds in a
      // later frame.
      if (kind == 3) co_await WaitUntil{[f = Time::frameCount] { return Time::frameCount > f; }};
      ++gResumes;
    }
  }
};

// Destroys its target in Update, before the frame's routine pass.
struct Killer : Behaviour {
  GameObject* target = nullptr;
  RoutineHandle watched;
  bool runningAfterDestroy = true;
  void Update() override {
    if (!target) return;
    Destroy(target);
    // Cleared so that the target is destroyed only once, however many frames follow.
    target = nullptr;
    // Read in the same Update as the Destroy, which shows that the routine stops at the marking
    // and not at the removal when the frame ends.
    runningAfterDestroy = watched.Running();
  }
};

struct RoutineStopCase {
  const char* name;
  bool destroyParent;  // else the routine's own object
  int waitKind;
};

class DestroyedRoutines : public Destruction, public ::testing::WithParamInterface<RoutineStopCase> {};

TEST_P(DestroyedRoutines, StopTheMomentTheObjectIsMarked) {
  const RoutineStopCase& c = GetParam();
  auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
  GameObject* parent = GameObject::Create("parent");
  auto* w = GameObject::Create("waiter", parent->transform())->AddComponent<Waiter>();
  killer->watched = w->StartRoutine(w->Wait(c.waitKind));
  Step(3);
  // One resume in each of three frames. The baseline has to be right before the check that the
  // count stays put means anything.
  ASSERT_EQ(gResumes, 3);
  killer->target = c.destroyParent ? parent : w->gameObject();
  // The killer's Update comes before the routine pass and the end-of-frame pass, so a waiter that
  // was merely due for removal would still be resumed in this frame and give 4.
  Step();
  EXPECT_FALSE(killer->runningAfterDestroy);
  EXPECT_EQ(gResumes, 3);
  EXPECT_EQ(World::Current().LiveRoutineCount(), 0u);
  // SetUp does not reset this counter, and the next case counts from 0 again.
  gResumes = 0;
}

INSTANTIATE_TEST_SUITE_P(Cases, DestroyedRoutines,
                         ::testing::Values(RoutineStopCase{"OwnObjectNextFrame", false, 0},
                                           RoutineStopCase{"OwnObjectEndOfFrame", false, 1},
                                           RoutineStopCase{"OwnObjectSeconds", false, 2},
                                           RoutineStopCase{"ParentNextFrame", true, 0},
                                           RoutineStopCase{"ParentEndOfFrame", true, 1},
                                           RoutineStopCase{"ParentCondition", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Destruction, NoRoutineStartsOnAMarkedObject) {
  auto* w = GameObject::Create("waiter")->AddComponent<Waiter>();
  Step();
  Destroy(w->gameObject());
  // Destroy has only marked the object, so w can still be used until the frame ends. The call is
  // accepted but returns a handle that is not running.
  RoutineHandle h = w->StartRoutine(w->Wait(0));
  EXPECT_FALSE(h.Running());
  Step();
  EXPECT_EQ(gResumes, 0);
}

// --- order through removals -------------------------------------------------

struct Numbered : Behaviour {
  int n;
  explicit Numbered(int i) : n(i) {}
};

std::vector<int> LiveNumbers() {
  std::vector<int> out;
  for (Numbered* b : FindObjectsOfType<Numbered>()) out.push_back(b->n);
  return out;
}

// Checks two lists at once, the world's objects and the children of root, through a light and then
// a heavy round of removals.
TEST_F(Destruction, CreationOrderSurvivesManyRemovals) {
  GameObject* root = GameObject::Create("root");
  std::vector<GameObject*> objs;
  for (int i = 0; i < 60; ++i) {
    // Odd numbers go under root and even ones to the top level, so removals leave gaps in both
    // lists.
    objs.push_back(GameObject::Create("n", i % 2 ? root->transform() : nullptr));
    objs.back()->AddComponent<Numbered>(i);
  }
  Step();
  std::vector<int> expected;
  for (int i = 0; i < 60; ++i) {
    // Removes the 20 multiples of 3, leaving 40.
    if (i % 3 == 0) Destroy(objs[size_t(i)]);
    else expected.push_back(i);
  }
  Step();
  EXPECT_EQ(LiveNumbers(), expected);
  // Most of the rest go (the list closes up), then new ones join at the end.
  std::vector<int> kept;
  for (int i : expected) {
    // Of those 40 only 5, 10, 20, 25, 35, 40, 50 and 55 stay, so 32 objects go in a single frame.
    if (i % 5 == 0) kept.push_back(i);
    else Destroy(objs[size_t(i)]);
  }
  Step();
  for (int i = 60; i < 64; ++i) {
    GameObject::Create("n", root->transform())->AddComponent<Numbered>(i);
    kept.push_back(i);
  }
  // No frame has run since the four additions, so new objects must be found at once, and after the
  // older ones.
  EXPECT_EQ(LiveNumbers(), kept);
  std::vector<int> children;
  for (int i = 0; i < root->transform()->childCount(); ++i)
    children.push_back(root->transform()->GetChild(i)->GetComponent<Numbered>()->n);
  std::vector<int> oddKept;
  // Objects 60 to 63 were all created under root, even numbers included, so root should hold 5,
  // 25, 35, 55, 60, 61, 62, 63.
  for (int i : kept)
    if (i % 2 || i >= 60) oddKept.push_back(i);
  EXPECT_EQ(children, oddKept);
  // The extra one is root itself, which carries no Numbered: 12 + 1 = 13.
  EXPECT_EQ(World::Current().Objects().size(), kept.size() + 1);
}

}  // namespace
