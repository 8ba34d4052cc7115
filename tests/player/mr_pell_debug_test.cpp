// The debug-log switch: once it has started, the debug lines written all over
// the game produce no output.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"
#include "player/MrPellDebug.h"

using namespace engine;

TEST(MrPellDebug, QuietsTheDebugLogFromItsStart) {
  engine::testing::TestWorld w;
  Log::SetEnabled(true);
  GameObject::Create("MrPellDebug")->AddComponent<MrPellDebug>();

  ::testing::internal::CaptureStderr();
  Log::Info("before start");  // still written: the switch acts at its start
  w.StepFrame();
  for (const char* line : {"Die1", "not jump3", "eat mush1.000000"}) Log::Info(line);
  Log::Warning("a warning");
  MrPellDebug::Log("nothing");
  MrPellDebug::LogError("nothing either");
  const std::string out = ::testing::internal::GetCapturedStderr();
  Log::SetEnabled(true);

  EXPECT_EQ(out, "before start\n");
}
