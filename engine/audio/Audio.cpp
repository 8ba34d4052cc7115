#include "engine/audio/Audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr int FIRST_CHANNELS = 16;

struct MixerState {
  bool open = false;
  bool sdlAudioInit = false;
  bool appPaused = false;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks;  // by clip name
  std::vector<bool> inUse;                                 // our channels, by number
};

MixerState& State() {
  static MixerState state;
  return state;
}

// A WAV image of the clip in memory; the mixer converts it to the device format.
std::vector<uint8_t> WavImage(const ClipData& clip) {
  const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * sizeof(int16_t));
  // A 44-byte header, then 2 bytes a sample. With 3 samples that is 6 data bytes and 50 in all,
  // and the RIFF size is 36 + 6 = 42, as it leaves out the first 8 bytes.
  std::vector<uint8_t> out(44 + dataBytes);
  auto put32 = [&](size_t at, uint32_t v) {
    // WAV numbers are little-endian; shifting out one byte at a time gives that order on any
    // machine.
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](size_t at, uint16_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  std::memcpy(&out[0], "RIFF", 4);
  put32(4, 36 + dataBytes);
  std::memcpy(&out[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, static_cast<uint32_t>(clip.sampleRate));
  put32(28, static_cast<uint32_t>(clip.sampleRate) * 2);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&out[36], "data", 4);
  put32(40, dataBytes);
  for (size_t i = 0; i < clip.samples.size(); ++i) put16(44 + 2 * i, static_cast<uint16_t>(clip.samples[i]));
  return out;
}

Mix_Chunk* ChunkFor(const AudioClip& clip) {
  MixerState& s = State();
  auto it = s.chunks.find(clip.name());
  if (it != s.chunks.end()) return it->second;
  // Get renders the samples if the clip was first fetched while they were off.
  const ClipData* data = ClipLibrary::Get(clip.name());
  Mix_Chunk* chunk = nullptr;
  if (data && !data->samples.empty()) {
    std::vector<uint8_t> wav = WavImage(*data);
    // The mixer makes its own converted copy, so wav may go out of scope afterwards. The final 1
    // has it close the RWops.
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) Log::ErrorOnce("audio clip '" + clip.name() + "' could not be prepared: " + Mix_GetError());
  }
  // A null is stored as well, so a clip that is empty or failed isn't tried again until Shutdown
  // clears the map.
  s.chunks.emplace(clip.name(), chunk);
  return chunk;
}

int TakeChannel() {
  MixerState& s = State();
  for (size_t i = 0; i < s.inUse.size(); ++i) {
    if (!s.inUse[i]) {
      s.inUse[i] = true;
      return static_cast<int>(i);
    }
  }
  const int before = static_cast<int>(s.inUse.size());
  // With all 16 channels taken this grows to 32 and hands out number 16, the first new one. max
  // covers an empty list, where doubling would give 0.
  const int grown = std::max(FIRST_CHANNELS, before * 2);
  Mix_AllocateChannels(grown);
  s.inUse.resize(grown, false);
  s.inUse[before] = true;
  return before;
}

int MixVolume(float volume) {
  // Adding 0.5 rounds to the nearest step: 0.7 * 128 = 89.6 becomes 90.
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

bool Audio::Init(bool withDevice) {
  // Done even without a device, so AudioSource::AdvanceAll also runs in a silent game.
  EnsureFrameHook();
  MixerState& s = State();
  if (s.open) return true;
  if (!withDevice) {
    ClipLibrary::SetSamplesEnabled(false);
    return false;
  }
  ClipLibrary::SetSamplesEnabled(true);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(std::string("no audio device (") + SDL_GetError() + "); the game runs silent");
    return false;
  }
  s.sdlAudioInit = true;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Error(std::string("the audio device could not be opened (") + Mix_GetError() + "); the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.sdlAudioInit = false;
    return false;
  }
  Mix_AllocateChannels(FIRST_CHANNELS);
  s.inUse.assign(FIRST_CHANNELS, false);
  s.open = true;
  return true;
}

void Audio::Shutdown() {
  MixerState& s = State();
  if (s.open) {
    // Playing channels still read their chunks, so they are halted before the chunks are freed,
    // and the device is closed last.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : s.chunks)
      if (chunk) Mix_FreeChunk(chunk);
    s.chunks.clear();
    s.inUse.clear();
    Mix_CloseAudio();
    s.open = false;
  }
  if (s.sdlAudioInit) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.sdlAudioInit = false;
  }
  AudioSource::ForgetChannels();
  ClipLibrary::SetSamplesEnabled(true);  // the library's default again
}

bool Audio::HasDevice() { return State().open; }

void Audio::EnsureFrameHook() {
  static const bool registered = [] {
    World::AddHook(FrameStage::Animate, HookOrder::AUDIO, [] { AudioSource::AdvanceAll(); });
    return true;
  }();
  (void)registered;
}

int Audio::StartChannel(const AudioClip& clip, bool loop, float volume) {
  if (!State().open || !clip) return -1;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return -1;
  const int channel = TakeChannel();
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::ErrorOnce(std::string("audio clip could not be played: ") + Mix_GetError());
    State().inUse[channel] = false;
    return -1;
  }
  // A sound started while the application is paused gets its channel but is held until the resume.
  if (State().appPaused) Mix_Pause(channel);
  return channel;
}

void Audio::StopChannel(int channel) {
  MixerState& s = State();
  if (!s.open || channel < 0 || channel >= static_cast<int>(s.inUse.size())) return;
  Mix_HaltChannel(channel);
  s.inUse[channel] = false;
}

void Audio::PauseChannel(int channel) {
  // SDL_mixer takes -1 to mean all channels, so this check stops the -1 of a failed start from
  // pausing every sound.
  if (State().open && channel >= 0) Mix_Pause(channel);
}

void Audio::ResumeChannel(int channel) {
  if (State().open && !State().appPaused && channel >= 0) Mix_Resume(channel);
}

void Audio::SetApplicationPaused(bool paused) {
  MixerState& s = State();
  if (s.appPaused == paused) return;
  if (paused) {
    if (s.open) Mix_Pause(-1);
    s.appPaused = true;
  } else {
    // Cleared first because ResumeChannel does nothing while it is set. A plain Mix_Resume(-1)
    // would also restart channels that PauseChannel had stopped.
    s.appPaused = false;
    AudioSource::ResumeUnpausedChannels();
  }
}

void Audio::SetChannelVolume(int channel, float volume) {
  if (State().open && channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

int Audio::ChannelsInUse() {
  const auto& used = State().inUse;
  return static_cast<int>(std::count(used.begin(), used.end(), true));
}

}  // namespace engine
