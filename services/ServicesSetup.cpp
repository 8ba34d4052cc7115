#include "services/ServicesSetup.h"

#include "engine/core/World.h"
#include "sdk/MainThread.h"
#include "sdk/Services.h"

void InstallServices(const std::string& dataDir, bool logAnalytics) {
  sdk::Services::InstallLocal(dataDir, {.echoToStdout = logAnalytics});
  sdk::MainThread::BindToCurrentThread();
  // Service callbacks arrive at the start of each frame, before the
  // behaviours run.
  static const int pumpHook = engine::World::AddHook(engine::FrameStage::Input, [] { sdk::MainThread::Pump(); });
  (void)pumpHook;
}
