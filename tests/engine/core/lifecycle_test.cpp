// The callback order of behaviours across creation, templates, scene loads,
// activation, enabling and destruction.
#include <gtest/gtest.h>
#include <ostream>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/EngineReset.h"

using namespace engine;

namespace {
using Calls = std::vector<std::string>;
// Probe callbacks and Mark append here in the order they happen, and the tests compare the whole
// list with a literal one, so an extra, missing or misplaced call fails. It is a global that
// outlives a test, which is why SetUp empties it. Several cases also clear it midway to drop the
// wake and start entries they are not about.
Calls gLog;

// Writes its callbacks to gLog as "id.Callback", so several probes in one scene can be told apart.
// Update is logged on request, since it would otherwise add an entry per frame and crowd the lists
// of cases that are about something else.
struct Probe : Behaviour {
  std::string id;
  bool logUpdate = false;
  explicit Probe(std::string i = "p", bool update = false) : id(std::move(i)), logUpdate(update) {}
  void Awake() override { gLog.push_back(id + ".Awake"); }
  void OnEnable() override { gLog.push_back(id + ".OnEnable"); }
  void Start() override { gLog.push_back(id + ".Start"); }
  void Update() override {
    if (logUpdate) gLog.push_back(id + ".Update");
  }
  void OnDisable() override { gLog.push_back(id + ".OnDisable"); }
  void OnDestroy() override { gLog.push_back(id + ".OnDestroy"); }
};

// Runs whole frames of 1/60 s, so Step(20) moves the clock on by about a third of a second.
void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) World::Current().Frame(1 / 60.f);
}
// Puts the test's own words into the same log, so an expected list can show on which side of a
// call a callback ran.
void Mark(const char* m) { gLog.push_back(m); }

class Lifecycle : public ::testing::Test {
 protected:
  // The log is cleared after the reset, so callbacks that might run while the engine is torn down
  // do not leak into the test.
  void SetUp() override {
    engine::testing::ResetEngine();
    gLog.clear();
  }
};

// One scenario: run builds the objects and steps the frames itself, and expected is the full
// content of gLog afterwards. The name becomes part of the GoogleTest test name, so it must be
// unique and made of letters, digits or underscores.
struct LifecycleCase {
  const char* name;
  std::function<void()> run;
  Calls expected;
};
// Failure messages name the case.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

