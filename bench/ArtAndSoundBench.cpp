// Start-up cost of the generated content: drawing every sprite and rendering every clip.
#include <benchmark/benchmark.h>

#include "art/GameArt.h"
#include "art/GameSounds.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Synth.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

namespace {

// Draws every game sprite at its cached size, outside the cache, as a cold start does.
void BM_DrawAllGameSprites(benchmark::State& state) {
  RegisterGameArt();
  std::vector<std::pair<std::string, std::pair<int, int>>> sizes;
  engine::SpriteLibrary::SetPixelsEnabled(false);
  for (const std::string& name : engine::SpriteLibrary::Names()) {
    const engine::Sprite* s = engine::SpriteLibrary::Get(name);
    sizes.push_back({name, {static_cast<int>(s->width * s->pixelsPerUnit + 0.5f),
                            static_cast<int>(s->height * s->pixelsPerUnit + 0.5f)}});
  }
  engine::SpriteLibrary::SetPixelsEnabled(true);
  for (auto _ : state) {
    for (const auto& [name, size] : sizes) {
      benchmark::DoNotOptimize(engine::SpriteLibrary::Render(name, size.first, size.second));
    }
  }
  state.counters["sprites"] = static_cast<double>(sizes.size());
}
BENCHMARK(BM_DrawAllGameSprites)->Unit(benchmark::kMillisecond);

// Renders every game clip from its recipe, as a cold start does.
void BM_RenderAllGameClips(benchmark::State& state) {
  RegisterGameSounds();
  std::vector<const engine::ClipRecipe*> recipes;
  for (const std::string& name : engine::ClipLibrary::Names()) recipes.push_back(engine::ClipLibrary::Recipe(name));
  for (auto _ : state) {
    for (const engine::ClipRecipe* recipe : recipes) benchmark::DoNotOptimize(engine::Synth::Render(*recipe));
  }
  state.counters["clips"] = static_cast<double>(recipes.size());
}
BENCHMARK(BM_RenderAllGameClips)->Unit(benchmark::kMillisecond);

void BM_FillCircle64(benchmark::State& state) {
  engine::PixelImage image(64, 64);
  engine::Painter painter(image);
  for (auto _ : state) {
    painter.FillCircle(32, 32, 28, engine::Color32::Hex(0xFF8800));
    benchmark::DoNotOptimize(image.Pixels().data());
  }
}
BENCHMARK(BM_FillCircle64);

}  // namespace

