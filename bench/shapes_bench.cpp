// Per-frame costs of the animate stage for skeletons and particle systems,
// and of drawing skeletons, particles and lines into a software surface.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Skeleton.h"

using namespace engine;

namespace {

// Registers a three-part figure under the name that Skeletons() asks for, so it has to run before
// the first Skeleton is added.
void RegisterBenchKind() {
  SkeletonKind k;
  k.name = "bench-walker";
  k.parts = {{"body", PartShape::RoundRect, {1, 1}, {0.5f, 0.5f}, {0, 0}, 0, Color32::Hex(0x4080C0)},
             {"head", PartShape::Circle, {0.6f, 0.6f}, {0.5f, 0.5f}, {0, 0.8f}, 0, Color32::Hex(0xE0C090)},
             {"leg", PartShape::Rect, {0.2f, 0.5f}, {0.5f, 1}, {0, -0.5f}, 0, Color32::Hex(0x303030)}};
  // The keys at 0.6 repeat those at 0 (the leg goes -30, 30, -30), so a looping run has no jump at
  // its seam.
  k.animations = {{"run", 0.6f, {{"step", 0}, {"step", 0.3f}},
                   {{"leg", {{0, {0, 0}, -30}, {0.3f, {0, 0}, 30}, {0.6f, {0, 0}, -30}}},
                    {"head", {{0, {0, 0}, 0}, {0.3f, {0, 0.05f}, 5}, {0.6f, {0, 0}, 0}}}}},
                  {"attack", 0.5f, {{"hit", 0.25f}}, {}}};
  SkeletonLibrary::Register(std::move(k));
}

// Resets the world first, which ends whatever scene was there, so call it before adding anything
// else. Rows hold 20: i = 45 lands in column 5 of row 2, at (-2.5, -2).
std::vector<Skeleton*> Skeletons(int n) {
  World::Reset();
  RegisterBenchKind();
  std::vector<Skeleton*> out;
  for (int i = 0; i < n; ++i) {
    auto* g = GameObject::Create("enemy");
    g->transform()->SetPosition({float(i % 20) * 0.5f - 5, float(i / 20) * 0.5f - 3, 0});
    auto* sk = g->AddComponent<Skeleton>("bench-walker", "run");
    // An empty handler, so the "step" events have a callback to reach while its own work adds
    // nothing to the figure.
    sk->onEvent = [](TrackEntry&, const std::string&) {};
    out.push_back(sk);
  }
  return out;
}

// Like Skeletons(), starts from an empty world. The systems come back already filled with
// particles, so the timed loop doesn't measure the build-up.
std::vector<ParticleSystem*> Systems(int n) {
  World::Reset();
  std::vector<ParticleSystem*> out;
  for (int i = 0; i < n; ++i) {
    // Lives to the end of the loop body, so the settings below are made while the batch is still
    // open.
    World::AwakeBatch batch;
    auto* ps = GameObject::Create("fire")->AddComponent<ParticleSystem>();
    ps->transform()->SetPosition({float(i % 10) - 5, float(i / 10) - 3, 0});
    ps->emission.rateOverTime = 60;
    ps->startLifetime = 1;
    ps->gravityModifier = 0.5f;
    ps->simulationSpace = i % 2 ? SimulationSpace::World : SimulationSpace::Local;
    out.push_back(ps);
  }
  // 90 steps of 1/60 s make 1.5 s, longer than the 1 s lifetime, so births and deaths balance at
  // about 60 particles a system.
  for (int f = 0; f < 90; ++f)  // into the steady state
    for (auto* ps : out) ps->Advance(1 / 60.0f);
  return out;
}

// Owns the SDL surface and renderer, but the camera belongs to the world: a World::Reset() leaves
// `cam` dangling. `surf` must stay declared before `sdl`, whose initialiser uses it.
struct Surface {
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surf);
  Camera* cam = nullptr;
  Surface() {
    Screen::width = 640;
    Screen::height = 360;
    auto* g = GameObject::Create("Main Camera");
    g->tag = "MainCamera";
    g->transform()->SetPosition({0, 0, -10});
    cam = g->AddComponent<Camera>();
  }
  ~Surface() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surf);
    Screen::Reset();
  }
};

}  // namespace

static void BM_SkeletonAdvance(benchmark::State& state) {
  auto sks = Skeletons(int(state.range(0)));
  for (auto _ : state)
    for (auto* sk : sks) sk->Advance(1 / 60.0f);
  World::Reset();
}
BENCHMARK(BM_SkeletonAdvance)->Arg(200);

static void BM_ParticleAdvance(benchmark::State& state) {
  auto systems = Systems(int(state.range(0)));
  for (auto _ : state)
    for (auto* ps : systems) ps->Advance(1 / 60.0f);
  World::Reset();
}
BENCHMARK(BM_ParticleAdvance)->Arg(50);

// Skeletons() must come first and Surface after it, since the world reset inside Skeletons() would
// remove the camera.
static void BM_DrawShapes(benchmark::State& state) {
  Skeletons(int(state.range(0)));
  for (int i = 0; i < state.range(0); ++i) {
    World::AwakeBatch batch;
    auto* ps = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 20}};
    // One step releases the burst of 20; the loop only draws, without advancing the systems again.
    ps->Advance(0.1f);
    auto* line = GameObject::Create("laser")->AddComponent<LineRenderer>();
    // The ends cycle through 6 and 5 heights, giving varied slopes: i = 7 runs from y = -2 through
    // the origin to y = 0.
    line->SetPositions({{-5, float(i % 6) - 3, 0}, {0, 0, 0}, {5, float(i % 5) - 2, 0}});
  }
  Surface s;
  Renderer r(s.sdl);
  for (auto _ : state) r.DrawWorld(s.cam);
  World::Reset();
}
BENCHMARK(BM_DrawShapes)->Arg(50);
