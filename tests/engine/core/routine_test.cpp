// Routines: every kind of wait at time scale 1 and 0, where in the frame they
// resume, waiting on other routines, stopping, copies and resume order.
#include <gtest/gtest.h>
#include <ostream>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/EngineReset.h"

using namespace engine;

namespace {
// Log shared by the routines and the Staged callbacks. Many of the routines are free functions
// with no access to the fixture, hence a global; SetUp empties it for each test.
std::vector<std::string> gCalls;

// Frames of 1/60 s, so 30 of them make the half second that several tests wait for.
void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) World::Current().Frame(1 / 60.f);
}

// Has no behaviour of its own; it is there because routines are started on, and owned by, a
// behaviour.
struct Host : Behaviour {};

class Routines : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::testing::ResetEngine();
    Log::ResetCounters();
    gCalls.clear();
    host = GameObject::Create("host")->AddComponent<Host>();
  }
  Host* host = nullptr;
};

// --- each wait at time scale 1 and 0 ----------------------------------------

struct Resumed {
  // -1 stands for not resumed yet, and the waiting loop in the test runs as long as it sees a
  // negative value.
  int frame = -1;
  bool inFixedStep = false;
};

using MakeWait = std::function<Routine(Resumed&)>;

// One kind of wait at one time scale, with the frame and the part of the frame it should resume
// in.
struct WaitCase {
  const char* name;
  // A factory rather than a routine, because the routine has to be tied to the Resumed record that
  // the test creates.
  MakeWait make;
  float timeScale;
  int frame;  // the frame in which it resumes; -1 for not within 120 frames
  bool inFixedStep;
};
// Failure messages name the case.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

// Keeps r by reference, so the record must still exist when the wait ends. The wait follows scaled
// time: 0.5 s takes 30 frames at scale 1 and 60 at scale 0.5, and makes no progress at scale 0.
Routine Seconds(Resumed& r, float s) {
  co_await WaitForSeconds{s};
  r = {Time::frameCount, Time::inFixedTimeStep};
}
// Counts unscaled time, so it takes 30 frames at scale 0 just as at scale 1.
Routine RealSeconds(Resumed& r, float s) {
  co_await WaitForSecondsRealtime{s};
  r = {Time::frameCount, Time::inFixedTimeStep};
}
Routine NextFrame(Resumed& r) {
  co_await WaitForNextFrame{};
  r = {Time::frameCount, Time::inFixedTimeStep};
}
// The one wait here that resumes inside a physics step, so it records true for inFixedTimeStep. At
// scale 0 no step falls due and it does not resume.
Routine PhysicsStep(Resumed& r) {
  co_await WaitForFixedUpdate{};
  r = {Time::frameCount, Time::inFixedTimeStep};
}
Routine EndOfFrame(Resumed& r) {
  co_await WaitForEndOfFrame{};
  r = {Time::frameCount, Time::inFixedTimeStep};
}
// Resumes in the frame whose count first satisfies the condition, frame 10, whatever the time
// scale. While, below, waits on the opposite condition and so ends in the same frame.
Routine Until(Resumed& r) {
  co_await WaitUntil{[] { return Time::frameCount >= 10; }};
  r = {Time::frameCount, Time::inFixedTimeStep};
}
Routine While(Resumed& r) {
  co_await WaitWhile{[] { return Time::frameCount < 10; }};
  r = {Time::frameCount, Time::inFixedTimeStep};
}

