/*
 * Turns changes in the game into text lines. Hooks poll the hero, the level and the score once a
 * frame and report scene loads and the quit, while other code announces events directly through
 * Emit and the Note functions. Both routes compare against the same remembered values, so a change
 * announced where it happens is not written again by the poll.
 */
#include "player/EventLog.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/GameController.h"
#include "core/GameData.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "player/TamsoPlayerController.h"

namespace {

bool gEnabled = false;
std::function<void(const std::string&)> gSink;
// -1 lies outside the named states 0 to 6, so the next look reports whatever state it finds.
int gLastHero = -1;
int gLastGame = -1;
// These are compared as addresses and not dereferenced, so they may outlive the objects they point
// to.
const void* gLastHeroObj = nullptr;
const void* gLastGameObj = nullptr;
long long gLastScore = 0;

void Write(const std::string& line) {
  if (gSink) {
    gSink(line);
    return;
  }
  std::fputs((line + "\n").c_str(), stdout);
  // Flushing per line lets a program reading the output through a pipe see the event at once.
  std::fflush(stdout);
}

// Once a frame, after the late step: report what changed since the last look.
void Watch() {
  if (!gEnabled) return;
  if (TamsoPlayerController* hero = TamsoPlayerController::Instance) {
    // A new hero starts a fresh history. If the old one was last seen as NORMAL (0) and the new
    // one is NORMAL too, the reset to -1 still gets the new one a line.
    if (hero != gLastHeroObj) {
      gLastHeroObj = hero;
      gLastHero = -1;
    }
    if (int(hero->playerState) != gLastHero) EventLog::NoteHeroState(hero->playerState);
  }
  if (GameController* gc = GameController::Instance) {
    if (gc != gLastGameObj) {
      gLastGameObj = gc;
      gLastGame = -1;
    }
    if (int(gc->gameState) != gLastGame) EventLog::NoteGameState(gc->gameState);
  }
  EventLog::NoteScore();
}

// The state the run ends in, one line at the orderly quit.
void EmitEndState() {
  if (!gEnabled) return;
  std::ostringstream line;
  line.setf(std::ios::fixed);
  line.precision(3);
  line << "frame " << engine::Time::frameCount;
  if (TamsoPlayerController* hero = TamsoPlayerController::Instance) {
    const engine::Vec3 p = hero->transform()->position();
    line << " hero " << p.x << " " << p.y << " " << EventLog::HeroStateName(hero->playerState);
  } else {
    line << " hero none";
  }
  if (GameController* gc = GameController::Instance) line << " game_state " << EventLog::GameStateName(gc->gameState);
  // The stream is in fixed format, so precision 0 prints the score as a whole number, while the
  // position above keeps three decimals.
  line.precision(0);
  line << " score " << GameData::scores << " coins " << GameData::totalCoinsCollect << " coin_total "
       << GameData::GetCoin();
  EventLog::Emit("end", line.str());
}

// The static initialiser runs once per process, so switching the log on again does not add the
// hooks twice. The hooks stay in place when the log goes off, which is why they test gEnabled
// themselves.
void InstallHooks() {
  static const bool installed = [] {
    engine::Application::AddQuitCallback(EmitEndState);
    engine::World::AddHook(engine::FrameStage::Render, Watch);
    engine::World::AddHook(engine::FrameStage::SceneLoaded, [] {
      if (gEnabled) EventLog::Emit("scene_load", engine::SceneManager::ActiveSceneName());
    });
    return true;
  }();
  (void)installed;
}

}  // namespace

void EnableEventLog(bool on) {
  gEnabled = on;
  // A new log remembers nothing of an earlier one (whose hero may have lived
  // at the same address).
  gLastHero = gLastGame = -1;
  gLastHeroObj = gLastGameObj = nullptr;
  // The current total counts as already reported, so a log switched on in mid-run writes no score
  // line until the total changes.
  gLastScore = std::llround(GameData::scores);
  if (on) InstallHooks();
}

bool EventLogEnabled() { return gEnabled; }

namespace EventLog {

void Emit(const std::string& kind, const std::string& value) {
  if (!gEnabled) return;
  // Every line starts with the frame it happened in.
  const std::string frame = std::to_string(engine::Time::frameCount) + " ";
  Write(frame + (value.empty() ? "event " + kind : "event " + kind + " " + value));
}

void NoteHeroState(int state) {
  if (!gEnabled || state == gLastHero) return;
  gLastHero = state;
  // The object is remembered along with the state. Otherwise the next Watch would take this hero
  // for a new one, reset the state to -1 and write the same line again.
  gLastHeroObj = TamsoPlayerController::Instance;
  Emit("hero_state", HeroStateName(state));
}

void NoteGameState(int state) {
  if (!gEnabled || state == gLastGame) return;
  gLastGame = state;
  gLastGameObj = GameController::Instance;
  Emit("game_state", GameStateName(state));
  // A level ends when it is won or lost.
  if (state == GameController::WIN || state == GameController::GAMEOVER)
    Emit("level_end", std::to_string(GameController::Instance ? GameController::Instance->curLevel : GameData::level) +
                          (state == GameController::WIN ? " win" : " lose"));
}

void NoteScore() {
  // The rounded total is what gets compared: going from 100 to 100.4 writes nothing, going on to
  // 100.6 writes 101.
  const long long total = std::llround(GameData::scores);
  if (!gEnabled || total == gLastScore) return;
  gLastScore = total;
  Emit("score", std::to_string(total));
}

std::string HeroStateName(int state) {
  // The names are indexed by the state's number, so their order must follow the controller's enum.
  // A number outside 0 to 6 is printed as digits.
  static const char* names[] = {"NORMAL", "MOVE_LEFT", "MOVE_RIGHT", "SIT_DOWN", "MOVE_TO_CASTE", "MOVE_DOWN", "DIE"};
  return state >= 0 && state < 7 ? names[state] : std::to_string(state);
}

std::string GameStateName(int state) {
  static const char* names[] = {"RUNNING", "GAMEOVER", "NORMAL", "WIN", "MOVE", "PREPARE", "PAUSE"};
  return state >= 0 && state < 7 ? names[state] : std::to_string(state);
}

void SetSink(std::function<void(const std::string&)> sink) { gSink = std::move(sink); }

}  // namespace EventLog
