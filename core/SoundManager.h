#pragma once
// The per-scene sound component: the menu music source, the settings buttons
// that switch music and effects, and the choice of the area music in a level.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class SoundManager : public engine::Behaviour {
 public:
  // This scene's component; set at start.
  static inline SoundManager* Instance = nullptr;

  // Set by the scene; any of them may be missing.
  engine::Ref<engine::GameObject> btnOnSound, btnOffSound, btnOffEffect, btnOnEffect;
  engine::Ref<engine::AudioSource> audioSource;  // the menu music
  // The component's own source (the level's countdown loop and item sounds).
  engine::Ref<engine::AudioSource> audio;

  void Start() override;
  void OnDestroy() override;

  // The settings buttons.
  void OnSound();
  void OffSound();
  void OnEffect();
  void OffEffect();

  void PlaySoundMainMenu();
  void PauseSoundMainMenu();
  // Plays the music of the area the hero is in.
  void SetSoundBGType();

 private:
  static void Show(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off);
};