const WaitCase WAIT_CASES[] = {
    {"SecondsAtScale1", [](Resumed& r) { return Seconds(r, 0.5f); }, 1, 30, false},
    {"SecondsHoldAtScale0", [](Resumed& r) { return Seconds(r, 0.5f); }, 0, -1, false},
    {"SecondsAtHalfScale", [](Resumed& r) { return Seconds(r, 0.5f); }, 0.5f, 60, false},
    {"RealSecondsAtScale1", [](Resumed& r) { return RealSeconds(r, 0.5f); }, 1, 30, false},
    {"RealSecondsRunAtScale0", [](Resumed& r) { return RealSeconds(r, 0.5f); }, 0, 30, false},
    {"NextFrameAtScale1", NextFrame, 1, 1, false},
    {"NextFrameAtScale0", NextFrame, 0, 1, false},
    // 1/60 s frames: the first 0.02 s step falls due in the second frame.
    {"PhysicsStepAtScale1", PhysicsStep, 1, 2, true},
    {"NoPhysicsStepAtScale0", PhysicsStep, 0, -1, false},
    {"EndOfFrameAtScale1", EndOfFrame, 1, 1, false},
    {"EndOfFrameAtScale0", EndOfFrame, 0, 1, false},
    {"UntilAtScale1", Until, 1, 10, false},
    {"UntilAtScale0", Until, 0, 10, false},
    {"WhileAtScale1", While, 1, 10, false},
    {"WhileAtScale0", While, 0, 10, false},
};

class RoutineWait : public Routines, public ::testing::WithParamInterface<WaitCase> {};

// Steps until the record is filled or 120 frames have passed, so the two cases that expect -1 are
// those still waiting at the end.
TEST_P(RoutineWait, ResumesInTheExpectedFrame) {
  const WaitCase& c = GetParam();
  Time::timeScale = c.timeScale;
  Resumed r;
  RoutineHandle h = host->StartRoutine(c.make(r));
  EXPECT_TRUE(h.Running());
  for (int i = 0; i < 120 && r.frame < 0; ++i) Step();
  EXPECT_EQ(r.frame, c.frame);
  EXPECT_EQ(r.inFixedStep, c.inFixedStep);
  // The routine ends right after writing its record, so the handle is still running exactly when
  // no resumption was expected.
  EXPECT_EQ(h.Running(), c.frame < 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineWait, ::testing::ValuesIn(WAIT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// --- where in the frame -------------------------------------------------------

struct Staged : Behaviour {
  void FixedUpdate() override { gCalls.push_back("FixedUpdate"); }
  void Update() override { gCalls.push_back("Update"); }
  void LateUpdate() override { gCalls.push_back("LateUpdate"); }
  // The text is taken by value and so lives in the coroutine, where it stays readable after each
  // suspension.
  Routine Wait(std::string what) {
    for (;;) {
      if (what == "step") co_await WaitForFixedUpdate{};
      else if (what == "frame") co_await WaitForNextFrame{};
      else co_await WaitForEndOfFrame{};
      gCalls.push_back("routine:" + what);
    }
  }
};

// The routines are started in the reverse of the expected order, so the result can only come from
// their place in the frame and not from the order of starting. The first frame gets them going,
// and its entries are dropped.
TEST_F(Routines, EachWaitResumesAtItsPlaceInTheFrame) {
  auto* s = GameObject::Create("staged")->AddComponent<Staged>();
  s->StartRoutine(s->Wait("end"));
  s->StartRoutine(s->Wait("frame"));
  s->StartRoutine(s->Wait("step"));
  World::Current().Frame(0.02f);  // exactly one physics step
  gCalls.clear();
  World::Current().Frame(0.02f);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"FixedUpdate", "routine:step", "Update", "routine:frame",
                                              "LateUpdate", "routine:end"}));
}

TEST_F(Routines, PhysicsStepWaitResumesOncePerStep) {
  int steps = 0;
  // The captures belong to the lambda object and not to the coroutine, so counter must outlive the
  // routine. It is a named local for that reason, not a temporary.
  auto counter = [&]() -> Routine {
    for (;;) {
      co_await WaitForFixedUpdate{};
      ++steps;
    }
  };
  host->StartRoutine(counter());
  // 0.1 s divided by steps of 0.02 s.
  World::Current().Frame(0.1f);  // five steps in one frame
  EXPECT_EQ(steps, 5);
}

// --- waiting on other routines ------------------------------------------------

