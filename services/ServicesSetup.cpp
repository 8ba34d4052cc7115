#include "services/ServicesSetup.h"

#include "engine/core/World.h"
#include "sdk/MainThread.h"
#include "sdk/Services.h"

namespace {
int gPumpHook = -1;
}  // namespace

void InstallServices(const std::string& dataDir, bool logAnalytics, bool windowed) {
  sdk::Services::InstallLocal(dataDir, {.echoToStdout = logAnalytics, .adsCloseThemselves = !windowed});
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
