// The front end's two hot spots: opening the level map (target: under 20 ms
// from the load call to its first started frame) and one frame of the
// level's HUD in play (target: under 0.1 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "art/GameContent.h"
#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "frontend/MapScroll.h"
#include "frontend/UIGameController.h"
#include "level/LevelBuilder.h"

using namespace engine;

namespace {

constexpr const char* EMPTY_SCENE = "BenchEmpty";

void RegisterEmptyScene() {
  static const bool registered = [] {
    SceneManager::Register(EMPTY_SCENE, [] {});
    return true;
  }();
  (void)registered;
}

// From the load call to the map's first frame with every Start run: the
// pages, the 110 level buttons, the mission table read from its file.
void BM_OpenMapScene(benchmark::State& state) {
  engine::testing::TestWorld world;
  RegisterGameContent({.pixels = false, .samples = false});
  RegisterEmptyScene();
  GameData::mapScrollIndex = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SceneManager::LoadScene(EMPTY_SCENE);
    world.StepFrame();
    state.ResumeTiming();
    SceneManager::LoadScene("mapMenu");
    world.StepFrame();  // built at the end of this frame
    world.StepFrame();  // the start pass
  }
  if (!FindObjectOfType<MapScroll>()) state.SkipWithError("the map did not open");
  if (GameData::totalLevelMission == 0) state.SkipWithError("the mission table was not read");
  RegisterGameContent({});
}
BENCHMARK(BM_OpenMapScene)->Unit(benchmark::kMillisecond);

// Level 1 past its banner with everything but the HUD switched off: the
// controller's object (with the HUD on it, the level's clock off), the HUD
// and dialog canvases and the touch controls. Each frame the HUD redraws its
// shot-cost overlay, the star row, the progress bar and the coins-lost and
// shield looks.
void BM_HudFrame(benchmark::State& state) {
  engine::testing::TestWorld world;
  RegisterGameContent({.pixels = false, .samples = false});
  LevelBuilder::RegisterProvider();
  GameData::level = 1;
  GameData::buyShield = true;  // the shield button pulses too
  SceneManager::LoadScene("MainPlay");
  world.StepSeconds(3);  // past the banner
  UIGameController* hud = UIGameController::instance;
  if (!hud) {
    state.SkipWithError("the level did not open");
    return;
  }
  std::vector<GameObject*> off;
  for (const auto& o : World::Current().Objects()) {
    GameObject* g = o.get();
    if (!g || g->transform()->parent() || !g->activeSelf()) continue;
    if (g == hud->gameObject() || g->GetComponent<Canvas>()) continue;
    off.push_back(g);
  }
  for (GameObject* g : off) g->SetActive(false);
  for (Behaviour* b : hud->gameObject()->GetComponents<Behaviour>())
    if (b != hud) b->SetEnabled(false);
  world.StepFrame();
  int live = 0;
  for (const auto& o : World::Current().Objects()) live += o && o->activeInHierarchy();
  state.counters["objects"] = live;
  for (auto _ : state) World::Current().Frame(1 / 60.f);
  hud->AnimCoinsLose();  // still answering
  world.StepFrame();
  if (!hud->objCoinsLose.get() || !hud->objCoinsLose.get()->IsInState("Lose"))
    state.SkipWithError("the HUD stopped running");
  GameData::buyShield = false;
  RegisterGameContent({});
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
