#pragma once

namespace engine {

class AudioClip;

// The audio back end. The application calls Init once: with a device it opens
// SDL2_mixer; without one (headless runs, tests) sources keep their state by
// clip lengths only and clips skip their samples. Sources advance by unscaled
// frame time in the Animate stage of every frame, with or without a device.
class Audio {
 public:
  // Returns whether a device is open. A device that cannot be opened is
  // reported and the game goes on silent.
  static bool Init(bool withDevice);
  // Closes the device (if open); clips render their samples again.
  static void Shutdown();
  static bool HasDevice();

  // The application went to the background (or came back): every channel is
  // held, and on the way back only the sources that are not paused go on.
  static void SetApplicationPaused(bool paused);

  // Registers the per-frame advance of every source (once; Init does it too).
  static void EnsureFrameHook();

  // Mixer channels, used by AudioSource. Every call is a no-op (returning -1
  // where it returns a channel) without a device.
  static int StartChannel(const AudioClip& clip, bool loop, float volume);
  static void StopChannel(int channel);
  static void PauseChannel(int channel);
  static void ResumeChannel(int channel);
  static void SetChannelVolume(int channel, float volume);
  // Channels currently handed out (tests and benchmarks).
  static int ChannelsInUse();
};

}  // namespace engine