Routine Child(int frames) {
  gCalls.push_back("child begins");
  for (int i = 0; i < frames; ++i) co_await WaitForNextFrame{};
  gCalls.push_back("child ends");
}

Routine Parent() {
  gCalls.push_back("parent begins");
  co_await Child(3);
  gCalls.push_back("parent resumes");
}

// StartRoutine runs the routine up to its first wait, so both "begins" entries are there before a
// single frame. The child waits three frames: after two nothing has been added, and after five
// both have ended.
TEST_F(Routines, AwaitingARoutineRunsItAndWaitsForItsEnd) {
  host->StartRoutine(Parent());
  EXPECT_EQ(gCalls, (std::vector<std::string>{"parent begins", "child begins"}));
  Step(2);
  EXPECT_EQ(gCalls.size(), 2u);
  Step(3);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent resumes"}));
}

TEST_F(Routines, AwaitingAHandleWaitsForItsEndOrItsStop) {
  for (bool stopIt : {false, true}) {
    SCOPED_TRACE(stopIt ? "stopped" : "finished");
    gCalls.clear();
    RoutineHandle other = host->StartRoutine(Child(100));
    // The handle is a parameter and is therefore copied into the coroutine, which stays valid
    // after this lambda goes out of scope.
    auto waiter = [](RoutineHandle h) -> Routine {
      co_await h;
      gCalls.push_back("waiter resumes");
    };
    host->StartRoutine(waiter(other));
    Step(3);
    EXPECT_EQ(gCalls.back(), "child begins");
    if (stopIt) host->StopRoutine(other);
    // Once stopped, the child has no end to reach, so two frames are enough for the waiter.
    // Otherwise 3 + 100 frames cover the child's 100.
    Step(stopIt ? 2 : 100);
    EXPECT_EQ(gCalls.back(), "waiter resumes");
  }
}

// Child(0) contains no suspension, so the whole chain completes inside StartRoutine and the log is
// checked without a Step.
TEST_F(Routines, AwaitingAFinishedRoutineGoesOnAtOnce) {
  auto parent = []() -> Routine {
    co_await Child(0);
    gCalls.push_back("parent goes on");
  };
  host->StartRoutine(parent());
  EXPECT_EQ(gCalls, (std::vector<std::string>{"child begins", "child ends", "parent goes on"}));
}

// --- stopping, copies and order ---------------------------------------------------

Routine Count(int& n) {
  for (;;) {
    co_await WaitForNextFrame{};
    ++n;
  }
}

// Three routines from the same function keep separate state. The second is stopped after three
// frames and stays at 3, while the others reach 6. Stopping takes effect at once, as the handle
// shows before the next frame.
TEST_F(Routines, CopiesRunSideBySideAndStopOneByOne) {
  int a = 0, b = 0, c = 0;
  RoutineHandle ha = host->StartRoutine(Count(a));
  RoutineHandle hb = host->StartRoutine(Count(b));
  host->StartRoutine(Count(c));
  Step(3);
  host->StopRoutine(hb);
  EXPECT_FALSE(hb.Running());
  EXPECT_TRUE(ha.Running());
  Step(3);
  EXPECT_EQ(a, 6);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(c, 6);
  host->StopRoutine(hb);  // stopping twice is harmless
  // A handle that was not given out by StartRoutine is accepted as well.
  host->StopRoutine(RoutineHandle{});
}

// Two routines add to mine for two frames, which makes 4 before the stop. The single one of the
// other host runs all four frames and also gives 4, and it is the one left alive.
TEST_F(Routines, StopAllTouchesOnlyTheOwnersRoutines) {
  auto* other = GameObject::Create("other")->AddComponent<Host>();
  int mine = 0, theirs = 0;
  host->StartRoutine(Count(mine));
  host->StartRoutine(Count(mine));
  other->StartRoutine(Count(theirs));
  Step(2);
  host->StopAllRoutines();
  Step(2);
  EXPECT_EQ(mine, 4);
  EXPECT_EQ(theirs, 4);
  EXPECT_EQ(World::Current().LiveRoutineCount(), 1u);
}

