/*
 * Measures the cost of a world frame while 8 or 64 looping audio sources play. Setup runs outside
 * the timed loop and in order: a fresh world, audio started, clips registered, and only then clips
 * looked up by name and sources created.
 */
#include <benchmark/benchmark.h>

#include "art/GameSounds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// One frame of a busy level: many sources, each with its clip and one-shots.
void BM_FrameWithPlayingSources(benchmark::State& state) {
  engine::World::Reset();
  engine::Audio::Init(false);
  RegisterGameSounds();
  const engine::AudioClip music = engine::AudioClip::Named("world1_music");
  const engine::AudioClip kill = engine::AudioClip::Named("enemy_killed");
  std::vector<engine::AudioSource*> sources;
  for (int i = 0; i < state.range(0); ++i) {
    auto* s = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    s->clip = music;
    s->loop = true;
    s->Play();
    sources.push_back(s);
  }
  int frame = 0;
  for (auto _ : state) {
    // With 64 sources, frames 10, 20, 30 and so on each start 64 extra sounds, and the reported
    // time averages these bursts with the quieter frames.
    if (++frame % 10 == 0)
      for (auto* s : sources) s->PlayOneShot(kill);
    engine::World::Current().Frame(1.0f / 60.0f);
  }
  engine::World::Reset();
  engine::Audio::Shutdown();
}
BENCHMARK(BM_FrameWithPlayingSources)->Arg(8)->Arg(64);

}  // namespace
