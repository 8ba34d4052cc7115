// The order of one frame: input, start pass, physics steps, update, routines,
// animation, late update, rendering, end-of-frame routines, removals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/EngineReset.h"

using namespace engine;

namespace {
std::vector<std::string> gCalls;
// The hooks stay registered from one test to the next, so tests that do not want their entries
// switch them off with this flag.
bool gRecordHooks = false;

// The static initializer runs once per process however often SetUp calls this. Registering again
// would put every hook name into the log twice.
void RecordHooksOnce() {
  static bool once = [] {
    auto hook = [](FrameStage s, const char* name) {
      World::AddHook(s, [name] {
        if (gRecordHooks) gCalls.push_back(name);
      });
    };
    hook(FrameStage::Input, "hook:Input");
    hook(FrameStage::PhysicsStep, "hook:PhysicsStep");
    hook(FrameStage::Animate, "hook:Animate");
    hook(FrameStage::Render, "hook:Render");
    hook(FrameStage::ObjectRemoved, "hook:ObjectRemoved");
    return true;
  }();
  (void)once;
}

struct Staged : Behaviour {
  std::string id;
  explicit Staged(std::string i) : id(std::move(i)) {}
  void Start() override { gCalls.push_back(id + ".Start"); }
  void FixedUpdate() override { gCalls.push_back(id + ".FixedUpdate"); }
  void Update() override { gCalls.push_back(id + ".Update"); }
  void LateUpdate() override { gCalls.push_back(id + ".LateUpdate"); }
  void OnDestroy() override { gCalls.push_back(id + ".OnDestroy"); }
  // Writes its entry only after the chosen wait is over, so the position in the log shows when in
  // the frame that kind of wait resumes.
  Routine Wait(int kind) {
    if (kind == 0) co_await WaitForFixedUpdate{};
    if (kind == 1) co_await WaitForNextFrame{};
    if (kind == 2) co_await WaitForEndOfFrame{};
    gCalls.push_back(id + ".routine" + std::to_string(kind));
  }
};

class FrameOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    RecordHooksOnce();
    engine::testing::ResetEngine();
    // Comes after the reset, since removing behaviours left by the previous test logs their
    // OnDestroy.
    gCalls.clear();
    gRecordHooks = true;
  }
  void TearDown() override { gRecordHooks = false; }
};

TEST_F(FrameOrder, OneFrameInItsStages) {
  auto* s = GameObject::Create("s")->AddComponent<Staged>("s");
  // Started in the reverse of the expected order, so routine0, routine1, routine2 in the log can
  // only come from the stages and not from the order of starting.
  for (int kind = 2; kind >= 0; --kind) s->StartRoutine(s->Wait(kind));
  // Gives the ObjectRemoved hook something to report at the end of the frame.
  Destroy(GameObject::Create("doomed"));
  World::Current().Frame(0.02f);  // exactly one physics step
  EXPECT_EQ(gCalls, (std::vector<std::string>{"hook:Input", "s.Start", "s.FixedUpdate", "s.routine0",
                                              "hook:PhysicsStep", "s.Update", "s.routine1", "hook:Animate",
                                              "s.LateUpdate", "hook:Render", "s.routine2", "hook:ObjectRemoved"}));
}

TEST_F(FrameOrder, DisabledBehavioursGetNoFrameCallbacks) {
  auto* s = GameObject::Create("s")->AddComponent<Staged>("s");
  // Gets Start out of the way, so the second frame would show only frame callbacks.
  World::Current().Frame(0.02f);
  s->SetEnabled(false);
  gCalls.clear();
  // Long enough for a physics step, as the PhysicsStep hook confirms, so FixedUpdate is missing
  // because the behaviour is disabled and not for lack of time.
  World::Current().Frame(0.02f);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"hook:Input", "hook:PhysicsStep", "hook:Animate", "hook:Render"}));
}

TEST_F(FrameOrder, ExecutionOrderThenCreationOrder) {
  auto* a = GameObject::Create("a")->AddComponent<Staged>("a");
  GameObject::Create("b")->AddComponent<Staged>("b");
  auto* c = GameObject::Create("c")->AddComponent<Staged>("c");
  // Shorter than a physics step, which keeps FixedUpdate out of the log, while still running the
  // pending Start calls.
  World::Current().Frame(0.005f);
  // b keeps the default order, which sorts between -10 and 5, so the creation order a, b, c turns
  // into c, b, a.
  c->SetExecutionOrder(-10);
  a->SetExecutionOrder(5);
  gRecordHooks = false;
  gCalls.clear();
  World::Current().Frame(0.005f);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Update", "b.Update", "a.Update", "c.LateUpdate", "b.LateUpdate",
                                              "a.LateUpdate"}));
}

