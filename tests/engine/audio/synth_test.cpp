/*
 * Renders small recipes to 16-bit samples and measures the result: length, loudness, pitch,
 * looping and clamping. Sound is judged by peaks and zero crossings instead of stored reference
 * data. Each recipe is a list of tracks, with an envelope and notes per track, and the whole is
 * mixed into one buffer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/Synth.h"

namespace engine {
namespace {

constexpr int RATE = Synth::SAMPLE_RATE;

// Builds a one-track recipe with a single note. The 0.0 after the frequency means no slide; a test
// that wants one sets freqEndHz afterwards.
ClipRecipe OneNote(Voice voice, float start, float dur, float freq, Envelope env = {}) {
  ClipRecipe r;
  Track t;
  t.envelope = env;
  t.notes.push_back(Note{voice, start, dur, freq, 0.0f, 0.8f, 0.5f});
  r.tracks.push_back(t);
  return r;
}

TEST(SynthTest, LengthFromRecipeMatchesRenderedSamples) {
  ClipRecipe twoTracks = OneNote(Voice::Square, 0.0f, 0.2f, 440.0f);
  Track late;
  // This track ends at 0.5 + 0.25 + 0.3 = 1.05 s, later than the first, so it decides the length
  // of the mix.
  late.envelope.release = 0.3f;
  late.notes.push_back(Note{Voice::Noise, 0.5f, 0.25f, 4000.0f, 0.0f, 0.5f, 0.5f});
  twoTracks.tracks.push_back(late);
  ClipRecipe loop = OneNote(Voice::Triangle, 0.0f, 3.0f, 220.0f);
  // A 3 s note in a 2 s loop: the loop length wins and the surplus does not lengthen the clip.
  loop.loopSec = 2.0f;
  struct Case { const char* name; ClipRecipe recipe; float seconds; } cases[] = {
      {"one note", OneNote(Voice::Sine, 0.1f, 0.5f, 440.0f), 0.1f + 0.5f + Envelope{}.release},
      {"latest track decides", twoTracks, 0.5f + 0.25f + 0.3f},
      {"loop keeps its length", loop, 2.0f},
      {"empty", ClipRecipe{}, 0.0f},
  };
  for (const Case& c : cases) {
    auto samples = Synth::Render(c.recipe, RATE);
    EXPECT_EQ(static_cast<int>(samples.size()), c.recipe.SampleCount(RATE)) << c.name;
    EXPECT_FLOAT_EQ(c.recipe.LengthSeconds(RATE), static_cast<float>(samples.size()) / RATE) << c.name;
    // Rounding to whole samples may move the length by one sample at most.
    EXPECT_NEAR(c.recipe.LengthSeconds(RATE), c.seconds, 1.0f / RATE) << c.name;
  }
}

TEST(SynthTest, EnvelopeRisesHoldsAndEndsInSilence) {
  // Attack 0.01 s, decay 0.05 s, sustain 0.5 and release 0.1 s, for a note of 0.2 s. At 0.035 the
  // decay is halfway from 1 to 0.5, giving 0.75. At 0.25 the release is halfway down from 0.5,
  // giving 0.25, and from 0.3 on there is silence.
  Envelope env{0.01f, 0.05f, 0.5f, 0.1f};
  struct Case { float t; float level; } cases[] = {
      {-0.1f, 0.0f}, {0.0f, 0.0f}, {0.005f, 0.5f}, {0.01f, 1.0f}, {0.035f, 0.75f},
      {0.1f, 0.5f}, {0.2f, 0.5f}, {0.25f, 0.25f}, {0.3f, 0.0f}, {1.0f, 0.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Synth::EnvelopeAt(env, 0.2f, c.t), c.level, 1e-4f) << c.t;
  // A note cut short in its attack releases from where it got to, not from full volume.
  EXPECT_NEAR(Synth::EnvelopeAt(env, 0.005f, 0.005f + 0.05f), 0.25f, 1e-4f);

  auto samples = Synth::Render(OneNote(Voice::Square, 0.0f, 0.2f, 330.0f, env), RATE);
  ASSERT_GT(samples.size(), 100u);
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_GT(peak, 10000);
  // The last 20 samples must be close to zero, since a sudden stop would be heard as a click.
  for (size_t i = samples.size() - 20; i < samples.size(); ++i) EXPECT_LT(std::abs(samples[i]), 400) << i;
}

TEST(SynthTest, PitchFollowsTheNoteAndSlides) {
  // Counts sign changes between neighbouring samples. A sine has two per cycle, so one second at
  // 441 Hz gives about 882.
  auto crossings = [](const std::vector<int16_t>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
  };
  auto steady = Synth::Render(OneNote(Voice::Sine, 0.0f, 1.0f, 441.0f, Envelope{0.0f, 0.0f, 1.0f, 0.0f}), RATE);
  EXPECT_NEAR(crossings(steady, 0, RATE), 2 * 441, 4);

  ClipRecipe slide = OneNote(Voice::Sine, 0.0f, 1.0f, 200.0f, Envelope{0.0f, 0.0f, 1.0f, 0.0f});
  slide.tracks[0].notes[0].freqEndHz = 800.0f;
  auto s = Synth::Render(slide, RATE);
  // Compares the first and last tenth of the slide. Moving from 200 Hz towards 800 Hz, the end
  // must cross zero more than three times as often.
  int early = crossings(s, 0, RATE / 10), late = crossings(s, RATE * 9 / 10, RATE);
  EXPECT_GT(late, early * 3) << "early " << early << " late " << late;
}

TEST(SynthTest, LoopWrapsSoundPastItsEndToTheStart) {
  // The note runs from 0.9 to 1.2 s in a loop of 1 s, so its last 0.2 s wrap to the start. The
  // stretch from 0.5 to 0.8 s belongs to no part of it and must be exactly silent.
  ClipRecipe r = OneNote(Voice::Square, 0.9f, 0.3f, 300.0f, Envelope{0.0f, 0.0f, 1.0f, 0.0f});
  r.loopSec = 1.0f;
  auto s = Synth::Render(r, RATE);
  ASSERT_EQ(s.size(), static_cast<size_t>(RATE));
  auto loudness = [&](size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
  };
  EXPECT_GT(loudness(0, RATE / 10), 10000) << "the tail of the note plays at the loop's start";
  EXPECT_EQ(loudness(RATE / 2, RATE * 8 / 10), 0);
}

TEST(SynthTest, RenderingIsRepeatableAndNeverOverflows) {
  // Six full-volume tracks, alternating square and noise, add up to more than 16 bits can hold.
  ClipRecipe loud;
  for (int i = 0; i < 6; ++i) {
    Track t;
    t.notes.push_back(Note{i % 2 ? Voice::Noise : Voice::Square, 0.0f, 0.2f, 100.0f + 50.0f * i, 0.0f, 1.0f, 0.5f});
    loud.tracks.push_back(t);
  }
  loud.gain = 1.0f;
  auto a = Synth::Render(loud, RATE);
  auto b = Synth::Render(loud, RATE);
  EXPECT_EQ(a, b);
  int extreme = 0;
  // Counts samples at either limit. The range is symmetric, so -32768 must not appear, as the last
  // check confirms.
  for (int16_t s : a) extreme += s == 32767 || s == -32767;
  EXPECT_GT(extreme, 0) << "six full voices must clamp, not wrap around";
  for (int16_t s : a) ASSERT_GE(s, -32767);
}

// Note 69 is 440 Hz and each step multiplies by the twelfth root of 2. Twelve steps up to 81
// double it to 880, and nine steps down to 60 give 261.626.
TEST(SynthTest, NoteNumbersGiveEqualTemperament) {
  EXPECT_FLOAT_EQ(Synth::NoteHz(69), 440.0f);
  EXPECT_NEAR(Synth::NoteHz(60), 261.626f, 0.01f);
  EXPECT_NEAR(Synth::NoteHz(81), 880.0f, 0.01f);
}

}  // namespace
}  // namespace engine
