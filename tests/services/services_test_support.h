/*
 * Provides the fixture shared by the service tests: it replaces every outside service with a fake,
 * makes the test's thread the main thread and puts static state back to known values. SetUp can
 * run several times within one test, which the table tests use to start each row afresh. TearDown
 * takes it all out again, so later tests in the same program do not inherit it.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "sdk/FakeAnalytics.h"
#include "sdk/FakeAppFramework.h"
#include "sdk/FakeLocalNotifications.h"
#include "sdk/FakePush.h"
#include "sdk/FakeRemoteSettings.h"
#include "sdk/FakeSocial.h"
#include "sdk/MainThread.h"
#include "sdk/Services.h"
#include "services/LogEventFireBase.h"
#include "services/RemoteConfigManager.h"
#include "services/SDKInitializer.h"
#include "engine/testing/EngineReset.h"

namespace services_testing {

// Fresh fakes, store, clocks, world and run state for every test.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::testing::ResetEngine();
    sdk::MainThread::BindToCurrentThread();
    // The test and the code under test share these fakes, so what a test sets here is what the
    // services see.
    fakes = sdk::Services::InstallFakes();
    RemoteConfigManager::OnRemoteConfigReadyListener.Clear();
    SDKInitializer::ResetRunState();
    LogEventFireBase::SetReachabilityProbe([] { return true; });
    // GameData's fields are static and outlive a test, so they are set by hand.
    GameData::firstOpenWrittenThisRun = false;
    GameData::isNoel = false;
    GameData::eventXMas = "";
    GameData::level = 0;
    GameData::totalTime = 360;
    GameData::itemBombUse = 0;
    GameData::itemMushUse = 0;
  }

  void TearDown() override {
    engine::testing::ResetEngine();
    RemoteConfigManager::OnRemoteConfigReadyListener.Clear();
    SDKInitializer::ResetRunState();
    LogEventFireBase::SetReachabilityProbe({});
    // Drops callbacks still in the queue before the services they may refer to are reset.
    sdk::MainThread::Clear();
    sdk::Services::Reset();
    engine::Clocks::Reset();
    engine::Prefs::Install(nullptr);
    // A test that pauses the game may end with the scale at 0, which would freeze time for the
    // next one.
    engine::Time::timeScale = 1;
  }

  // A few pumps, for callbacks that post further callbacks.
  static void PumpAll(int times = 4) {
    // A callback posted during a pump waits for the next one, so a chain of four needs all four
    // pumps. Pass a larger count for longer chains.
    for (int i = 0; i < times; ++i) sdk::MainThread::Pump();
  }

  sdk::FakeServices fakes;
};

}  // namespace services_testing
