/*
 * Tracks what each source is playing on its own clock and keeps the mixer channels in step with
 * that. Play and PlayOneShot note the frame they start in and ask Audio for a channel; AdvanceAll
 * then moves every live source on, ending or wrapping whatever has run its length. Positions and
 * play flags do not depend on a channel, so a channel of -1 only means there is nothing to hear.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Every live source. Entries are added in the constructor and removed in the
// destructor, so the pointers are always valid. Never freed, so sources that
// outlive static destruction at exit still find it.
std::vector<AudioSource*>& Sources() {
  static auto* sources = new std::vector<AudioSource*>();
  return *sources;
}

}  // namespace

AudioSource::AudioSource() {
  Audio::EnsureFrameHook();
  Sources().push_back(this);
}

AudioSource::~AudioSource() {
  ReleaseAll();
  auto& all = Sources();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning(std::string(what) + " on a disabled audio source of '" +
               (gameObject() ? gameObject()->name : std::string("?")) + "' is ignored");
  return false;
}

float AudioSource::EffectiveVolume(float scale) const {
  // Only the source volume is capped at 1. A scale may exceed it, so volume 0.5 with scale 2 gives
  // 1.0.
  return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * std::max(scale, 0.0f);
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  // The old channel has to go before channel_ is overwritten, or its number would be lost. This
  // also silences the source when the new clip turns out to be empty.
  ReleaseClipChannel();
  if (paused_) {
    // Play also lets held one-shots go on.
    paused_ = false;
    for (const OneShot& s : oneShots_) Audio::ResumeChannel(s.channel);
  }
  position_ = 0.0f;
  clipPlaying_ = static_cast<bool>(clip) && clip.length() > 0.0f;
  if (!clipPlaying_) return;
  startFrame_ = Time::frameCount;
  // A looping clip whose loop flag is switched off later is stopped at its end by Advance.
  channel_ = Audio::StartChannel(clip, loop, EffectiveVolume(1.0f));
  channelLoops_ = loop;
}

void AudioSource::Stop() {
  ReleaseAll();
  clipPlaying_ = false;
  paused_ = false;
  position_ = 0.0f;
}

void AudioSource::Pause() {
  if (paused_) return;
  paused_ = true;
  Audio::PauseChannel(channel_);
  for (const OneShot& s : oneShots_) Audio::PauseChannel(s.channel);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  Audio::ResumeChannel(channel_);
  for (const OneShot& s : oneShots_) Audio::ResumeChannel(s.channel);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
  if (!shot || shot.length() <= 0.0f) return;
  if (!CanPlay("PlayOneShot")) return;
  OneShot s;
  s.clip = shot;
  s.volumeScale = volumeScale;
  s.startFrame = Time::frameCount;
  s.channel = Audio::StartChannel(shot, false, EffectiveVolume(volumeScale));
  // A one-shot added to a paused source is held at once and waits for UnPause or Play like the
  // others.
  if (paused_) Audio::PauseChannel(s.channel);
  oneShots_.push_back(std::move(s));
}

bool AudioSource::isPlaying() const { return !paused_ && (clipPlaying_ || !oneShots_.empty()); }

std::vector<std::string> AudioSource::oneShotNames() const {
  std::vector<std::string> names;
  for (const OneShot& s : oneShots_) names.push_back(s.clip.name());
  return names;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::ReleaseClipChannel() {
  Audio::StopChannel(channel_);
  channel_ = -1;
}

void AudioSource::ReleaseAll() {
  ReleaseClipChannel();
  for (const OneShot& s : oneShots_) Audio::StopChannel(s.channel);
  oneShots_.clear();
}

void AudioSource::Advance(float dt) {
  if (paused_) return;
  const int frame = Time::frameCount;
  if (clipPlaying_) {
    if (startFrame_ != frame) position_ += dt;
    const float len = clip.length();
    if (position_ >= len) {
      if (loop && len > 0.0f) {
        // The overshoot is kept, so a 2 s loop found at 2.05 s goes on from 0.05 s and long frames
        // do not make it drift.
        position_ = std::fmod(position_, len);
        // The loop flag was switched on after the play began: the mixer must loop too.
        if (!channelLoops_ && channel_ >= 0) {
          ReleaseClipChannel();
          channel_ = Audio::StartChannel(clip, true, EffectiveVolume(1.0f));
          channelLoops_ = true;
        }
      } else {
        // A clip swapped for an empty one mid-play has length 0 and ends here too, even with loop
        // set.
        clipPlaying_ = false;
        position_ = 0.0f;
        ReleaseClipChannel();
      }
    }
  }
  for (OneShot& s : oneShots_)
    if (s.startFrame != frame) s.position += dt;
  for (auto it = oneShots_.begin(); it != oneShots_.end();) {
    if (it->position >= it->clip.length()) {
      Audio::StopChannel(it->channel);
      it = oneShots_.erase(it);
    } else {
      ++it;
    }
  }
  // Volume and mute may change at any time.
  Audio::SetChannelVolume(channel_, EffectiveVolume(1.0f));
  for (const OneShot& s : oneShots_) Audio::SetChannelVolume(s.channel, EffectiveVolume(s.volumeScale));
}

void AudioSource::AdvanceAll() {
  const float dt = Time::unscaledDeltaTime;
  // No source may be created or destroyed during this walk, since either would change the vector
  // being iterated.
  for (AudioSource* s : Sources()) s->Advance(dt);
}

void AudioSource::ForgetChannels() {
  for (AudioSource* s : Sources()) {
    // The old numbers mean nothing once the mixer is closed; keeping them could stop or adjust
    // another sound's channel after a reopening.
    s->channel_ = -1;
    for (OneShot& o : s->oneShots_) o.channel = -1;
  }
}

void AudioSource::ResumeUnpausedChannels() {
  for (AudioSource* s : Sources()) {
    if (s->paused_) continue;
    Audio::ResumeChannel(s->channel_);
    for (const OneShot& o : s->oneShots_) Audio::ResumeChannel(o.channel);
  }
}

}  // namespace engine