TEST_F(Routines, RoutineCanStopItself) {
  int after = 0;
  auto self = [&]() -> Routine {
    co_await WaitForNextFrame{};
    // Called from within a routine that it stops. The code goes on to its next wait and is not
    // resumed from there, so after stays 0.
    host->StopAllRoutines();
    co_await WaitForNextFrame{};
    ++after;
  };
  host->StartRoutine(self());
  Step(5);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(World::Current().LiveRoutineCount(), 0u);
}

// Three frames of 1/60 s make the 3 / 60 s of the timed kinds, so the four kinds can be mixed
// without changing the frame they end in.
Routine Tagged(std::string id, int kind) {
  // Different waits that all fall due in frame 3.
  if (kind == 0) co_await WaitForSecondsRealtime{3 / 60.f};
  if (kind == 1) co_await WaitUntil{[] { return Time::frameCount >= 3; }};
  if (kind == 2)
    for (int i = 0; i < 3; ++i) co_await WaitForNextFrame{};
  if (kind == 3) co_await WaitForSeconds{3 / 60.f};
  gCalls.push_back(id);
}

// Each pass shifts which kind of wait is started first: with first = 1, the routines a to d have
// kinds 1, 2, 3 and 0. The order must stay a, b, c, d every time, so it depends on the start and
// not on the kind.
TEST_F(Routines, DueInOneFrameResumeInStartOrder) {
  for (int first = 0; first < 4; ++first) {
    SCOPED_TRACE(first);
    gCalls.clear();
    // One of the waits compares Time::frameCount with 3, so each pass needs the count to begin
    // again. The host went with the old world and is created anew.
    World::Reset();
    host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
      std::string id(1, char('a' + i));
      host->StartRoutine(Tagged(id, (first + i) % 4));
      order.push_back(id);
    }
    Step(2);
    EXPECT_TRUE(gCalls.empty());
    Step();
    EXPECT_EQ(gCalls, order);
  }
}

// 0.5 s is 30 frames: nothing after 29, one call in the 30th, and no repeat during the 60 that
// follow.
TEST_F(Routines, InvokeCallsOnceAfterTheDelay) {
  int calls = 0;
  host->Invoke([&] { ++calls; }, 0.5f);
  Step(29);
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  Step(60);
  EXPECT_EQ(calls, 1);
}

// --- faults inside routines --------------------------------------------------------

TEST_F(Routines, AThrowingRoutineIsReportedAndTheOthersGoOn) {
  // Counts alongside the failing routine. The failure comes in the first frame, so a final 3 means
  // that neither that frame nor the later ones were cut short.
  int n = 0;
  auto bad = []() -> Routine {
    co_await WaitForNextFrame{};
    throw std::runtime_error("boom");
  };
  RoutineHandle h = host->StartRoutine(bad());
  host->StartRoutine(Count(n));
  EXPECT_NO_THROW(Step(3));
  EXPECT_FALSE(h.Running());
  EXPECT_EQ(n, 3);
  EXPECT_NE(Log::LastError().find("boom"), std::string::npos);
}

// The exception comes from the condition, which the engine calls, not from the routine's own body.
// The routine is ended instead of resumed, so "resumed" is not logged, while the other one counts
// all 4 frames.
TEST_F(Routines, AThrowingConditionIsReportedAndEndsTheWait) {
  int n = 0;
  auto bad = []() -> Routine {
    co_await WaitUntil{[] {
      if (Time::frameCount >= 2) throw std::runtime_error("bad condition");
      return false;
    }};
    gCalls.push_back("resumed");
  };
  RoutineHandle h = host->StartRoutine(bad());
  host->StartRoutine(Count(n));
  EXPECT_NO_THROW(Step(4));
  EXPECT_FALSE(h.Running());
  EXPECT_TRUE(gCalls.empty());
  EXPECT_EQ(n, 4);
  EXPECT_NE(Log::LastError().find("bad condition"), std::string::npos);
}

}  // namespace
