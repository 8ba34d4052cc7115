/*
 * Checks that installing the services sends analytics to a file in the data folder, echoes them to
 * stdout on request, and ties the MainThread queue to the world's frames. Queue and world are
 * shared by the whole process, so the fixture clears both before and after a test.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "sdk/MainThread.h"
#include "sdk/Services.h"
#include "services/LogEventFireBase.h"
#include "services/ServicesSetup.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

class ServicesSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdk::MainThread::Clear();
    engine::World::Reset();
  }
  void TearDown() override {
    RemoveServices();
    sdk::MainThread::Clear();
    engine::World::Reset();
  }
};

TEST_F(ServicesSetupTest, AnalyticsGoToTheDataFolderAndToStdoutOnlyWhenAsked) {
  for (bool logAnalytics : {true, false}) {
    SCOPED_TRACE(logAnalytics ? "--log-analytics" : "quiet");
    sdk::testing::TempDir dir;
    InstallServices(dir.Path().string(), logAnalytics);
    ::testing::internal::CaptureStdout();
    LogEventFireBase::LogEventLevelStart(3);
    const std::string out = ::testing::internal::GetCapturedStdout();

    const auto lines = sdk::testing::ReadLines(dir.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"level_start\""), std::string::npos);
    EXPECT_EQ(out.find("level_start") != std::string::npos, logAnalytics);
    // Takes the services down before the next pass installs them with another folder and the other
    // flag.
    RemoveServices();
  }
}

TEST_F(ServicesSetupTest, ServiceCallbacksArriveWithEachFrameOnce) {
  sdk::testing::TempDir dir;
  InstallServices(dir.Path().string(), false);
  InstallServices(dir.Path().string(), false);  // a second install adds no second delivery
  int ran = 0;
  // The nested post shows how often a frame delivers: if the two installs each emptied the queue,
  // the inner callback would already run in the first frame and ran would be 2 there.
  sdk::MainThread::Post([&] {
    ++ran;
    sdk::MainThread::Post([&] { ++ran; });
  });
  EXPECT_EQ(ran, 0);
  engine::World::Current().Frame(1 / 60.f);
  EXPECT_EQ(ran, 1) << "a callback posted while delivering waits for the next frame";
  engine::World::Current().Frame(1 / 60.f);
  EXPECT_EQ(ran, 2);
  EXPECT_TRUE(sdk::MainThread::IsMainThread());
}

}  // namespace
