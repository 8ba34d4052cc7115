// A windowed boot up to its first drawn frame: the generated art and sound
// registered with pixels and samples on, the audio device opened (SDL's dummy
// driver), the boot scene built and one frame of it drawn into a software
// renderer the size of the window. Every clip is registered afresh before
// each boot, so no samples are left from the one before.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "art/GameContent.h"
#include "engine/audio/Audio.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"
#include "scenes/SceneNames.h"

namespace {

void BM_WindowBootToFirstFrame(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  RegisterGameContent({.pixels = true, .samples = false});
  std::vector<std::pair<std::string, bool>> clips;  // name, music loop
  for (const std::string& name : engine::ClipLibrary::Names())
    clips.emplace_back(name, engine::ClipLibrary::Get(name)->loop);
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& [name, loop] : clips)
      engine::ClipLibrary::Register(name, *engine::ClipLibrary::Recipe(name), loop);
    auto world = std::make_unique<engine::testing::TestWorld>();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, engine::Screen::width, engine::Screen::height, 32,
                                                          SDL_PIXELFORMAT_RGBA8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    auto renderer = std::make_unique<engine::Renderer>(sdl);
    state.ResumeTiming();

    RegisterGameContent({.pixels = true, .samples = true});
    if (!engine::Audio::Init(true)) state.SkipWithError("no audio device");
    engine::SceneManager::LoadScene(scenes::BOOT);
    world->StepFrame();  // the boot scene is built at the end of this frame
    world->StepFrame();
    renderer->DrawWorld(engine::Camera::main());

    state.PauseTiming();
    engine::Audio::Shutdown();
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowBootToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

}  // namespace
