#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine {

// A generated clip. `samples` (mono, 16-bit) is empty in headless runs;
// lengthSeconds is always valid.
struct ClipData {
  std::string name;
  float lengthSeconds = 0.0f;
  int sampleRate = Synth::SAMPLE_RATE;
  std::vector<int16_t> samples;
  bool loop = false;
};

// Every clip of the game by name. Samples are rendered on the first Get and cached,
// so a clip costs nothing until it is first played.
// Pointers returned by Get stay valid for the life of the process; registering a
// name again replaces its recipe and drops its cached samples in place.
class ClipLibrary {
 public:
  static void Register(std::string name, ClipRecipe recipe, bool isMusicLoop = false);
  // Null for an unknown name, which is reported once on stderr.
  static const ClipData* Get(std::string_view name);
  // The same clip without rendering its samples (they come with the first
  // Get, as when it is first played); null for an unknown name (not reported).
  static const ClipData* Find(std::string_view name);
  static bool Has(std::string_view name);
  // The recipe a clip is made from; null for an unknown name (not reported).
  static const ClipRecipe* Recipe(std::string_view name);
  // Registered names, sorted.
  static std::vector<std::string> Names();

  // Headless runs switch samples off: lengths stay, samples stay empty.
  static void SetSamplesEnabled(bool enabled);
  static bool SamplesEnabled();
};

}  // namespace engine
