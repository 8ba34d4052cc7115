// Templates of the two kept-alive sound players, with every clip set from the
// game's generated sounds.
#include "core/BGSounds.h"
#include "art/GameSounds.h"
#include "core/SoundBase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace {

using engine::AudioClip;

// The generated sounds are registered before any clip is looked up by name. Both builders do this
// themselves, so neither depends on the other having run first.
void BuildSoundBase(engine::GameObject& root) {
  RegisterGameSounds();
  root.AddComponent<engine::AudioSource>();
  auto* s = root.AddComponent<SoundBase>();
  // A member pointer names a field of the class, not of one object, so the table can be static and
  // shared by every SoundBase built here.
  struct Field {
    AudioClip SoundBase::*clip;
    const char* name;
  };
  // The compiler checks the member but not the string, so a misspelt name still builds. A clip
  // field without a row is not set by this builder.
  static const Field fields[] = {
      {&SoundBase::acButtonClick, "acButtonClick"},
      {&SoundBase::acCoin, "acCoin"},
      {&SoundBase::acPlayerJump, "acPlayerJump"},
      {&SoundBase::acEatMush, "acEatMush"},
      {&SoundBase::acEatDiamond, "acEatDiamond"},
      {&SoundBase::mushroom_appear, "mushroom_appear"},
      {&SoundBase::gameover, "gameover"},
      {&SoundBase::high_score, "high_score"},
      {&SoundBase::killed_by_bullet, "killed_by_bullet"},
      {&SoundBase::jump, "jump"},
      {&SoundBase::bird_stone, "bird_stone"},
      {&SoundBase::shot, "shot"},
      {&SoundBase::trampoline_jump, "trampoline_jump"},
      {&SoundBase::pipe_enter, "pipe_enter"},
      {&SoundBase::player_decrease, "player_decrease"},
      {&SoundBase::block_destroyed, "block_destroyed"},
      {&SoundBase::explosion, "explosion"},
      {&SoundBase::enemy_killed, "enemy_killed"},
      {&SoundBase::hit_block, "hit_block"},
      {&SoundBase::giant_snail_Shoot, "giant_snail_Shoot"},
      {&SoundBase::giant_snail_Laze, "giant_snail_Laze"},
      {&SoundBase::giant_snail_Hurt, "giant_snail_Hurt"},
      {&SoundBase::giant_snail_Die, "giant_snail_Die"},
      {&SoundBase::ballon, "ballon"},
      {&SoundBase::die_player, "die_player"},
      {&SoundBase::cheer, "cheer"},
      {&SoundBase::loop_countDown, "loop_countDown"},
      {&SoundBase::shield_impact, "shield_impact"},
      {&SoundBase::shield, "shield"},
      {&SoundBase::claim_item, "claim_item"},
      {&SoundBase::purchase, "purchase"},
      {&SoundBase::iron_block_impact, "iron_block_impact"},
  };
  // For the second row this reads s->acCoin = AudioClip::Named("acCoin").
  for (const Field& f : fields) s->*(f.clip) = AudioClip::Named(f.name);
}

void BuildBGSounds(engine::GameObject& root) {
  RegisterGameSounds();
  auto* src = root.AddComponent<engine::AudioSource>();
  // Looping belongs to the source, not to a clip, so it holds for whichever track is set on it.
  src->loop = true;
  auto* m = root.AddComponent<BGSounds>();
  m->castle_music = AudioClip::Named("castle_music");
  m->clouds_bonus = AudioClip::Named("clouds_bonus");
  m->underground_bonus = AudioClip::Named("underground_bonus");
  m->water_bonus = AudioClip::Named("water_bonus");
  m->world1_music = AudioClip::Named("world1_music");
  m->boss_music = AudioClip::Named("boss_music");
  m->levelclear = AudioClip::Named("levelclear");
  m->noel_music = AudioClip::Named("noel_music");
}

// The initialiser runs during static initialisation and only hands the builders over. The returned
// true just gives the constant a value. Nothing else refers to it, so a linker may drop this
// object file if it is moved into a static library.
const bool registered = [] {
  engine::Resources::RegisterTemplate("Prefabs/Sound/SoundBase", BuildSoundBase);
  engine::Resources::RegisterTemplate("Prefabs/Sound/BGSounds", BuildBGSounds);
  return true;
}();

}  // namespace
