#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays one clip at a time, plus any number of one-shots laid over it. The
// state (what plays, how far in) advances by unscaled frame time, with or
// without a device, so headless runs can ask what is playing and when it ends.
// A play started in a frame is first advanced in the next frame. Disabling the
// source or its object stops it; destroying it frees its mixer channels.
class AudioSource : public Behaviour {
 public:
  AudioSource();
  ~AudioSource() override;

  AudioClip clip;
  float volume = 1.0f;  // 0..1; one-shots are scaled by it too
  bool loop = false;
  bool mute = false;

  // Plays `clip` from the start (whatever the clip was doing). One-shots go on.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // Holds the clip and the one-shots where they are; UnPause goes on from there.
  void Pause();
  void UnPause();
  // Plays a clip once over the source, at volume × volumeScale.
  void PlayOneShot(const AudioClip& shot, float volumeScale = 1.0f);

  // The clip or a one-shot is sounding (a paused source is not playing).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the clip; 0 when it is not playing.
  float time() const { return clipPlaying_ ? position_ : 0.0f; }
  // The clip itself (one-shots aside) is sounding or paused mid-way.
  bool clipActive() const { return clipPlaying_; }
  // One-shots still sounding, oldest first (their names).
  std::vector<std::string> oneShotNames() const;

  void OnDisable() override;
  void OnDestroy() override;

  // Advances every source by Time::unscaledDeltaTime (the Animate stage).
  static void AdvanceAll();
  // Every source drops its channel numbers (the mixer was closed).
  static void ForgetChannels();
  // Lets the channels of every source that is not paused go on (the
  // application came back).
  static void ResumeUnpausedChannels();

 private:
  struct OneShot {
    AudioClip clip;
    float volumeScale = 1.0f;
    float position = 0.0f;
    int startFrame = 0;
    int channel = -1;
  };
  void Advance(float dt);
  void ReleaseClipChannel();
  void ReleaseAll();
  float EffectiveVolume(float scale) const;
  bool CanPlay(const char* what) const;

  bool clipPlaying_ = false;
  bool paused_ = false;
  float position_ = 0.0f;
  int startFrame_ = 0;
  int channel_ = -1;
  bool channelLoops_ = false;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
