/*
 * Checks how InstallServices connects the local play services to a running world: analytics end up
 * in a file in the data folder, and queued main-thread callbacks are delivered by the world's
 * frames, so these tests step frames where others pump by hand. RemoveServices undoes the
 * installation; tests may call it themselves before TearDown does, so a repeated call has to be
 * harmless.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SettingsStore.h"
#include "sdk/MainThread.h"
#include "sdk/Services.h"
#include "services/LogEventFireBase.h"
#include "services/RemoteConfigManager.h"
#include "services/SDKInitializer.h"
#include "services/ServicesSetup.h"
#include "tests/sdk/sdk_test_support.h"
#include "engine/testing/EngineReset.h"

namespace {

class ServicesSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdk::MainThread::Clear();
    engine::testing::ResetEngine();
  }
  void TearDown() override {
    // The services go first, so the queue and the engine are cleared after the services that use
    // them have been removed.
    RemoveServices();
    sdk::MainThread::Clear();
    engine::testing::ResetEngine();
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
    // Stops the test here if the count is wrong, because the next check reads lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"level_start\""), std::string::npos);
    EXPECT_EQ(out.find("level_start") != std::string::npos, logAnalytics);
    // Runs before dir goes out of scope, so the services are gone before their folder is.
    RemoveServices();
  }
}

TEST_F(ServicesSetupTest, ServiceCallbacksArriveWithEachFrameOnce) {
  sdk::testing::TempDir dir;
  InstallServices(dir.Path().string(), false);
  InstallServices(dir.Path().string(), false);  // a second install adds no second delivery
  int ran = 0;
  // Trace: 0 before any frame, 1 after the first, 2 after the second. If the second install had
  // added another delivery, the inner callback would already run in the first frame and ran would
  // be 2 there.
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

// With the play services a run starts its outside services at the same
// frame every time: the frame loop does not race the dependency check.
TEST_F(ServicesSetupTest, TheLocalServicesStartAtAFixedFrame) {
  // Several runs, because a race between the worker and the frame loop might not show in a single
  // one.
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    sdk::testing::TempDir dir;
    // Each run gets an empty store, so nothing saved by the run before can alter the startup path.
    engine::Prefs::Install(engine::SettingsStore::OpenInMemory());
    InstallServices(dir.Path().string(), false);
    SDKInitializer::ResetRunState();
    RemoteConfigManager::OnRemoteConfigReadyListener.Clear();
    int ready = 0;
    RemoteConfigManager::OnRemoteConfigReadyListener.Subscribe([&] { ++ready; });
    engine::Ref<SDKInitializer> init(engine::GameObject::Create("SDKInitializer")->AddComponent<SDKInitializer>());

    engine::World::Current().Frame(1 / 60.f);  // the worker answers
    EXPECT_FALSE(init->isFirebaseInitialized);
    engine::World::Current().Frame(1 / 60.f);  // the continuation runs
    EXPECT_TRUE(init->isFirebaseInitialized);
    // The fetch was started in the second frame, but its answer must not arrive before the third.
    EXPECT_EQ(sdk::Services::RemoteSettings().LastFetchStatus(), sdk::FetchStatus::Pending);
    engine::World::Current().Frame(1 / 60.f);  // the fetch answers
    EXPECT_EQ(ready, 1);

    // The listener holds a reference to ready, which ends with this pass, so it has to be removed
    // first.
    RemoteConfigManager::OnRemoteConfigReadyListener.Clear();
    RemoveServices();
    sdk::MainThread::Clear();
    engine::World::Reset();
  }
  SDKInitializer::ResetRunState();
  engine::Prefs::Install(engine::SettingsStore::OpenInMemory());
}

}  // namespace
