/*
 * Starts and pauses the menu music, keeps the settings buttons in step with the saved switches,
 * and picks a level's background track. Start reads the switches through SoundBase and shows one
 * button of each pair; the button handlers save the new value first and then swap the pair. Area
 * music goes through BGSounds instead of this component's sources.
 */
#include "core/SoundManager.h"

#include "core/BGSounds.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "core/SoundBase.h"
#include "engine/core/Log.h"

void SoundManager::Start() {
  SceneSingleton::Set(this, Instance, "SoundManager");
  audio = GetComponent<engine::AudioSource>();
  // The scene's sources play at the saved volumes from the first frame.
  if (engine::AudioSource* a = audio.get()) a->volume = GameData::volumeMusic;
  // The menu music follows volumeSound, while volumeMusic drives the component's own source, as it
  // does the effects in SoundBase.
  if (engine::AudioSource* m = audioSource.get()) m->volume = GameData::volumeSound;
  const int sound = SoundBase::GetSound();
  if (sound == 0 && audioSource) PlaySoundMainMenu();
  if (btnOnSound && btnOffSound) {
    // A saved value other than 0 or 1 leaves both buttons as the scene set them.
    if (sound == 0) Show(btnOnSound, btnOffSound);
    else if (sound == 1) Show(btnOffSound, btnOnSound);
  }
  if (btnOnEffect && btnOffEffect) {
    const int effect = SoundBase::GetEffect();
    if (effect == 0) Show(btnOnEffect, btnOffEffect);
    else if (effect == 1) Show(btnOffEffect, btnOnEffect);
  }
}

void SoundManager::OnDestroy() {
  SceneSingleton::Clear(this, Instance);
}

void SoundManager::Show(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off) {
  if (on) on->SetActive(true);
  if (off) off->SetActive(false);
}

void SoundManager::OnSound() {
  SoundBase::SetSound(0);
  Show(btnOnSound, btnOffSound);
  PlaySoundMainMenu();
}

void SoundManager::OffSound() {
  SoundBase::SetSound(1);
  Show(btnOffSound, btnOnSound);
  PauseSoundMainMenu();
}

void SoundManager::OnEffect() {
  SoundBase::SetEffect(0);
  Show(btnOnEffect, btnOffEffect);
}

void SoundManager::OffEffect() {
  SoundBase::SetEffect(1);
  Show(btnOffEffect, btnOnEffect);
}

// Takes its clip from BGSounds, so both the menu source and the music player must exist; without
// either, nothing plays.
void SoundManager::PlaySoundMainMenu() {
  if (!audioSource) return;
  if (!BGSounds::Instance) {
    engine::Log::ErrorOnce("the menu music needs the music player, which is not in the scene");
    return;
  }
  audioSource->clip = BGSounds::Instance->underground_bonus;
  audioSource->loop = true;
  audioSource->Play();
}

void SoundManager::PauseSoundMainMenu() {
  // Without a menu source of its own, the scene's music comes from BGSounds, so that is stopped
  // instead.
  if (audioSource) audioSource->Pause();
  else if (BGSounds::Instance) BGSounds::Instance->Stop();
}

void SoundManager::SetSoundBGType() {
  BGSounds* bg = BGSounds::Instance;
  if (!bg) return;
  // The secret area is tested first because typeMap still describes the main level while the hero
  // is below.
  if (GameData::inSecretMap) {
    switch (GameData::typeUnderMap) {
      case Constants::UNDER_WATER_MAP: bg->PlayMusic(bg->water_bonus); break;
      case Constants::UNDER_HIDDEN_MAP:
      case Constants::HIDDEN_MAP: bg->PlayMusic(bg->underground_bonus); break;
      case Constants::SKY_MAP: bg->PlayMusic(bg->clouds_bonus); break;
      default: break;  // no music of its own: the current music goes on
    }
    return;
  }
  // The boss test comes before the Christmas one, so a boss level keeps its castle music during
  // the event.
  if (GameData::typeMap == Constants::BOSS_MAP) bg->PlayMusic(bg->castle_music);
  else if (GameData::isNoel) bg->PlayMusic(bg->noel_music);
  else bg->PlayMusic(bg->AudioClipBG());
}
