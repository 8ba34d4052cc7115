// What the renderer and the main-camera look-up cost in a scene of many
// objects that draw nothing (behaviours, colliders, markers).
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSource.h"

using namespace engine;

namespace {

// The sprite provider hands out this object's address, so it sits at namespace scope and outlives
// the scenes.
const SpriteData kBox{"box", 1, 1, 0.5f, 0.5f, 0, 0, nullptr};

// Builds `objects` bare markers, then 100 sprites and one camera: for 2000 that is 2101 objects,
// of which 100 carry a sprite.
void Scene(int objects) {
  World::Reset();
  // Ignores the name asked for, so no image file is needed; set before the first SpriteRenderer is
  // added.
  SetSpriteProvider([](std::string_view) { return &kBox; });
  for (int i = 0; i < objects; ++i) GameObject::Create("marker");
  for (int i = 0; i < 100; ++i) GameObject::Create("s")->AddComponent<SpriteRenderer>("box");
  auto* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
}

void BM_MainCamera(benchmark::State& state) {
  Scene(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Camera::main());
  World::Reset();
}
BENCHMARK(BM_MainCamera)->Arg(2000);

// Asks for the whole list on each pass; the scene stays unchanged between passes.
void BM_DrawListAmongMarkers(benchmark::State& state) {
  Scene(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Renderer::DrawList());
  World::Reset();
}
BENCHMARK(BM_DrawListAmongMarkers)->Arg(2000);

}  // namespace
