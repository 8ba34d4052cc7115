// Scene loading: names without regard to case, direct loads at the end of the
// frame, asynchronous loads with progress and held activation, unknown scenes.
#include <gtest/gtest.h>
#include <ostream>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/ScopedRegistration.h"

using namespace engine;

namespace {
// The hooks registered in SetUp() write these counters and gLoaded, and the tests read them after
// stepping frames. They are process-wide, so SetUp() has to clear them for each test.
int gUnloads = 0;
int gLoads = 0;
// Filled from ActiveSceneName() inside the SceneLoaded hook, so the order tests also rely on the
// new name being active by the time that hook runs.
std::vector<std::string> gLoaded;  // scene names, in load order

void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) World::Current().Frame(1 / 60.f);
}

class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    // A function-local static runs its initialiser once per process, while gtest calls SetUp() for
    // each test. Adding the hooks every time would count one load several times over. The tests
    // therefore depend on the hooks surviving ResetEngine().
    static bool once = [] {
      World::AddHook(FrameStage::SceneUnload, [] { ++gUnloads; });
      World::AddHook(FrameStage::SceneLoaded, [] {
        ++gLoads;
        gLoaded.push_back(SceneManager::ActiveSceneName());
      });
      return true;
    }();
    (void)once;
    engine::testing::ResetEngine();
    // Cleared after the reset, so hook calls made during the reset cannot leak into a test's
    // counts.
    gUnloads = gLoads = 0;
    gLoaded.clear();
    // Each working recipe creates one object with its own name, so GameObject::Find() tells which
    // scene's contents are present.
    one.emplace("SceneOne", [] { GameObject::Create("one"); });
    two.emplace("SceneTwo", [] { GameObject::Create("two"); });
    // Throws after creating an object, so the load fails partway through instead of before any
    // work.
    broken.emplace("BrokenScene", [] {
      GameObject::Create("before the fault");
      throw std::runtime_error("recipe fault");
    });
  }
  void TearDown() override {
    // The registrations end here, ahead of the final reset, instead of waiting for the fixture's
    // destructor.
    one.reset();
    two.reset();
    broken.reset();
    engine::testing::ResetEngine();
  }

  // Optional because the registrations must begin in SetUp(), after the engine reset, and not when
  // the fixture is constructed.
  std::optional<engine::testing::ScopedScene> one, two, broken;
};

TEST_F(Scenes, NamesMatchWithoutRegardToCase) {
  for (const char* spelling : {"SceneOne", "sceneone", "SCENEONE", "sCeNeOnE"}) {
    SCOPED_TRACE(spelling);
    EXPECT_TRUE(SceneManager::Exists(spelling));
    EXPECT_EQ(SceneManager::Canonical(spelling), "SceneOne");
    SceneManager::LoadScene(spelling);
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneOne");
    // The same scene is loaded once per spelling. A count of one Transform shows that each load
    // replaces the previous contents instead of adding to them.
    EXPECT_EQ(World::Current().FindObjectsOfType<Transform>().size(), 1u);
  }
}

// Records the order of callbacks around a load requested from inside Update(). The vector belongs
// to the test and must outlive the component, which still writes to it in OnDestroy().
struct LoadsInUpdate : Behaviour {
  std::vector<std::string>* calls;
  explicit LoadsInUpdate(std::vector<std::string>* c) : calls(c) {}
  void Update() override {
    SceneManager::LoadScene("SceneTwo");
    // Pushed after the request, so the entry also shows that LoadScene() returned with this object
    // still running.
    calls->push_back("Update");
  }
  void LateUpdate() override { calls->push_back("LateUpdate"); }
  void OnDestroy() override { calls->push_back("OnDestroy"); }
};

TEST_F(Scenes, DirectLoadReplacesTheSceneAtTheEndOfTheFrame) {
  std::vector<std::string> calls;
  SceneManager::LoadScene("SceneOne");
  Step();
  GameObject::Create("loader")->AddComponent<LoadsInUpdate>(&calls);
  Step();  // starts
  EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneTwo");
  // LateUpdate still runs after the request and OnDestroy comes last: the swap waits until the
  // frame's updates are over. One "Update" entry means the loader did not live into another frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"Update", "LateUpdate", "OnDestroy"}));
  EXPECT_EQ(GameObject::Find("one"), nullptr);
  EXPECT_EQ(GameObject::Find("loader"), nullptr);
  EXPECT_NE(GameObject::Find("two"), nullptr);
  // Two, because loading SceneOne also unloads the state that was there before it.
  EXPECT_EQ(gUnloads, 2);
  EXPECT_EQ(gLoads, 2);
  EXPECT_EQ(World::Current().sceneLoadCount(), 2);
}

// One row drives one load. The last entry of progress is the frame on which the load must finish;
// on every earlier frame it must still be pending.
struct AsyncCase {
  const char* name;
  float step;
  int allowAtFrame;                  // 0: allowed from the start
  std::vector<float> progress;       // after each frame
};
// Failure messages name the case.
void PrintTo(const AsyncCase& c, std::ostream* os) { *os << c.name; }

