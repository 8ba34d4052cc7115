/*
 * Holds one clip at a time on a single audio source, and starts nothing until a level is set, the
 * music is on and Start has found the source.
 */
#include "core/BGSounds.h"

#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "core/SoundBase.h"
#include "engine/core/GameObject.h"
#include "services/RemoteConfigManager.h"

void BGSounds::Start() {
  SceneSingleton::KeepFirst(this, Instance);
  audioSource = GetComponent<engine::AudioSource>();
}

void BGSounds::OnDestroy() {
  SceneSingleton::Clear(this, Instance);
}

void BGSounds::PlayMusic(const engine::AudioClip& ac) {
  if (GameData::level == 0 || SoundBase::MusicOff() || !audioSource) return;
  engine::AudioSource& src = *audioSource;
  src.volume = GameData::GetSound(true);
  // The volume is written before this return, so a repeated call still applies a changed setting
  // to the running clip.
  if (src.clip == ac && src.isPlaying()) return;
  src.clip = ac;
  src.loop = ac.isLoop();
  src.Play();
}

void BGSounds::Stop() {
  if (audioSource) audioSource->Stop();
}

engine::AudioClip BGSounds::AudioClipBG() const { return RemoteConfigManager::XmasEventEnabled() ? noel_music : world1_music; }
