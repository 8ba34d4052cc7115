#pragma once
// The sound-effect player: one kept-alive object with one effect source and
// every effect clip of the game. Every part of the game that makes a noise
// calls it with one of these clips.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class SoundBase : public engine::Behaviour {
 public:
  // The kept-alive player; null until the first one starts.
  static inline SoundBase* Instance = nullptr;

  engine::Ref<engine::AudioSource> audioSource;

  engine::AudioClip acButtonClick, acCoin, acPlayerJump, acEatMush, acEatDiamond, mushroom_appear, gameover,
      high_score, killed_by_bullet, jump, bird_stone, shot, trampoline_jump, pipe_enter, player_decrease,
      block_destroyed, explosion, enemy_killed, hit_block, giant_snail_Shoot, giant_snail_Laze, giant_snail_Hurt,
      giant_snail_Die, ballon, die_player, cheer, loop_countDown, shield_impact, shield, claim_item, purchase,
      iron_block_impact;

  void Start() override;
  void OnDestroy() override;

  // Plays the clip from the start on the effect source, cutting whatever it played.
  void PlaySound(const engine::AudioClip& ac);
  // A one-shot for frequent sounds (kills): dropped while the source is busy,
  // and silent until a level has been chosen in this run.
  void PlaySoundEffect(const engine::AudioClip& ac);
  // Plays the clip looped (PlaySoundLoop) or once (PlaySoundOnWake) on the
  // scene's SoundManager source.
  void PlaySoundLoop(const engine::AudioClip& clip);
  void PlaySoundOnWake(const engine::AudioClip& clip);
  void PauseAudio();

  // The saved switches: "sound" is the music (1 off, 0 on), "effect" the
  // effects. Stored as floats; read at every play.
  static void SetSound(int value);
  static void SetEffect(int value);
  static int GetSound();
  static int GetEffect();
  static bool MusicOff() { return GetSound() == 1; }
  static bool EffectsOff() { return GetEffect() == 1; }

 private:
  void PlayOnSceneSource(const engine::AudioClip& clip, bool looped);
};
