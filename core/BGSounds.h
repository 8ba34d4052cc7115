#pragma once
// The music player: one kept-alive object with the music source and every
// music clip of the game.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class BGSounds : public engine::Behaviour {
 public:
  // The kept-alive player; null until the first one starts.
  static inline BGSounds* Instance = nullptr;

  engine::Ref<engine::AudioSource> audioSource;

  engine::AudioClip castle_music, clouds_bonus, underground_bonus, water_bonus, world1_music, boss_music, levelclear,
      noel_music;

  void Start() override;
  void OnDestroy() override;

  // Plays the music once a level has been chosen in this run and while the
  // music is on, at the saved music volume. A different clip replaces the one
  // playing; the clip already playing goes on without a restart. Music loops
  // loop; the level-clear fanfare plays once.
  void PlayMusic(const engine::AudioClip& ac);
  void Stop();
  // The level music: Christmas music while the Christmas event runs.
  engine::AudioClip AudioClipBG() const;
};
