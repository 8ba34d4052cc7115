// Building level 1 from its file: read and built from scratch, and built
// again from the kept parse (what every restart and revive does). Then a long
// level of 300 x 20 tiles built, and a frame of it in play, drawn through a
// software renderer the size of the window.

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>

#include "art/GameContent.h"
#include "level/LevelBuilder.h"
#include "level/LevelReport.h"
#include "engine/content/TiledMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"

namespace {

// Shared body of the two level 1 benchmarks. The lookup before the loop reports a missing level
// early and also fills the cache, so the cached variant finds a kept parse from its first timed
// pass.
void BuildLevel1(benchmark::State& state, bool cached) {
  engine::testing::TestWorld world;
  LevelBuilder::RegisterProvider();
  LevelBuilder::ClearCache();
  if (!engine::Resources::FindTemplate("LevelObject/Level1")) {
    state.SkipWithError("LevelObject/Level1 is missing");
    return;
  }
  for (auto _ : state) {
    // Clearing on every pass forces the next lookup to read and parse the file again.
    if (!cached) LevelBuilder::ClearCache();
    engine::TemplateRef t = engine::Resources::FindTemplate("LevelObject/Level1");
    engine::GameObject* root = engine::Instantiate(t);
    benchmark::DoNotOptimize(root);
    // Teardown runs with the clock stopped, and the stepped frame lets the world process the
    // destroyed level before the next one is built.
    state.PauseTiming();
    engine::Destroy(root);
    world.StepFrame();
    state.ResumeTiming();
  }
}

void BM_BuildLevel1FromFile(benchmark::State& state) { BuildLevel1(state, false); }
void BM_BuildLevel1Cached(benchmark::State& state) { BuildLevel1(state, true); }

// A spring level of 300 x 20 tiles: four rows of ground with a pit every 25
// columns, a floating ledge every 12, and grass decor along the top.
engine::TiledMap LongLevel() {
  constexpr int W = 300, H = 20;
  engine::TiledMap map;
  map.width = W;
  map.height = H;
  engine::TiledTileset ts;
  ts.firstGid = 1;
  ts.name = "tiles_spring";
  ts.tileWidth = ts.tileHeight = 32;
  ts.tileCount = 13;
  ts.columns = 8;
  ts.image = "tiles_spring.png";
  map.tilesets.push_back(ts);
  engine::TiledTileLayer ground, decor;
  ground.name = "ground";
  decor.name = "decor";
  // Both arrays need one entry per cell, 300 * 20 = 6000, stored row by row: the cell at column c
  // and row r is r * W + c.
  for (engine::TiledTileLayer* l : {&ground, &decor}) {
    l->width = W;
    l->height = H;
    l->gids.assign(size_t(W) * H, 0);
    l->flips.assign(size_t(W) * H, 0);
  }
  for (int c = 0; c < W; ++c) {
    // Columns 22 to 24 of every 25 are open, giving twelve pits, each three wide.
    bool pit = c % 25 >= 22;
    // Row 16 is the surface and uses tile 1; rows 17 to 19 below it use tile 2. In a pit column
    // the loop ends before its first pass.
    for (int r = 16; r < H && !pit; ++r) ground.gids[size_t(r) * W + c] = r == 16 ? 1 : 2;
    // Ledges cover columns 4 to 6 of every 12 and ignore pits, so column 124 has a ledge over an
    // open pit.
    if (c % 12 >= 4 && c % 12 < 7) ground.gids[size_t(11) * W + c] = 3;
    if (!pit && c % 3 == 0) decor.gids[size_t(15) * W + c] = 5;
  }
  // In Tiled's layer order earlier layers lie behind later ones, so decor goes in before ground.
  map.layers.push_back({decor});
  map.layers.push_back({ground});
  return map;
}

// The map is made once up front, so only creating the root and building from a ready map is timed,
// with no file reading or parsing.
void BM_BuildLongLevel(benchmark::State& state) {
  engine::testing::TestWorld world;
  RegisterGameContent({.pixels = false, .samples = false});
  const engine::TiledMap map = LongLevel();
  for (auto _ : state) {
    engine::GameObject* root = engine::GameObject::Create("Level");
    LevelReport report;
    report.toLog = false;
    LevelBuilder::Build(map, *root, report);
    benchmark::DoNotOptimize(root);
    state.PauseTiming();
    engine::Destroy(root);
    world.StepFrame();
    state.ResumeTiming();
  }
}

void BM_LongLevelFrame(benchmark::State& state) {
  engine::testing::TestWorld world;
  // Pixels are switched on here, unlike in the build benchmark, because these frames are really
  // drawn.
  RegisterGameContent({.pixels = true, .samples = false});
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, engine::Screen::width, engine::Screen::height, 32,
                                                        SDL_PIXELFORMAT_RGBA8888);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sdl) {
    state.SkipWithError("no software renderer");
    return;
  }
  {
    // The inner block makes the engine's renderer go out of scope before the SDL renderer it wraps
    // is destroyed; the surface, which SDL draws into, is freed last.
    engine::Renderer renderer(sdl);
    const engine::TiledMap map = LongLevel();
    engine::GameObject* root = engine::GameObject::Create("Level");
    LevelReport report;
    report.toLog = false;
    LevelBuilder::Build(map, *root, report);
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    // Column 150 is the middle of the 300, so the view is filled with level on both sides.
    cam->transform()->SetPosition({150, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 4.8f;
    // This untimed frame takes the start pass, so the loop measures steady play.
    world.StepFrame();
    for (auto _ : state) {
      world.StepFrame();
      renderer.DrawWorld(engine::Camera::main());
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace

// Builds are reported in milliseconds, the single frame in microseconds; compare the numbers with
// that in mind.
BENCHMARK(BM_BuildLevel1FromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLevel1Cached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLongLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLevelFrame)->Unit(benchmark::kMicrosecond);
