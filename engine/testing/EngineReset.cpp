/*
 * Returns the engine's process-wide state to a known start by calling each subsystem's own reset
 * in turn. TestWorld runs it before its own installs and again when destroyed, so global state
 * added elsewhere needs its line here too.
 */
#include "engine/testing/EngineReset.h"

#include "engine/app/Application.h"
#include "engine/clock/Clock.h"
#include "engine/content/TiledMap.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "sdk/MainThread.h"
#include "sdk/Services.h"

namespace engine::testing {

void ResetEngine() {
  Tween::KillAll();
  World::Reset();
  Application::ResetState();
  Screen::Reset();
  Random::Seed(12345);
  Physics::gravity = {0, -9.81f};
  Physics::ResetLayerCollisions();
  Log::SetEnabled(true);
  Log::ResetCounters();
  TiledMap::ClearCache();
  Resources::RestoreBaseline();
  Resources::SetAssetsDir({});
  SceneManager::RestoreBaseline();
  // Null makes Prefs install an empty in-memory store, so reads still get an answer.
  Prefs::Install(nullptr);
  Clocks::Reset();
  sdk::MainThread::Clear();
  sdk::Services::Reset();
}

}  // namespace engine::testing
