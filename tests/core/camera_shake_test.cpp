#include <gtest/gtest.h>

#include "core/CameraFollow.h"
#include "tests/core/camera_test_world.h"

using namespace engine;

namespace {

struct Caller : Behaviour {};

// Frames from the shake's start until the camera is back at `start`, with the
// camera off its start on every frame before (and its depth kept throughout).
int FramesUntilBack(CameraTestWorld& w, Vec3 start, int limit = 1000) {
  Transform* t = w.follow->transform();
  int frames = 0;
  while (t->localPosition() != start && frames < limit) {
    EXPECT_FLOAT_EQ(t->localPosition().z, start.z);
    w.StepFrame();
    ++frames;
  }
  return frames;
}

}  // namespace

// One step per frame counts 0.02 toward the duration, so a shake lasts the same
// number of frames at any frame rate, and it ends exactly where it began.
TEST(CameraShakeTest, LastsDurationOverStepFramesAndReturnsExactly) {
  struct Case {
    float duration, frameTime;
    int frames;
  } cases[] = {
      {0.2f, 1.0f / 60, 10}, {0.2f, 1.0f / 30, 10}, {0.2f, 1.0f / 144, 10},
      {0.05f, 1.0f / 60, 3}, {1.0f, 1.0f / 60, 50}, {0.0f, 1.0f / 60, 0},
  };
  for (const Case& c : cases) {
    CameraTestWorld w(1280, 720, c.frameTime);
    w.MakeHero(0);
    w.MakeCamera(3);
    w.follow->stop = true;
    w.StepFrame();
    const Vec3 start = w.follow->transform()->localPosition();
    w.follow->StartShake(c.duration, 0.2f);
    EXPECT_EQ(FramesUntilBack(w, start), c.frames) << c.duration << " at " << c.frameTime;
    EXPECT_EQ(w.follow->transform()->localPosition(), start);
    w.StepFrames(3);
    EXPECT_EQ(w.follow->transform()->localPosition(), start) << "moved after the end";
  }
}

// The stone boss and the snow king run the routine themselves.
TEST(CameraShakeTest, ACallerRunsTheRoutine) {
  CameraTestWorld w;
  w.MakeHero(0);
  w.MakeCamera(5);
  w.follow->stop = true;
  w.StepFrame();
  const Vec3 start = w.follow->transform()->localPosition();
  auto* boss = GameObject::Create("boss")->AddComponent<Caller>();
  boss->StartRoutine(w.follow->Shake(0.2f, 0.2f));
  EXPECT_NE(w.follow->transform()->localPosition(), start);  // the first step is immediate
  EXPECT_EQ(FramesUntilBack(w, start), 10);
}

// A second shake before the first ends goes back to where the first began,
// not to the jittered spot it started from.
TEST(CameraShakeTest, AnOverlappingShakeReturnsToTheFirstStart) {
  CameraTestWorld w;
  w.MakeHero(0);
  w.MakeCamera(5);
  w.follow->stop = true;
  w.StepFrame();
  const Vec3 start = w.follow->transform()->localPosition();
  w.follow->StartShake(0.2f, 1.0f);
  w.StepFrames(4);
  ASSERT_NE(w.follow->transform()->localPosition(), start);
  w.follow->StartShake(0.2f, 1.0f);
  EXPECT_EQ(FramesUntilBack(w, start), 10);
  w.StepFrames(12);
  EXPECT_EQ(w.follow->transform()->localPosition(), start);
}

// The camera going away mid-shake ends the caller's routine quietly.
TEST(CameraShakeTest, TheCameraGoingAwayEndsTheRoutine) {
  CameraTestWorld w;
  w.MakeHero(0);
  w.MakeCamera(5);
  w.StepFrame();
  auto* boss = GameObject::Create("boss")->AddComponent<Caller>();
  RoutineHandle h = boss->StartRoutine(w.follow->Shake(1.0f, 0.2f));
  Destroy(w.follow->gameObject());
  w.StepFrames(3);
  EXPECT_FALSE(h.Running());
  EXPECT_EQ(CameraFollow::Instance, nullptr);
}
