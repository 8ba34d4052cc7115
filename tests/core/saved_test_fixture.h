/*
 * Replaces process-wide engine state, namely the clocks, the preference store and the time zone,
 * with versions a test controls, then resets the engine and clocks afterwards. Derived fixtures
 * move time through `device` and `tamper` and run frames with Step.
 */
#pragma once
// A fresh world, an empty in-memory store and fake clocks for each test.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameData.h"
#include "engine/clock/Clock.h"
#include "engine/clock/FakeClock.h"
#include "engine/clock/ScopedTimeZone.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SettingsStore.h"
#include "engine/testing/EngineReset.h"

class SavedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zone = std::make_unique<engine::ScopedTimeZone>("UTC0");
    engine::testing::ResetEngine();
    engine::Prefs::Install(engine::SettingsStore::OpenInMemory());
    device = std::make_shared<engine::FakeClock>(engine::DateTime(2024, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc));
    // Starts level with the device clock but is a separate object, so a test can move one without
    // the other.
    tamper = std::make_shared<engine::FakeClock>(engine::DateTime(2024, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc));
    engine::Clocks::SetDevice(device);
    engine::Clocks::SetTamperResistant(tamper);
    // A static flag, which would otherwise survive from the previous test.
    GameData::firstOpenWrittenThisRun = false;
  }
  void TearDown() override {
    engine::testing::ResetEngine();
    engine::Clocks::Reset();
    engine::Time::timeScale = 1;
    zone.reset();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::World::Current().Frame(1 / 60.f);
  }
  std::unique_ptr<engine::ScopedTimeZone> zone;
  std::shared_ptr<engine::FakeClock> device;
  std::shared_ptr<engine::FakeClock> tamper;
};
