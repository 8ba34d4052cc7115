// Frame timing: scaled and unscaled time, the physics step cadence and the cap
// on a long frame.
#include <gtest/gtest.h>
#include <ostream>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/EngineReset.h"

using namespace engine;

namespace {
// Samples Time from inside the physics step, where deltaTime must read the fixed step length and
// not the frame's. flagged starts true and stays false after a single step without the flag, so it
// means something only once steps is above zero.
struct StepCounter : Behaviour {
  int steps = 0;
  float stepDelta = -1;
  bool flagged = true;
  void FixedUpdate() override {
    ++steps;
    stepDelta = Time::deltaTime;
    flagged = flagged && Time::inFixedTimeStep;
  }
};

class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::testing::ResetEngine(); }
};

struct ScaleCase {
  float dt, scale, deltaTime;
};

TEST_F(TimeTest, DeltaTimeIsUnscaledTimesScale) {
  // The last row separates the two clocks: a frame of 1.0 adds 1/3 to scaled time, while the
  // unscaled values keep the full 1.0.
  const ScaleCase cases[] = {
      {1 / 60.f, 1, 1 / 60.f}, {1 / 60.f, 0, 0}, {1 / 60.f, 0.5f, 1 / 120.f}, {0.1f, 2, 0.2f},
      {1.0f, 1, 1 / 3.f},  // a long frame is capped
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dt " << c.dt << " scale " << c.scale);
    // The totals below assume a clock at zero. The scale has to be set after this call, because a
    // reset puts it back to 1.
    World::Reset();
    Time::timeScale = c.scale;
    World::Current().Frame(c.dt);
    // A second equal frame makes the totals differ from the per-frame values, so a clock that
    // merely stored the last delta would fail.
    World::Current().Frame(c.dt);
    EXPECT_FLOAT_EQ(Time::deltaTime, c.deltaTime);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, c.dt);
    EXPECT_FLOAT_EQ(Time::time, 2 * c.deltaTime);
    EXPECT_FLOAT_EQ(Time::unscaledTime, 2 * c.dt);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup, 2 * c.dt);
    EXPECT_EQ(Time::frameCount, 2);
  }
}

struct CadenceCase {
  const char* name;
  float dt;
  int frames;
  float scale;
  int steps;
};
// Failure messages name the case.
void PrintTo(const CadenceCase& c, std::ostream* os) { *os << c.name; }

// Expected steps are the scaled, capped time divided by the 0.02 step: 60 frames of 1/60 make 1 s
// and 50 steps, and half scale makes 25. The long frame is capped at 1/3 s, which holds 16 whole
// steps (16.67).
const CadenceCase CADENCE_CASES[] = {
    {"SixtyFramesOfASixtiethGiveFifty", 1 / 60.f, 60, 1, 50},
    {"OneStepPerFrameAtTheStepLength", 0.02f, 10, 1, 10},
    {"ThirtyFramesOfAThirtieth", 1 / 30.f, 30, 1, 50},
    {"HundredTwentyFramesOfAHundredTwentieth", 1 / 120.f, 120, 1, 50},
    {"HalfScaleHalvesTheSteps", 1 / 60.f, 60, 0.5f, 25},
    {"NoStepAtScaleZero", 1 / 60.f, 60, 0, 0},
    {"ALongFrameIsCappedAtAThird", 1.0f, 1, 1, 16},
};

class Cadence : public TimeTest, public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(Cadence, PhysicsStepsPerRun) {
  const CadenceCase& c = GetParam();
  Time::timeScale = c.scale;
  auto* counter = GameObject::Create("counter")->AddComponent<StepCounter>();
  for (int i = 0; i < c.frames; ++i) World::Current().Frame(c.dt);
  EXPECT_EQ(counter->steps, c.steps);
  if (c.steps > 0) {
    EXPECT_FLOAT_EQ(counter->stepDelta, Time::fixedDeltaTime);
    EXPECT_TRUE(counter->flagged);
  }
  // The flag must be down again once the frame is over, even in the case that runs no step.
  EXPECT_FALSE(Time::inFixedTimeStep);
}

INSTANTIATE_TEST_SUITE_P(Cases, Cadence, ::testing::ValuesIn(CADENCE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeTest, ScaleZeroThenBackResumesTheCadence) {
  auto* counter = GameObject::Create("counter")->AddComponent<StepCounter>();
  for (int i = 0; i < 30; ++i) World::Current().Frame(1 / 60.f);
  int before = counter->steps;
  Time::timeScale = 0;
  for (int i = 0; i < 30; ++i) World::Current().Frame(1 / 60.f);
  // Compared with the count before the pause: frames at scale 0 add no steps.
  EXPECT_EQ(counter->steps, before);
  Time::timeScale = 1;
  for (int i = 0; i < 30; ++i) World::Current().Frame(1 / 60.f);
  // The 60 unpaused frames add up to 1 s, so the total matches an unbroken run. Time left over
  // from a partial step must survive the pause.
  EXPECT_EQ(counter->steps, 50);
}

TEST_F(TimeTest, ResetStartsTheClockAgain) {
  Time::timeScale = 0.5f;
  Time::maximumDeltaTime = 0.1f;
  // One frame moves frameCount and time off zero, so the checks after the reset have something to
  // detect.
  World::Current().Frame(0.05f);
  World::Reset();
  EXPECT_EQ(Time::frameCount, 0);
  EXPECT_EQ(Time::time, 0);
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_FLOAT_EQ(Time::maximumDeltaTime, 1 / 3.f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
}

// A long session: the clocks do not drift from the sum of the frame steps,
// and a one-second wait still takes sixty frames.
struct SecondWaiter : Behaviour {
  // -1 means the wait has not ended; no frame count can equal it.
  int resumedAtFrame = -1;
  Routine Wait() {
    co_await WaitForSeconds{1};
    resumedAtFrame = Time::frameCount;
  }
};

TEST_F(TimeTest, ALongSessionKeepsExactTime) {
  // The whole run covers about 5000 s, far below this step length.
  Time::fixedDeltaTime = 1e6f;  // no physics steps: only the clocks matter here
  const float dt = 1 / 60.f;
  const int frames = 300000;  // 83 minutes of play
  for (int i = 0; i < frames; ++i) World::Current().Frame(dt);
  // Built from the float value of dt, not from an exact 1/60. The rounding in dt alone adds up to
  // about 0.00026 s over the run, which would exceed the 1e-6 tolerance.
  const double expected = double(dt) * frames;
  EXPECT_NEAR(Time::timeAsDouble, expected, 1e-6);
  EXPECT_NEAR(Time::unscaledTimeAsDouble, expected, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartupAsDouble, expected, 1e-6);
  // Near 5000 neighbouring floats lie about 0.0005 apart, so the float clocks get a wider
  // tolerance than the double ones.
  EXPECT_NEAR(Time::time, expected, 1e-3);
  EXPECT_NEAR(Time::unscaledTime, expected, 1e-3);
  EXPECT_NEAR(Time::realtimeSinceStartup, expected, 1e-3);
  auto* w = GameObject::Create("waiter")->AddComponent<SecondWaiter>();
  w->StartRoutine(w->Wait());
  const int start = Time::frameCount;
  // Ten frames more than needed, so a late resume shows up as a number above 60 instead of as a
  // missing one.
  for (int i = 0; i < 70; ++i) World::Current().Frame(dt);
  EXPECT_EQ(w->resumedAtFrame - start, 60);
}

}  // namespace
