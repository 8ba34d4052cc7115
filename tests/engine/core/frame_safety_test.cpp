// Weak references across removal, and faults inside callbacks that must not
// stop the frame for everyone else.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/testing/EngineReset.h"

using namespace engine;

namespace {
void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) World::Current().Frame(1 / 60.f);
}

struct Counter : Behaviour {
  int updates = 0, lateUpdates = 0;
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
};

class FrameSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::testing::ResetEngine();
    Log::ResetCounters();
  }
};

TEST_F(FrameSafety, RefReadsEmptyOnlyAfterTheTargetIsRemoved) {
  GameObject* g = GameObject::Create("a");
  GameObject* child = GameObject::Create("child", g->transform());
  auto* c = g->AddComponent<Counter>();
  auto* other = g->AddComponent<Counter>();
  Ref<GameObject> obj(g), childRef(child);
  Ref<Counter> comp(c), otherRef(other);
  // A reference to the base type made from one to the derived type must go empty together with it.
  Ref<Behaviour> asBase(comp);
  Destroy(c);
  EXPECT_TRUE(comp);  // still there until the end of the frame
  EXPECT_TRUE(comp->IsDestroyed());
  Step();
  EXPECT_FALSE(comp);
  EXPECT_FALSE(asBase);
  EXPECT_EQ(comp.get(), nullptr);
  // Removing one component must leave its sibling of the same type on the same object alone.
  EXPECT_TRUE(otherRef);
  // Takes the child object and the remaining component along, so all three references go empty
  // after the frame.
  Destroy(g);
  Step();
  EXPECT_FALSE(obj);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(otherRef);
  Ref<GameObject> none;
  EXPECT_FALSE(none);
}

TEST_F(FrameSafety, RefsEmptyAfterReset) {
  Ref<GameObject> obj(GameObject::Create("a"));
  // Reset removes objects immediately, with no frame needed for references to notice.
  World::Reset();
  EXPECT_FALSE(obj);
}

// Throws from exactly one callback, the one named by where, and does nothing in the others.
struct Thrower : Behaviour {
  const char* where;
  explicit Thrower(const char* w) : where(w) {}
  void Check(const char* now) {
    // Converted to std::string because comparing two char pointers would compare addresses and not
    // text.
    if (std::string(where) == now) throw std::runtime_error(std::string("fault in ") + now);
  }
  void Awake() override { Check("Awake"); }
  void OnEnable() override { Check("OnEnable"); }
  void Start() override { Check("Start"); }
  void FixedUpdate() override { Check("FixedUpdate"); }
  void Update() override { Check("Update"); }
  void LateUpdate() override { Check("LateUpdate"); }
  void OnDisable() override { Check("OnDisable"); }
  void OnDestroy() override { Check("OnDestroy"); }
};

// Puts a faulty object between two healthy ones and repeats this for every callback, so a fault
// that cuts a loop short shows up as a missing count in the later one.
TEST_F(FrameSafety, AThrowingCallbackIsReportedAndTheFrameGoesOn) {
  for (const char* where : {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "OnDisable",
                            "OnDestroy"}) {
    SCOPED_TRACE(where);
    World::Reset();
    Log::ResetCounters();
    auto* before = GameObject::Create("before")->AddComponent<Counter>();
    GameObject* bad = nullptr;
    // AddComponent is inside the check because Awake and OnEnable can throw while the component is
    // being added.
    EXPECT_NO_THROW(bad = GameObject::Create("bad"); bad->AddComponent<Thrower>(where));
    auto* after = GameObject::Create("after")->AddComponent<Counter>();
    Ref<GameObject> badRef(bad);
    EXPECT_NO_THROW(Step(3));
    // Brings on OnDisable and OnDestroy, the last two places where the fault can occur.
    EXPECT_NO_THROW(Destroy(bad); Step());
    // Three frames plus the one that removes the bad object make 4.
    EXPECT_EQ(before->updates, 4);
    EXPECT_EQ(after->updates, 4);
    EXPECT_EQ(after->lateUpdates, 4);
    // The object must go even when its own OnDisable or OnDestroy throws.
    EXPECT_FALSE(badRef);
    // At least one and not exactly one, since a callback such as Update can fail again in each
    // frame.
    EXPECT_GE(Log::ErrorCount(), 1);
    EXPECT_NE(Log::LastError().find(std::string("fault in ") + where), std::string::npos);
  }
}

}  // namespace
