#pragma once
// `tamso --input FILE`: a timed script of button presses and releases,
// replayed through the same calls as the touch controls. One event a line:
//   <seconds> press <button>
//   <seconds> release <button>
//   <seconds> tap <name>
// with buttons left, right, down, jump, shoot, any named on-screen button,
// and seconds since the level started or the run began (never going back). Blank lines and lines starting with
// '#' are skipped; a '#' after an event starts a comment.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "player/TamsoControls.h"

struct ScriptedInput {
  float time = 0;
  bool press = true;
  TamsoControls::Button button = TamsoControls::Button::Left;
  std::string widget;  // "<seconds> tap <widget>": clicks the named on-screen button
  int line = 0;
};

// Parses a whole script. On the first malformed line returns false with
// error "tamso: NAME:LINE: what is wrong".
bool ParseInputScript(std::string_view text, const std::string& name, std::vector<ScriptedInput>& out,
                      std::string& error);

// Reads and parses a script file: a regular file of at most 1 MiB. False
// (and the error as above, or "tamso: FILE: why it cannot be read") when it
// cannot be used.
bool ReadInputScript(const std::string& path, std::vector<ScriptedInput>& out, std::string& error);
// Replays the script. With fromRunStart it replays from the first scene on
// and its seconds count unscaled time since the run began (so it can tap
// through the menus and past a pause); otherwise from the first level start
// on, in game time.
void UseInputScript(std::vector<ScriptedInput> events, bool fromRunStart = false);
// ReadInputScript, then UseInputScript on success.
bool LoadInputScript(const std::string& path, std::string& error, bool fromRunStart = false);
const std::vector<ScriptedInput>& LoadedInputScript();
void ClearInputScript();

// The replayer: counts game time from its start and sends each event to the
// level's controls when its time comes. Kept alive across level reloads.
class InputScript : public engine::Behaviour {
 public:
  static constexpr int EXECUTION_ORDER = -100;  // before the controls' own step

  std::vector<ScriptedInput> events;
  // Counts unscaled time (the whole-run replay) instead of game time.
  bool unscaled = false;
  float elapsed = 0;
  size_t next = 0;

  InputScript();
  void Update() override;
  bool finished() const { return next >= events.size(); }
};
