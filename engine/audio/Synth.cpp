/*
 * Renders a recipe to 16-bit mono by adding its notes into a float buffer. SampleCount sizes that
 * buffer, from loopSec or from the latest note end, and Render walks each note sample by sample
 * with its own phase, pitch and envelope. Gain and clipping come after all notes are mixed, so
 * only the sum is limited.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double TAU = 6.283185307179586;

// Latest end of any note, release included.
double SoundEnd(const ClipRecipe& recipe) {
  double end = 0.0;
  for (const Track& track : recipe.tracks) {
    for (const Note& note : track.notes) {
      double noteEnd = std::max(0.0f, note.startSec) + std::max(0.0f, note.durSec) +
                       std::max(0.0f, track.envelope.release);
      end = std::max(end, noteEnd);
    }
  }
  return end;
}

}  // namespace

int ClipRecipe::SampleCount(int sampleRate) const {
  double seconds = loopSec > 0.0f ? loopSec : SoundEnd(*this);
  // Rounds up to whole samples, but ignores an excess below a millionth of a sample, which ceil
  // alone would turn into an extra one. 0.5 s at 22050 Hz gives 11025.
  return static_cast<int>(std::ceil(seconds * sampleRate - 1e-6));
}

float ClipRecipe::LengthSeconds(int sampleRate) const {
  return sampleRate > 0 ? static_cast<float>(SampleCount(sampleRate)) / static_cast<float>(sampleRate) : 0.0f;
}

float Synth::EnvelopeAt(const Envelope& env, float durSec, float t) {
  if (t < 0.0f) return 0.0f;
  auto held = [&](float time) {
    if (env.attack > 0.0f && time < env.attack) return time / env.attack;
    time -= env.attack;
    if (env.decay > 0.0f && time < env.decay) return 1.0f - (1.0f - env.sustain) * (time / env.decay);
    return env.sustain;
  };
  if (t < durSec) return held(t);
  // The fade starts from the level reached when the note ends, not from sustain, so short notes do
  // not jump. With attack 0.1, durSec 0.05 and release 0.1, it starts at 0.5 and is 0.25 at t =
  // 0.1.
  float releaseFrom = held(durSec);
  if (env.release <= 0.0f) return 0.0f;
  float r = (t - durSec) / env.release;
  return r >= 1.0f ? 0.0f : releaseFrom * (1.0f - r);
}

float Synth::NoteHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

std::vector<int16_t> Synth::Render(const ClipRecipe& recipe, int sampleRate) {
  const int count = std::max(0, recipe.SampleCount(sampleRate));
  std::vector<float> mix(static_cast<size_t>(count), 0.0f);
  if (count == 0 || sampleRate <= 0) return std::vector<int16_t>(static_cast<size_t>(count), 0);
  const bool wraps = recipe.loopSec > 0.0f;
  // Shared by all noise notes of one render, so they do not repeat each other. The seed must not
  // be zero, because xorshift would then stay at zero.
  uint32_t noiseState = 0x1234567u;

  for (const Track& track : recipe.tracks) {
    const Envelope& env = track.envelope;
    for (const Note& note : track.notes) {
      // Skipped notes still count in SoundEnd, so a silent note can lengthen a clip.
      if (note.durSec <= 0.0f || note.volume <= 0.0f) continue;
      const double total = static_cast<double>(note.durSec) + std::max(0.0f, env.release);
      const int first = static_cast<int>(std::lround(std::max(0.0f, note.startSec) * sampleRate));
      const int length = static_cast<int>(std::ceil(total * sampleRate));
      const double f0 = std::max(1.0f, note.freqHz);
      const double f1 = note.freqEndHz > 0.0f ? note.freqEndHz : f0;
      const double duty = std::clamp(note.duty, 0.05f, 0.95f);
      const bool slides = f1 != f0;
      const double logRatio = std::log(f1 / f0);
      double phase = 0.0;
      float noiseLevel = 0.0f;
      for (int i = 0; i < length; ++i) {
        int index = first + i;
        if (index >= count) {
          if (!wraps) break;
          index %= count;
        }
        const double t = static_cast<double>(i) / sampleRate;
        // Equal times give equal pitch ratios: halfway from 440 to 880 Hz is about 622 Hz. After
        // durSec the min holds the final pitch through the release.
        const double freq = slides ? f0 * std::exp(logRatio * std::min(1.0, t / note.durSec)) : f0;
        const double before = phase;
        phase += freq / sampleRate;
        phase -= std::floor(phase);
        float wave = 0.0f;
        switch (note.voice) {
          case Voice::Square: wave = phase < duty ? 1.0f : -1.0f; break;
          case Voice::Triangle: wave = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase); break;
          case Voice::Sine: wave = static_cast<float>(std::sin(TAU * phase)); break;
          case Voice::Noise:
            // A phase that fell has wrapped, so one level is drawn per cycle; at 1000 Hz and 22050
            // samples a second each lasts about 22 samples.
            if (phase < before || i == 0) {
              // A xorshift source: the same recipe always sounds the same.
              noiseState ^= noiseState << 13;
              noiseState ^= noiseState >> 17;
              noiseState ^= noiseState << 5;
              noiseLevel = static_cast<float>(noiseState & 0xFFFF) / 32767.5f - 1.0f;
            }
            wave = noiseLevel;
            break;
        }
        float level = EnvelopeAt(env, note.durSec, static_cast<float>(t));
        mix[static_cast<size_t>(index)] += wave * level * note.volume * track.volume;
      }
    }
  }

  std::vector<int16_t> samples(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    float v = std::clamp(mix[static_cast<size_t>(i)] * recipe.gain, -1.0f, 1.0f);
    samples[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  return samples;
}

}  // namespace engine
