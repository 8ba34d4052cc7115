/*
 * Exercises both forms of Helper::StartAction, which run a callback from a routine, either after a
 * delay in seconds or once a condition holds. The tests start the routine on a host behaviour and
 * then drive the current World by hand in frames of 1/60 s, so waits are counted in frames. The
 * fixture resets the engine before and after each test.
 */
#include <gtest/gtest.h>

#include "core/Helper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/EngineReset.h"

namespace {

// Adds nothing of its own; it only gives the routines a behaviour to run on.
struct Host : engine::Behaviour {};

class DelayedAction : public ::testing::Test {
 protected:
  void SetUp() override { engine::testing::ResetEngine(); }
  void TearDown() override {
    // The time scale is static, so a test that ends while paused would otherwise hand a frozen
    // clock to the next one.
    engine::Time::timeScale = 1;
    engine::testing::ResetEngine();
  }
  // Steps whole frames of 1/60 s and returns how many ran before done() held.
  static int StepUntil(const bool& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done) return i;
      engine::World::Current().Frame(1 / 60.f);
    }
    // The last frame may have set the flag after the final check in the loop, so it is tested once
    // more. A result of -1 means it never held, which also fails a caller's lower bound.
    return done ? limit : -1;
  }
};

}  // namespace

TEST_F(DelayedAction, WaitsInScaledTimeOnly) {
  auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
  bool done = false;
  engine::Time::timeScale = 0;
  host->StartRoutine(Helper::StartAction([&] { done = true; }, 3.0f));
  for (int i = 0; i < 600; ++i) engine::World::Current().Frame(1 / 60.f);  // 10 s paused
  EXPECT_FALSE(done);

  engine::Time::timeScale = 1;
  // 3 s is 180 frames of 1/60 s; allow the frame in which the wait began.
  int frames = StepUntil(done, 400);
  EXPECT_GE(frames, 179);
  EXPECT_LE(frames, 182);
}

TEST_F(DelayedAction, DoesNotRunWhenItsHostGoesFirst) {
  struct Case {
    const char* what;
    void (*end)(engine::GameObject*);
  } cases[] = {
      {"destroyed", [](engine::GameObject* g) { engine::Destroy(g); }},
      {"deactivated", [](engine::GameObject* g) { g->SetActive(false); }},
  };
  for (const auto& c : cases) {
    auto* g = engine::GameObject::Create("host");
    bool done = false;
    g->AddComponent<Host>()->StartRoutine(Helper::StartAction([&] { done = true; }, 0.5f));
    // One frame lets the wait begin before the host goes. The delay is 30 frames long, so the 120
    // frames afterwards leave ample time for a wrongly surviving action to run.
    engine::World::Current().Frame(1 / 60.f);
    c.end(g);
    for (int i = 0; i < 120; ++i) engine::World::Current().Frame(1 / 60.f);
    EXPECT_FALSE(done) << c.what;
  }
}

TEST_F(DelayedAction, TheConditionFormRunsOnceTheConditionHolds) {
  auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
  int calls = 0;
  bool open = false;
  host->StartRoutine(Helper::StartAction([&] { ++calls; }, [&] { return open; }));
  for (int i = 0; i < 10; ++i) engine::World::Current().Frame(1 / 60.f);
  EXPECT_EQ(calls, 0);
  open = true;
  // The condition stays true for all ten frames, so a count of 1 shows that the routine ends after
  // its call instead of firing each frame.
  for (int i = 0; i < 10; ++i) engine::World::Current().Frame(1 / 60.f);
  EXPECT_EQ(calls, 1);
}
