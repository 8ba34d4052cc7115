#pragma once

#include <cstdint>
#include <vector>

namespace engine {

enum class Voice { Square, Triangle, Sine, Noise };

// Attack, decay and release in seconds; sustain as a fraction of the note's volume.
// The release follows the end of the note, so a note sounds for durSec + release.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
};

// One note. The pitch slides (exponentially) from freqHz to freqEndHz over the
// note; freqEndHz 0 keeps freqHz. For noise the frequency is the rate at which
// a new random level is drawn. duty is the square wave's high fraction.
struct Note {
  Voice voice = Voice::Square;
  float startSec = 0.0f;
  float durSec = 0.1f;
  float freqHz = 440.0f;
  float freqEndHz = 0.0f;
  float volume = 0.5f;
  float duty = 0.5f;
};

struct Track {
  std::vector<Note> notes;
  Envelope envelope;
  float volume = 1.0f;
};

// A clip as data: tracks of notes mixed together. Its length is known without
// rendering. A loop clip (loopSec > 0) lasts exactly loopSec, and sound that
// runs past the end wraps to the beginning so the loop joins without a gap.
struct ClipRecipe {
  std::vector<Track> tracks;
  float loopSec = 0.0f;
  float gain = 0.8f;

  float LengthSeconds(int sampleRate) const;
  int SampleCount(int sampleRate) const;
};

class Synth {
 public:
  static constexpr int SAMPLE_RATE = 22050;

  // The envelope level (0..1) at time t after a note's start.
  static float EnvelopeAt(const Envelope& env, float durSec, float t);
  // Mono 16-bit samples; exactly recipe.SampleCount(sampleRate) of them.
  static std::vector<int16_t> Render(const ClipRecipe& recipe, int sampleRate = SAMPLE_RATE);
  // Frequency of a note number (MIDI numbering: 69 is A4 at 440 Hz).
  static float NoteHz(int note);
};

}  // namespace engine
