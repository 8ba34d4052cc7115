// A full second of play, headless: the hero running right along a 150-unit
// ground with the touch controls, 60 frames. Target: under 2 ms in total.
#include <benchmark/benchmark.h>

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/TestWorld.h"
#include "player/TamsoControls.h"
#include "player/TamsoPlayerController.h"
#include "player/templates.h"

using namespace engine;

namespace {

void BM_HeroRunsOneSecond(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::testing::TestWorld>();
    GameData::playerHasMush = GameData::playerCanShoot = GameData::playerHasSheild = false;
    GameObject* ground = GameObject::Create("Ground");
    ground->layer = 10;
    ground->AddComponent<EdgeCollider>(std::vector<Vec2>{{-5, -3}, {145, -3}});
    GameObject* hero = Instantiate(Resources::LoadTemplate(HERO_TEMPLATE), Vec3{0, -2.65f, 0});
    auto* controls = Instantiate(Resources::LoadTemplate(CONTROLS_TEMPLATE))->GetComponent<TamsoControls>();
    world->StepFrame();
    controls->Press(TamsoControls::Button::Right);
    state.ResumeTiming();

    world->StepFrames(60);

    state.PauseTiming();
    if (hero->transform()->position().x < 2) state.SkipWithError("the hero did not run");
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HeroRunsOneSecond)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
