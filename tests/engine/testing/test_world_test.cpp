// The test world steps the play path: the services' answers arrive inside
// the frame, where play delivers them, not before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "sdk/MainThread.h"

using namespace engine;

namespace {
TEST(TestWorldFrame, ServiceAnswersArriveFirstInTheInputStage) {
  engine::testing::TestWorld w;
  std::vector<std::string> calls;
  int before = World::AddHook(FrameStage::Input, HookOrder::SERVICES - 1, [&] { calls.push_back("before"); });
  int after = World::AddHook(FrameStage::Input, HookOrder::SERVICES + 1, [&] { calls.push_back("after"); });
  sdk::MainThread::Post([&] { calls.push_back("answer in frame " + std::to_string(Time::frameCount)); });
  w.StepFrame();
  World::RemoveHook(before);
  World::RemoveHook(after);
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "answer in frame 1", "after"}));
}
}  // namespace
