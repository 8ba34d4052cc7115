#pragma once
// `tamso --log-events`: one line on standard output for each change of the
// hero's state, each death, each change of the level's game state, each
// scene load, each enemy death and each change of the score, so a scripted
// run can be checked from outside. Each line starts with the frame it
// happened in:
//   312 event hero_state MOVE_RIGHT
//   <frame> event hero_die
//   event game_state GAMEOVER
//   event scene_load MainPlay
//   event enemy_die walker
//   event score 100
// and what the level's objects report: pickups, bumps and the level's end:
//   event pickup coin          (coin, star, mushroom, flower, shield_star, magnet, diamond)
//   event block brick bounce   (brick or question, then what the bump did)
//   event level_end 1 win
//   event level_complete 1     (the level-complete path ran)
// and each purchase in the shop, with the coins it took:
//   event buy flower 300       (mush, flower, shield, showhidden, skin<n>)
// and, at the orderly quit, the state the run ends in:
//   event end frame 1500 hero 41.250 -2.650 NORMAL game_state RUNNING score 0 coins 2 coin_total 2
#include <functional>
#include <string>

void EnableEventLog(bool on);
bool EventLogEnabled();

namespace EventLog {

// Writes "event <kind>" or "event <kind> <value>" while the log is on.
void Emit(const std::string& kind, const std::string& value = "");
// Changes announced where they happen (a game over lasts one frame, too short
// for the once-a-frame watch); the watch then does not repeat them.
void NoteHeroState(int state);
void NoteGameState(int state);
// The score total (GameData.scores), when it differs from the last one written.
void NoteScore();

std::string HeroStateName(int state);
std::string GameStateName(int state);

// Tests catch the lines instead of standard output (an empty sink restores it).
void SetSink(std::function<void(const std::string&)> sink);

}  // namespace EventLog