// HeldAtNineTenths climbs 0.25, 0.5, 0.75, then stays at 0.9 for frames 4 to 6 and reaches 1 on
// frame 7, when activation is allowed. AllowedBeforeItIsReady gets permission on frame 2, at 0.5,
// so frame 4 goes straight to 1 without a stop at 0.9.
const AsyncCase ASYNC_CASES[] = {
    {"AllowedFromTheStart", 0.25f, 0, {0.25f, 0.5f, 0.75f, 1}},
    {"HeldAtNineTenths", 0.25f, 7, {0.25f, 0.5f, 0.75f, 0.9f, 0.9f, 0.9f, 1}},
    {"AllowedBeforeItIsReady", 0.25f, 2, {0.25f, 0.5f, 0.75f, 1}},
    {"BigSteps", 0.5f, 0, {0.5f, 1}},
};

class AsyncLoad : public Scenes, public ::testing::WithParamInterface<AsyncCase> {};

TEST_P(AsyncLoad, ReportsProgressAndActivatesWhenAllowed) {
  const AsyncCase& c = GetParam();
  SceneManager::SetAsyncProgressStep(c.step);
  SceneManager::LoadScene("SceneOne");
  Step();
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("scenetwo");
  ASSERT_NE(op, nullptr);
  // Set before any frame runs, so a held operation has no chance to activate first.
  op->allowSceneActivation = c.allowAtFrame == 0;
  for (size_t i = 0; i < c.progress.size(); ++i) {
    SCOPED_TRACE(i + 1);
    // i counts from 0 and allowAtFrame from 1. Permission given just before a frame counts for
    // that frame: with 7, the seventh Step() already finishes the load. A value of 0 never matches
    // here, as it was handled above.
    if (int(i) + 1 == c.allowAtFrame) op->allowSceneActivation = true;
    Step();
    EXPECT_FLOAT_EQ(op->progress(), c.progress[i]);
    bool last = i + 1 == c.progress.size();
    EXPECT_EQ(op->isDone(), last);
    // Until the last frame the old scene stays active and none of the new contents exist, even
    // while progress waits at 0.9.
    EXPECT_EQ(SceneManager::ActiveSceneName(), last ? "SceneTwo" : "SceneOne");
    EXPECT_EQ(GameObject::Find("two") != nullptr, last);
  }
  // Extra frames after completion show that a finished operation does not activate again: the two
  // loads are SceneOne and SceneTwo.
  Step(3);
  EXPECT_EQ(gLoads, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, AsyncLoad, ::testing::ValuesIn(ASYNC_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scenes, UnknownSceneIsReportedAndChangesNothing) {
  SceneManager::LoadScene("SceneOne");
  Step();
  // Errors are compared with this starting count, so the test does not depend on what was logged
  // earlier.
  int errors = Log::ErrorCount();
  SceneManager::LoadScene("NoSuchScene");
  EXPECT_EQ(SceneManager::LoadSceneAsync("NoSuchScene"), nullptr);
  Step(2);
  // One error from the direct request and one from the asynchronous request, which also returns
  // null.
  EXPECT_EQ(Log::ErrorCount(), errors + 2);
  EXPECT_NE(Log::LastError().find("NoSuchScene"), std::string::npos);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneOne");
  EXPECT_NE(GameObject::Find("one"), nullptr);
  EXPECT_EQ(gLoads, 1);
}

TEST_F(Scenes, AFailingRecipeIsReportedAndTheFrameGoesOn) {
  SceneManager::LoadScene("BrokenScene");
  EXPECT_NO_THROW(Step());
  EXPECT_NE(Log::LastError().find("recipe fault"), std::string::npos);
  // The scene counts as active although its recipe threw. The next frame and the next load must
  // work normally from that state.
  EXPECT_EQ(SceneManager::ActiveSceneName(), "BrokenScene");
  EXPECT_NO_THROW(Step());
  SceneManager::LoadScene("SceneOne");
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneOne");
}

}  // namespace

namespace {
struct Survivor : Behaviour {
  int frames = 0, destroyed = 0;
  Routine Count() {
    // Endless on purpose: each resume adds one to frames, so the count shows whether any frame
    // skipped the routine.
    for (;;) {
      co_await WaitForNextFrame{};
      ++frames;
    }
  }
  void OnDestroy() override { ++destroyed; }
};

TEST_F(Scenes, KeptAliveObjectsKeepTheirRoutinesAcrossLoads) {
  GameObject* g = GameObject::Create("survivor");
  auto* s = g->AddComponent<Survivor>();
  // Marked before the first load, since both later loads would otherwise destroy the object along
  // with the old scene.
  DontDestroyOnLoad(g);
  s->StartRoutine(s->Count());
  SceneManager::LoadScene("SceneOne");
  Step();
  auto op = SceneManager::LoadSceneAsync("SceneTwo");
  // Activation is allowed by default and progress grows by 0.25 a frame, so four frames finish the
  // load.
  Step(4);
  ASSERT_TRUE(op->isDone());
  Step();
  // 1 + 4 + 1 frames with one resume in each, including the two frames in which a scene was
  // swapped.
  EXPECT_EQ(s->frames, 6);
  EXPECT_EQ(s->destroyed, 0);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneTwo");
}
}  // namespace

namespace {
// Load requests in a row: the latest wins, and every earlier asynchronous
// operation completes as cancelled.
struct Request {
  enum Kind { ASYNC, HELD_ASYNC, DIRECT, FRAME, RESET } kind;
  // The default lets FRAME and RESET entries leave the scene out.
  const char* scene = "";
};

struct OrderCase {
  const char* name;
  std::vector<Request> requests;
  std::vector<std::string> loaded;        // after the requests and 6 more frames
  std::vector<bool> cancelled;            // per asynchronous request; all read done
};

// A FRAME between requests decides the outcome. DIRECT then ASYNC in one frame loads SceneTwo
// alone, because the pending direct load is replaced; with a FRAME between them SceneOne has
// already loaded, so both names appear. In the held case four frames bring the first operation to
// 0.9, where it waits until the later request cancels it.
const OrderCase ORDER_CASES[] = {
    {"SecondAsyncInTheSameFrameWins",
     {{Request::ASYNC, "SceneOne"}, {Request::ASYNC, "SceneTwo"}},
     {"SceneTwo"},
     {true, false}},
    {"AsyncAFrameLaterWins",
     {{Request::ASYNC, "SceneOne"}, {Request::FRAME}, {Request::ASYNC, "SceneTwo"}},
     {"SceneTwo"},
     {true, false}},
    {"AsyncHeldAtNineTenthsGivesWayToALaterOne",
     {{Request::HELD_ASYNC, "SceneOne"}, {Request::FRAME}, {Request::FRAME}, {Request::FRAME}, {Request::FRAME},
      {Request::ASYNC, "SceneTwo"}},
     {"SceneTwo"},
     {true, false}},
    {"DirectAfterAsyncWins",
     {{Request::ASYNC, "SceneOne"}, {Request::FRAME}, {Request::DIRECT, "SceneTwo"}},
     {"SceneTwo"},
     {true}},
    {"AsyncAfterDirectInTheSameFrameWins",
     {{Request::DIRECT, "SceneOne"}, {Request::ASYNC, "SceneTwo"}},
     {"SceneTwo"},
     {false}},
    {"DirectThenAsyncAFrameApartBothLoad",
     {{Request::DIRECT, "SceneOne"}, {Request::FRAME}, {Request::ASYNC, "SceneTwo"}},
     {"SceneOne", "SceneTwo"},
     {false}},
    {"ResetCancelsTheLoad",
     {{Request::ASYNC, "SceneOne"}, {Request::FRAME}, {Request::RESET}},
     {},
     {true}},
    {"ResetDropsADirectLoad",
     {{Request::DIRECT, "SceneOne"}, {Request::RESET}},
     {},
     {}},
};

class LoadOrder : public Scenes, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(LoadOrder, TheLatestRequestWins) {
  const OrderCase& c = GetParam();
  std::vector<std::shared_ptr<AsyncOperation>> ops;
  for (const Request& r : c.requests) {
    switch (r.kind) {
      case Request::ASYNC:
      case Request::HELD_ASYNC:
        ops.push_back(SceneManager::LoadSceneAsync(r.scene));
        // Dereferenced without a check: LoadSceneAsync() returns null for an unknown scene, so the
        // table must use registered names.
        ops.back()->allowSceneActivation = r.kind == Request::ASYNC;
        break;
      case Request::DIRECT: SceneManager::LoadScene(r.scene); break;
      case Request::FRAME: Step(); break;
      case Request::RESET: World::Reset(); break;
    }
  }
  // A load needs four frames at the default step, so six also give a request that should have been
  // dropped time to show up in gLoaded.
  Step(6);
  EXPECT_EQ(gLoaded, c.loaded);
  // Fatal on a mismatch, because the loop below indexes c.cancelled by operation.
  ASSERT_EQ(ops.size(), c.cancelled.size());
  for (size_t i = 0; i < ops.size(); ++i) {
    SCOPED_TRACE(i);
    // Cancelled operations read done as well, so code waiting on isDone() does not hang;
    // isCancelled() tells the two outcomes apart.
    EXPECT_TRUE(ops[i]->isDone());
    EXPECT_EQ(ops[i]->isCancelled(), c.cancelled[i]);
    if (!c.cancelled[i]) {
      EXPECT_FLOAT_EQ(ops[i]->progress(), 1);
    }
  }
  // The reset cases load nothing, and back() on an empty vector is undefined, hence the test for
  // empty.
  EXPECT_EQ(SceneManager::ActiveSceneName(), c.loaded.empty() ? "" : c.loaded.back());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadOrder, ::testing::ValuesIn(ORDER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scenes, AResetPutsTheAsyncStepBack) {
  SceneManager::SetAsyncProgressStep(0.5f);
  World::Reset();
  auto op = SceneManager::LoadSceneAsync("SceneOne");
  Step();
  // One frame at the default step gives 0.25; had the earlier setting survived the reset, it would
  // give 0.5.
  EXPECT_FLOAT_EQ(op->progress(), 0.25f);
}
}  // namespace
