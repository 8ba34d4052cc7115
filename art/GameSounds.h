#pragma once

#include <string>
#include <vector>

// The game's sound effects and music, made by the synthesizer. RegisterGameSounds()
// adds them all to engine::ClipLibrary (idempotent: a second call does nothing).
//
// Effects, named as the sound player's clip fields:
//   acButtonClick, acCoin, acPlayerJump, acEatMush, acEatDiamond, mushroom_appear,
//   gameover, high_score, killed_by_bullet, jump, bird_stone, shot,
//   trampoline_jump, pipe_enter, player_decrease, block_destroyed, explosion,
//   enemy_killed, hit_block, giant_snail_Shoot, giant_snail_Laze,
//   giant_snail_Hurt, giant_snail_Die, ballon, die_player, cheer,
//   loop_countDown (a one-second tick that loops), shield_impact, shield,
//   claim_item, purchase, iron_block_impact.
// Music, named as the music player's clip fields; all loop except levelclear,
// a short fanfare that plays once:
//   world1_music (levels), castle_music (boss map), boss_music, clouds_bonus
//   (sky area), underground_bonus (hidden areas and the menus), water_bonus
//   (under water), noel_music (Christmas levels), levelclear.
void RegisterGameSounds();

const std::vector<std::string>& GameEffectNames();
const std::vector<std::string>& GameMusicNames();