// Hooks run by their order key within a stage, equal keys in the order added,
// whatever order they were added in.
TEST_F(FrameOrder, HooksRunByOrderKey) {
  gRecordHooks = false;
  std::vector<int> ids;
  auto hook = [&](FrameStage stage, int key, std::string name) {
    // The inner lambda copies name because the parameter is gone by the time the hook runs. The
    // returned id is the only way this test has to remove the hook later.
    ids.push_back(World::AddHook(stage, key, [name] { gCalls.push_back(name); }));
  };
  // Added out of order on purpose, with two under the same key to show that ties keep the order of
  // adding.
  hook(FrameStage::Animate, HookOrder::PARTICLES, "particles");
  hook(FrameStage::Animate, HookOrder::TWEENS, "tweens");
  hook(FrameStage::Animate, HookOrder::SKELETONS, "skeletons");
  hook(FrameStage::Animate, HookOrder::SKELETONS, "skeletons2");
  hook(FrameStage::Input, HookOrder::INPUT, "input");
  hook(FrameStage::Input, HookOrder::SERVICES, "services");
  World::Current().Frame(0.005f);
  // Hooks belong to World as a whole and not to this test, so they would otherwise go on writing
  // into later tests' logs.
  for (int id : ids) World::RemoveHook(id);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"services", "input", "tweens", "skeletons", "skeletons2", "particles"}));
  gCalls.clear();
  // A second frame with an empty log proves that the removal took effect.
  World::Current().Frame(0.005f);
  EXPECT_TRUE(gCalls.empty());
}

// Frame callbacks go only to the behaviours whose type overrides them, still
// in execution order, then creation order, across the kinds.
struct OnlyLate : Behaviour {
  std::string id;
  explicit OnlyLate(std::string i) : id(std::move(i)) {}
  void LateUpdate() override { gCalls.push_back(id + ".LateUpdate"); }
};
// Overrides Update as a private member. The engine must still notice the override and call it,
// although code outside the class cannot name it.
struct PrivateUpdate : Behaviour {
  std::string id;
  explicit PrivateUpdate(std::string i) : id(std::move(i)) {}

 private:
  void Update() override { gCalls.push_back(id + ".Update"); }
};
// Gets Update from its base and adds FixedUpdate, so finding overrides has to look at inherited
// ones and not just at those the type declares itself.
struct InheritsUpdate : PrivateUpdate {
  using PrivateUpdate::PrivateUpdate;
  void FixedUpdate() override { gCalls.push_back(id + ".FixedUpdate"); }
};
struct NoFrameCallbacks : Behaviour {
  void Start() override { gCalls.push_back("quiet.Start"); }
};

TEST_F(FrameOrder, FrameCallbacksGoToTheirOverridesInOrder) {
  gRecordHooks = false;
  GameObject::Create("a")->AddComponent<OnlyLate>("a");
  GameObject::Create("q")->AddComponent<NoFrameCallbacks>();
  GameObject::Create("b")->AddComponent<PrivateUpdate>("b");
  auto* c = GameObject::Create("c")->AddComponent<InheritsUpdate>("c");
  GameObject::Create("d")->AddComponent<Staged>("d");
  World::Current().Frame(0.005f);
  // Moves c ahead of the others after they have been registered, so the order must be applied
  // again to both of its callback kinds.
  c->SetExecutionOrder(-1);
  gCalls.clear();
  World::Current().Frame(0.02f);
  // a appears only under LateUpdate and the quiet behaviour not at all. Within each kind c leads
  // by its order of -1, and the rest follow by creation.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.FixedUpdate", "d.FixedUpdate", "c.Update", "b.Update", "d.Update",
                                              "a.LateUpdate", "d.LateUpdate"}));
  // The result is a set of bit flags. Start is not a frame callback, so a type that overrides only
  // Start gives 0.
  EXPECT_EQ(Behaviour::FrameCallbacksOf<NoFrameCallbacks>(), 0);
  EXPECT_EQ(Behaviour::FrameCallbacksOf<OnlyLate>(), Behaviour::LATE_UPDATE);
  EXPECT_EQ(Behaviour::FrameCallbacksOf<InheritsUpdate>(), Behaviour::FIXED_UPDATE | Behaviour::UPDATE);
}

}  // namespace
