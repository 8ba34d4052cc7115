// A full second of level 1 in play, headless: the hero running right with the
// touch controls' right button held, 60 frames. Target: under 2 ms in total.
#include <benchmark/benchmark.h>

#include <memory>

#include "art/GameContent.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "player/TamsoControls.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

namespace {

void BM_HeroRunsOneSecondOfLevel1(benchmark::State& state) {
  auto world = std::make_unique<engine::testing::TestWorld>();
  RegisterGameContent({.pixels = false, .samples = false});
  for (auto _ : state) {
    state.PauseTiming();
    GameData::playerHasMush = GameData::playerCanShoot = GameData::playerHasSheild = false;
    GameData::hasUseRevival = GameData::isCheckPoint = GameData::inSecretMap = false;
    GameData::level = 1;
    Time::timeScale = 1;
    SceneManager::LoadScene("MainPlay");
    world->StepSeconds(3);  // the banner holds the level for a second, then slides away
    TamsoPlayerController* hero = TamsoPlayerController::Instance;
    TamsoControls* controls = TamsoControls::Instance;
    if (!hero || !controls) {
      state.SkipWithError("level 1 has no hero or no controls");
      break;
    }
    const float x0 = hero->transform()->position().x;
    controls->Press(TamsoControls::Button::Right);
    state.ResumeTiming();

    world->StepFrames(60);

    state.PauseTiming();
    if (!TamsoPlayerController::Instance || TamsoPlayerController::Instance->transform()->position().x < x0 + 2)
      state.SkipWithError("the hero did not run");
    else
      TamsoControls::Instance->Release(TamsoControls::Button::Right);
    state.ResumeTiming();
  }
  world.reset();
}
BENCHMARK(BM_HeroRunsOneSecondOfLevel1)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
