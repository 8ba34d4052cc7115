/*
 * Plays effect clips on one of two sources: the kept-alive object's own, or the one the current
 * scene's SoundManager offers. Each play first reads the saved effect switch and then copies
 * GameData::volumeMusic to the source, so changed settings count from the next sound on.
 */
#include "core/SoundBase.h"

#include <cmath>

#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace {
constexpr const char* KEY_SOUND = "sound";
constexpr const char* KEY_EFFECT = "effect";

// Rounds the stored float, so 0.9 reads as 1. A missing or non-finite value gives 0, which means
// switched on.
int ReadSwitch(const char* key) {
  float v = engine::Prefs::GetFloat(key, 0.0f);
  return std::isfinite(v) ? static_cast<int>(std::lround(v)) : 0;
}
}  // namespace

void SoundBase::Start() {
  SceneSingleton::KeepFirst(this, Instance);
  audioSource = GetComponent<engine::AudioSource>();
}

void SoundBase::OnDestroy() {
  // A duplicate removed by KeepFirst also comes through here; the field holds the first copy, so
  // it stays set.
  SceneSingleton::Clear(this, Instance);
}

void SoundBase::PlaySound(const engine::AudioClip& ac) {
  if (EffectsOff() || !audioSource) return;
  audioSource->loop = false;
  audioSource->volume = GameData::volumeMusic;
  audioSource->clip = ac;
  audioSource->Play();
}

void SoundBase::PlaySoundEffect(const engine::AudioClip& ac) {
  if (GameData::level == 0 || EffectsOff() || !audioSource) return;
  audioSource->volume = GameData::volumeMusic;
  // The one-shot leaves the source's clip and loop setting as PlaySound left them.
  if (!audioSource->isPlaying()) audioSource->PlayOneShot(ac);
}

void SoundBase::PlaySoundLoop(const engine::AudioClip& clip) { PlayOnSceneSource(clip, true); }

void SoundBase::PlaySoundOnWake(const engine::AudioClip& clip) { PlayOnSceneSource(clip, false); }

void SoundBase::PlayOnSceneSource(const engine::AudioClip& clip, bool looped) {
  if (EffectsOff()) return;
  // The source is looked up at each call because it belongs to the scene and changes with it.
  engine::AudioSource* target = SoundManager::Instance ? SoundManager::Instance->audio.get() : nullptr;
  if (!target) {
    engine::Log::Warning("no scene sound source for '" + clip.name() + "'");
    return;
  }
  // The volume goes on the source that plays the clip.
  target->volume = GameData::volumeMusic;
  target->clip = clip;
  target->loop = looped;
  target->Play();
}

void SoundBase::PauseAudio() {
  if (audioSource) audioSource->Pause();
}

void SoundBase::SetSound(int value) { engine::Prefs::SetFloat(KEY_SOUND, static_cast<float>(value)); }

void SoundBase::SetEffect(int value) { engine::Prefs::SetFloat(KEY_EFFECT, static_cast<float>(value)); }

int SoundBase::GetSound() { return ReadSwitch(KEY_SOUND); }

int SoundBase::GetEffect() { return ReadSwitch(KEY_EFFECT); }
