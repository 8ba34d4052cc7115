#include "services/ServicesSetup.h"

#include <iostream>

#include "engine/core/World.h"
#include "sdk/MainThread.h"
#include "sdk/ServiceSwitches.h"

namespace {
int gPumpHook = -1;
}  // namespace

void InstallServices(const std::string& dataDir, bool logAnalytics, bool windowed) {
  // A tester's failure and delay switches come from the data folder.
  sdk::Services::InstallLocal(
      dataDir, sdk::ReadServiceSwitches(dataDir, {.echoToStdout = logAnalytics, .adsCloseThemselves = !windowed},
                                        std::cerr));
  sdk::MainThread::BindToCurrentThread();
  // Service callbacks arrive at the start of each frame, before the
  // behaviours run.
  if (gPumpHook < 0) {
    gPumpHook = engine::World::AddHook(engine::FrameStage::Input, engine::HookOrder::SERVICES,
                                       [] { sdk::MainThread::Pump(); });
  }
}

void RemoveServices() {
  if (gPumpHook >= 0) engine::World::RemoveHook(gPumpHook);
  gPumpHook = -1;
  sdk::Services::Reset();
}
