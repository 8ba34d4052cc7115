/*
 * Binds a clip name to the library's data without rendering any samples, then answers length and
 * loop from that data, giving 0 and false when there is none.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip AudioClip::Named(std::string_view name) {
  AudioClip clip;
  clip.name_ = std::string(name);
  if (!ClipLibrary::Has(name)) {
    Log::ErrorOnce("audio clip '" + clip.name_ + "' does not exist; it will play nothing");
    return clip;
  }
  clip.data_ = ClipLibrary::Find(name);  // samples wait for the first play
  return clip;
}

float AudioClip::length() const { return data_ ? data_->lengthSeconds : 0.0f; }

bool AudioClip::isLoop() const { return data_ && data_->loop; }

}  // namespace engine
