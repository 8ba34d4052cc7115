#pragma once
// `tamso --log-events`: one line on standard output for each change of the
// hero's state, each death, each change of the level's game state and each
// scene load, so a scripted run can be checked from outside:
//   event hero_state MOVE_RIGHT
//   event hero_die
//   event game_state GAMEOVER
//   event scene_load MainPlay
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

std::string HeroStateName(int state);
std::string GameStateName(int state);

// Tests catch the lines instead of standard output (an empty sink restores it).
void SetSink(std::function<void(const std::string&)> sink);

}  // namespace EventLog