// The scenarios do not depend on one another: the fixture resets the engine before each, so they
// can reuse object names such as "a" and "p".
const LifecycleCase LIFECYCLE_CASES[] = {
    {"CreatedActiveWakesAtOnceAndStartsNextFrame",
     [] {
       // The object is active, so Awake and OnEnable run inside AddComponent, ahead of "created".
       // Start waits for the next frame, where it comes before the first Update.
       GameObject::Create("a")->AddComponent<Probe>("a", true);
       Mark("created");
       Step();
     },
     {"a.Awake", "a.OnEnable", "created", "a.Start", "a.Update"}},
    {"InstantiateWakesWholeTreeBeforeReturning",
     [] {
       // "built" comes first in the expected list although both probes were added before it:
       // waking is held back while the builder runs. Afterwards the tree wakes parent first, with
       // Awake and OnEnable paired per object rather than a round of Awake followed by a round of
       // OnEnable.
       Resources::RegisterTemplate("Tests/pair", [](GameObject& root) {
         root.AddComponent<Probe>("r");
         GameObject::Create("child", root.transform())->AddComponent<Probe>("c");
         Mark("built");
       });
       GameObject* g = Instantiate(Resources::LoadTemplate("Tests/pair"));
       // A null result is logged as a word of its own, so it shows up as a difference in the list.
       Mark(g ? "returned" : "null");
       Step();
     },
     {"built", "r.Awake", "r.OnEnable", "c.Awake", "c.OnEnable", "returned", "r.Start", "c.Start"}},
    {"SceneLoadWakesEverythingBeforeAnyStart",
     [] {
       // The recipe does not run here but in the frame after the request. Waking is held until the
       // recipe has ended, so b already exists when a.Awake runs.
       SceneManager::Register("LifecycleScene", [] {
         GameObject::Create("a")->AddComponent<Probe>("a");
         GameObject::Create("b")->AddComponent<Probe>("b");
         Mark("recipe done");
       });
       SceneManager::LoadScene("LifecycleScene");
       Mark("requested");
       // This frame performs the load and wakes the objects. Their Start calls belong to the frame
       // after it, which the "loaded" mark between the two steps proves.
       Step();
       Mark("loaded");
       Step();
     },
     {"requested", "recipe done", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "loaded", "a.Start",
      "b.Start"}},
    {"InactiveAtCreationWakesOnFirstActivation",
     [] {
       GameObject* g = GameObject::Create("a");
       // Deactivated before the probe is added, so AddComponent wakes nothing and the first Step
       // leaves the log empty. The first activation then brings Awake and OnEnable at once, and
       // Start in the next frame.
       g->SetActive(false);
       g->AddComponent<Probe>("a");
       Step();
       Mark("activating");
       g->SetActive(true);
       Step();
     },
     {"activating", "a.Awake", "a.OnEnable", "a.Start"}},
    {"DeactivateAndReactivateReachDescendants",
     [] {
       GameObject* p = GameObject::Create("p");
       p->AddComponent<Probe>("p");
       GameObject::Create("c", p->transform())->AddComponent<Probe>("c");
       Step();
       gLog.clear();
       // The child's own active flag is not touched; it follows its parent, and the parent is
       // called first both ways. Awake and Start do not come again on reactivation, as both probes
       // had them before the log was cleared.
       p->SetActive(false);
       Step();
       p->SetActive(true);
       Step();
     },
     {"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"}},
    {"ActivatingUnderAnInactiveParentWakesNothing",
     [] {
       GameObject* p = GameObject::Create("p");
       p->SetActive(false);
       GameObject* c = GameObject::Create("c", p->transform());
       c->SetActive(false);
       c->AddComponent<Probe>("c");
       // This sets the child's own flag, but an object counts as active when its ancestors are
       // active too. The probe therefore stays asleep through the next frame and wakes when the
       // parent is switched on.
       c->SetActive(true);
       Step();
       Mark("parent on");
       p->SetActive(true);
       Step();
     },
     {"parent on", "c.Awake", "c.OnEnable", "c.Start"}},
    {"InstantiatedUnderAnInactiveParentWaitsForIt",
     [] {
       Resources::RegisterTemplate("Tests/single", [](GameObject& root) { root.AddComponent<Probe>("t"); });
       GameObject* p = GameObject::Create("p");
       p->SetActive(false);
       // Instantiate normally wakes the tree before it returns. Under an inactive parent that step
       // is put off, and the probe wakes on the parent's activation just as a directly created
       // child does.
       Instantiate(Resources::LoadTemplate("Tests/single"), p->transform());
       Step();
       Mark("parent on");
       p->SetActive(true);
       Step();
     },
     {"parent on", "t.Awake", "t.OnEnable", "t.Start"}},
    {"AddedDuringUpdateStartsNextFrame",
     [] {
       // Adds a probe from inside an Update call, while the frame is being run. The done flag
       // limits this to the first frame; without it each of the three frames would add another
       // probe.
       struct Adder : Behaviour {
         bool done = false;
         void Update() override {
           if (done) return;
           done = true;
           // Awake and OnEnable run inside this call, ahead of the "added" mark. Three frames give
           // two "added.Update" entries: the new probe sits out the frame it was added in, starts
           // and updates in the second, and updates again in the third.
           gameObject()->AddComponent<Probe>("added", true);
           Mark("added");
         }
       };
       GameObject::Create("a")->AddComponent<Adder>();
       Step(3);
     },
     {"added.Awake", "added.OnEnable", "added", "added.Start", "added.Update", "added.Update"}},
    {"DeactivatedBeforeStartStartsWhenActiveAgain",
     [] {
       GameObject* g = GameObject::Create("a");
       g->AddComponent<Probe>("a", true);
       // Start is still pending here. The two inactive frames neither run it nor lose it: it comes
       // in the first frame after reactivation, following a second OnEnable but no second Awake.
       g->SetActive(false);
       Step(2);
       Mark("back");
       g->SetActive(true);
       Step();
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "back", "a.OnEnable", "a.Start", "a.Update"}},
    {"DisabledBehaviourWakesButNeitherEnablesNorStarts",
     [] {
       GameObject* g = GameObject::Create("a");
       g->SetActive(false);
       auto* b = g->AddComponent<Probe>("a", true);
       // Disabled before the object first becomes active. Awake depends on the object alone, so it
       // still runs on activation, while OnEnable and Start also need the behaviour to be enabled
       // and wait for the later SetEnabled(true).
       b->SetEnabled(false);
       g->SetActive(true);
       Step();
       Mark("enabling");
       b->SetEnabled(true);
       Step();
     },
     {"a.Awake", "enabling", "a.OnEnable", "a.Start", "a.Update"}},
    {"EnabledFalseStopsUpdatesUntilEnabledAgain",
     [] {
       auto* b = GameObject::Create("a")->AddComponent<Probe>("a", true);
       Step();
       gLog.clear();
       // OnDisable is logged once and the two frames that follow add no Update. Enabling again
       // gives OnEnable and one Update but no second Start.
       b->SetEnabled(false);
       Step(2);
       b->SetEnabled(true);
       Step();
     },
     {"a.OnDisable", "a.OnEnable", "a.Update"}},
    {"DestroyRunsDisableThenDestroyAtTheEndOfTheFrame",
     [] {
       auto* b = GameObject::Create("a")->AddComponent<Probe>("a", true);
       Step();
       gLog.clear();
       // Destroy marks the object and returns, so "marked" is logged before OnDisable. The probe
       // logs its updates, yet none appears afterwards: a marked object is left out of the frame
       // that removes it. The second Step shows that the callbacks are not repeated.
       Destroy(b->gameObject());
       Mark("marked");
       Step();
       Step();
     },
     {"marked", "a.OnDisable", "a.OnDestroy"}},
    {"DestroyedBeforeStartNeverStarts",
     [] {
       GameObject* g = GameObject::Create("a");
       g->AddComponent<Probe>("a", true);
       // The probe has been enabled but not started. Removal still pairs the earlier Awake and
       // OnEnable with OnDisable and OnDestroy, and the pending Start is dropped.
       Destroy(g);
       Step(2);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}},
    {"DeactivatedThenDestroyedDisablesOnce",
     [] {
       GameObject* g = GameObject::Create("a");
       g->AddComponent<Probe>("a");
       Step();
       // OnDisable is logged by this call, so the removal adds OnDestroy alone.
       g->SetActive(false);
       Destroy(g);
       Step();
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnDestroy"}},
    {"ObjectThatNeverWokeGetsNoCallbacks",
     [] {
       GameObject* g = GameObject::Create("a");
       g->SetActive(false);
       g->AddComponent<Probe>("a");
       // The probe was added to an inactive object and never had Awake, so there is nothing to
       // undo and the log stays empty.
       Destroy(g);
       Step();
     },
     {}},
    {"DestroyingAParentTakesItsChildren",
     [] {
       GameObject* p = GameObject::Create("p");
       p->AddComponent<Probe>("p");
       GameObject::Create("c", p->transform())->AddComponent<Probe>("c");
       Step();
       gLog.clear();
       // Removal goes over the tree in two rounds: OnDisable for parent and child, then OnDestroy
       // for both. Waking differs, as it finishes one object before the next.
       Destroy(p);
       Step();
     },
     {"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}},
    {"DestroyingOneComponentLeavesTheOthers",
     [] {
       GameObject* g = GameObject::Create("a");
       auto* a = g->AddComponent<Probe>("a");
       g->AddComponent<Probe>("b", true);
       Step();
       gLog.clear();
       // Removes one component and keeps the object. In the first frame b.Update comes before a's
       // callbacks, because the removal takes place after the updates; the second frame has
       // b.Update alone.
       Destroy(a);
       Step(2);
     },
     {"b.Update", "a.OnDisable", "a.OnDestroy", "b.Update"}},
    {"ComponentAndItsObjectDestroyedInOneFrame",
     [] {
       GameObject* g = GameObject::Create("a");
       auto* a = g->AddComponent<Probe>("a");
       g->AddComponent<Probe>("b");
       Step();
       gLog.clear();
       // The component is marked twice, once by itself and once through its object. It still gets
       // one OnDisable and one OnDestroy, in the same order as if the object alone had been
       // destroyed.
       Destroy(a);
       Destroy(g);
       Step();
     },
     {"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}},
};

class LifecycleOrder : public Lifecycle, public ::testing::WithParamInterface<LifecycleCase> {};

// SetUp has reset the engine and emptied the log before the scenario runs, so gLog holds what this
// case produced and nothing else.
TEST_P(LifecycleOrder, CallbacksComeInOrder) {
  GetParam().run();
  EXPECT_EQ(gLog, GetParam().expected);
}

// The lambda names the tests after the cases; otherwise GoogleTest would number them.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, ::testing::ValuesIn(LIFECYCLE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, TemplateIsCompleteWhenItsRootWakes) {
  struct SeesChild : Behaviour {
    bool sawChild = false;
    // The builder adds this component before it creates the child. If Awake ran as part of
    // AddComponent, the search would find no Probe and sawChild would stay false.
    void Awake() override { sawChild = GetComponentInChildren<Probe>() != nullptr; }
  };
  Resources::RegisterTemplate("Tests/complete", [](GameObject& root) {
    root.AddComponent<SeesChild>();
    GameObject::Create("child", root.transform())->AddComponent<Probe>("c");
  });
  GameObject* g = Instantiate(Resources::LoadTemplate("Tests/complete"), Vec3{3, 4, 0});
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->GetComponent<SeesChild>()->sawChild);
  EXPECT_EQ(g->transform()->position(), (Vec3{3, 4, 0}));
}

// The objects wake in the order second, first, but their Start calls follow the order in which
// they were created.
TEST_F(Lifecycle, StartPassRunsInCreationOrder) {
  GameObject* first = GameObject::Create("first");
  first->SetActive(false);
  first->AddComponent<Probe>("first");
  GameObject::Create("second")->AddComponent<Probe>("second");
  first->SetActive(true);  // woken after the second one
  gLog.clear();
  Step();
  EXPECT_EQ(gLog, (Calls{"first.Start", "second.Start"}));
}

TEST_F(Lifecycle, DelayedDestroyFiresWhileInactive) {
  GameObject* g = GameObject::Create("a");
  g->AddComponent<Probe>("a");
  // The checks below ask this Ref rather than g, because it turns false once the object is gone.
  Ref<GameObject> ref(g);
  // Half a second is about 30 frames. After 1 + 20 frames (0.35 s) the object must still exist,
  // and after 20 more (0.68 s) it must be gone. It is inactive from the second frame on, so the
  // delay has to run independently of the active state.
  Destroy(g, 0.5f);
  Step();
  g->SetActive(false);
  Step(20);
  EXPECT_TRUE(ref);  // not yet due
  Step(20);
  EXPECT_FALSE(ref);
  EXPECT_EQ(gLog, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnDestroy"}));
}

// --- what becomes of routines ------------------------------------------------

struct Ticker : Behaviour {
  int ticks = 0;
  // Runs until something stops it. The count goes up after the wait, so it stays 0 when the
  // routine is started and then equals the number of frames the routine has lived through.
  Routine Tick() {
    for (;;) {
      co_await WaitForNextFrame{};
      ++ticks;
    }
  }
};

// One way of disturbing a running Ticker. The interruption is applied after five counted frames,
// and the test then runs ten more.
struct RoutineCase {
  const char* name;
  std::function<void(Ticker&)> interrupt;
  // The total, not the gain: 15 means the five earlier ticks plus ten more, 5 means the routine
  // ended at the interruption.
  int ticksAfterTenMoreFrames;
};
// Failure messages name the case.
void PrintTo(const RoutineCase& c, std::ostream* os) { *os << c.name; }

const RoutineCase ROUTINE_CASES[] = {
    {"NothingHappens", [](Ticker&) {}, 15},
    {"DeactivateStopsForGood",
     [](Ticker& t) {
       // Off and on again with no frame between. Deactivating drops the routine at once, and
       // activating does not bring it back.
       t.gameObject()->SetActive(false);
       t.gameObject()->SetActive(true);
     },
     5},
    {"ParentDeactivationStopsForGood",
     [](Ticker& t) {
       // The ticker's own active flag is left alone, so this checks that the stop reaches
       // descendants.
       GameObject* p = t.transform()->parent()->gameObject();
       p->SetActive(false);
       Step();
       p->SetActive(true);
     },
     5},
    {"DisablingKeepsThemRunning", [](Ticker& t) { t.SetEnabled(false); }, 15},
    {"StopAllRoutines", [](Ticker& t) { t.StopAllRoutines(); }, 5},
};

class RoutineFate : public Lifecycle, public ::testing::WithParamInterface<RoutineCase> {};

TEST_P(RoutineFate, AfterInterruption) {
  GameObject* parent = GameObject::Create("parent");
  // The ticker needs a parent because one of the cases switches that parent off.
  auto* t = GameObject::Create("ticker", parent->transform())->AddComponent<Ticker>();
  t->StartRoutine(t->Tick());
  Step(5);
  // Fixes the starting point, without which the totals in the table would mean nothing.
  ASSERT_EQ(t->ticks, 5);
  GetParam().interrupt(*t);
  for (int i = 0; i < 10; ++i) World::Current().Frame(1 / 60.f);
  EXPECT_EQ(t->ticks, GetParam().ticksAfterTenMoreFrames);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineFate, ::testing::ValuesIn(ROUTINE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Tick() has already created the routine when StartRoutine refuses it. The returned handle is not
// running and the world counts no live routine, so the refused one is not kept for later
// activation.
TEST_F(Lifecycle, RoutineCannotStartOnInactiveObject) {
  GameObject* g = GameObject::Create("a");
  auto* t = g->AddComponent<Ticker>();
  g->SetActive(false);
  RoutineHandle h = t->StartRoutine(t->Tick());
  EXPECT_FALSE(h.Running());
  EXPECT_EQ(World::Current().LiveRoutineCount(), 0u);
}

}  // namespace

namespace {
// Objects that join a hierarchy after its root was marked go with it, so no
// survivor is left pointing at a freed parent.
TEST_F(Lifecycle, LateChildrenOfADestroyedObjectGoWithIt) {
  struct Case {
    const char* name;
    bool createUnder;  // else re-parented under it
  };
  for (Case c : {Case{"created under it", true}, Case{"moved under it", false}}) {
    SCOPED_TRACE(c.name);
    // SetUp runs once per test, not once per pass, so the second pass needs its own empty world
    // for the object count at the end.
    World::Reset();
    gLog.clear();
    GameObject* p = GameObject::Create("p");
    // p is marked but stays in the world until the end of the next frame, so children can still be
    // attached to it in both branches.
    Destroy(p);
    GameObject* late = nullptr;
    if (c.createUnder) {
      late = GameObject::Create("late", p->transform());
    } else {
      late = GameObject::Create("late");
      late->transform()->SetParent(p->transform());
    }
    late->AddComponent<Probe>("late");
    Ref<GameObject> ref(late);
    Step();
    EXPECT_FALSE(ref);
    // The late object is active and wakes as usual, then goes in the same frame as p. It gets the
    // full closing pair but no Start.
    EXPECT_EQ(gLog, (Calls{"late.Awake", "late.OnEnable", "late.OnDisable", "late.OnDestroy"}));
    EXPECT_TRUE(World::Current().Objects().empty());
  }
}
}  // namespace

namespace {
// Creates a child under its own object in the middle of that object's removal.
struct SpawnsChildOnDestroy : Probe {
  using Probe::Probe;
  void OnDestroy() override {
    // Logged before the spawn, so "p.OnDestroy" stands ahead of "spawned.Awake" in the list.
    Probe::OnDestroy();
    GameObject::Create("spawned", transform())->AddComponent<Probe>("spawned");
  }
};

// The removal has to pick up a child that did not exist when it began. The spawned probe wakes
// inside p's OnDestroy and is then disabled and destroyed within the same frame, leaving the world
// empty.
TEST_F(Lifecycle, ChildSpawnedInOnDestroyGoesInTheSameRemoval) {
  GameObject* p = GameObject::Create("p");
  p->AddComponent<SpawnsChildOnDestroy>("p");
  Step();
  gLog.clear();
  Destroy(p);
  Step();
  EXPECT_EQ(gLog, (Calls{"p.OnDisable", "p.OnDestroy", "spawned.Awake", "spawned.OnEnable", "spawned.OnDisable",
                         "spawned.OnDestroy"}));
  EXPECT_TRUE(World::Current().Objects().empty());
  // One more frame, the one in which the spawned probe would have started had it survived.
  Step();
}
}  // namespace

namespace {
// Destroys a second, unrelated object while its own is being removed. The test sets other before
// the first frame.
struct DestroysOtherOnDestroy : Probe {
  GameObject* other = nullptr;
  using Probe::Probe;
  void OnDestroy() override {
    Probe::OnDestroy();
    Destroy(other);
  }
};

// The second object is handled in the same frame, after the first has had both its callbacks. Its
// parent survives, so the object must also leave the parent's child list: holder ends with no
// children and is the one object left.
TEST_F(Lifecycle, ObjectDestroyedFromOnDestroyGetsItsCallbacksToo) {
  GameObject* holder = GameObject::Create("holder");
  GameObject* other = GameObject::Create("other", holder->transform());
  other->AddComponent<Probe>("other");
  GameObject* first = GameObject::Create("first");
  first->AddComponent<DestroysOtherOnDestroy>("first")->other = other;
  Step();
  gLog.clear();
  Destroy(first);
  Step();
  EXPECT_EQ(gLog, (Calls{"first.OnDisable", "first.OnDestroy", "other.OnDisable", "other.OnDestroy"}));
  EXPECT_EQ(holder->transform()->childCount(), 0);
  EXPECT_EQ(World::Current().Objects().size(), 1u);
}
}  // namespace
