/*
 * Reads a timed script of button events and plays it back into the game. Parsing fills a list,
 * UseInputScript stores it for the process, and a scene-load hook creates one replayer object with
 * its own copy. That object survives scene changes, runs its clock in Update and sends the events
 * that have come due. A script that fails to parse leaves the stored one as it was.
 */
#include "player/InputScript.h"

#include <cctype>
#include <cmath>
#include <sstream>

#include "engine/core/FileRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/core/World.h"
#include "scenes/SceneNames.h"

using namespace engine;

namespace {

std::vector<ScriptedInput> gScript;
// Kept apart from the list, because a script with no events still counts as loaded.
bool gLoaded = false;
bool gFromRunStart = false;

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter: std::tolower is undefined for negative values, which a plain char can hold.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
  return true;
}

std::string Where(const std::string& name, int line) { return "tamso: " + name + ":" + std::to_string(line) + ": "; }

// A time: a plain decimal number of seconds, finite and not negative.
bool ParseSeconds(const std::string& word, float& out) {
  if (word.empty()) return false;
  size_t used = 0;
  double v = 0;
  try {
    v = std::stod(word, &used);
  } catch (...) {
    return false;
  }
  // std::stod stops quietly at the first character it cannot use, so "1.5s" gives 1.5 with 3 of 4
  // characters used and is refused here. It also accepts "inf" and "nan", which the finite test
  // catches.
  if (used != word.size() || !std::isfinite(v) || v < 0) return false;
  out = float(v);
  return true;
}

// Starts the replayer with the first scene (the whole-run replay) or the
// first level scene.
void InstallHook() {
  // The hook is added once and stays for the life of the process, so after ClearInputScript it is
  // gLoaded that keeps it idle.
  static const bool installed = [] {
    World::AddHook(FrameStage::SceneLoaded, [] {
      if (!gLoaded) return;
      if (!gFromRunStart && !SameName(SceneManager::ActiveSceneName(), scenes::MAIN_PLAY)) return;
      // The replayer lives on through scene loads, so a later load must not start a second one
      // that would send the events again.
      if (FindObjectOfType<InputScript>(true)) return;
      GameObject* g = GameObject::Create("InputScript");
      DontDestroyOnLoad(g);
      auto* replay = g->AddComponent<InputScript>();
      // This is a copy: clearing or replacing the stored script does not disturb a replay already
      // running.
      replay->events = gScript;
      replay->unscaled = gFromRunStart;
    });
    return true;
  }();
  (void)installed;
}

}  // namespace

bool ParseInputScript(std::string_view text, const std::string& name, std::vector<ScriptedInput>& out,
                      std::string& error) {
  // After a failure, out holds the events read before the bad line, so callers must go by the
  // return value.
  out.clear();
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNo = 0;
  float last = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // getline leaves the carriage return of a Windows line ending in place.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // The cut comes before the split into words, so a '#' ends the line even inside a name. As
    // exactly three words are required, a tapped button's name can hold neither '#' nor spaces.
    if (size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    ScriptedInput ev;
    ev.line = lineNo;
    if (w.size() < 3) {
      error = Where(name, lineNo) + "expected \"<seconds> press|release <button>\"";
      return false;
    }
    if (w.size() > 3) {
      error = Where(name, lineNo) + "unexpected \"" + w[3] + "\" after the button";
      return false;
    }
    if (!ParseSeconds(w[0], ev.time)) {
      error = Where(name, lineNo) + "\"" + w[0] + "\" is not a time in seconds";
      return false;
    }
    if (w[1] == "press") ev.press = true;
    else if (w[1] == "release") ev.press = false;
    else if (w[1] == "tap") ev.widget = w[2];
    else {
      error = Where(name, lineNo) + "unknown action \"" + w[1] + "\" (press, release or tap)";
      return false;
    }
    // A filled widget marks a tap, whose third word is a free name and not one of the control
    // buttons.
    if (ev.widget.empty() && !TamsoControls::ParseButton(w[2], ev.button)) {
      error = Where(name, lineNo) + "unknown button \"" + w[2] + "\" (left, right, down, jump or shoot)";
      return false;
    }
    // Equal times are allowed and keep their file order. Times that go back must be refused, since
    // the replay stops at the first event that is not yet due.
    if (ev.time < last) {
      error = Where(name, lineNo) + "time " + w[0] + " is before the line above";
      return false;
    }
    last = ev.time;
    out.push_back(ev);
  }
  return true;
}

bool ReadInputScript(const std::string& path, std::vector<ScriptedInput>& out, std::string& error) {
  // A directory or a pipe is refused like a malformed script, not replayed as an empty one.
  std::string text, why;
  if (!ReadRegularFile(path, MAX_SETTINGS_FILE_BYTES, text, why)) {
    error = "tamso: " + path + ": " + why;
    return false;
  }
  return ParseInputScript(text, path, out, error);
}

void UseInputScript(std::vector<ScriptedInput> events, bool fromRunStart) {
  gScript = std::move(events);
  gLoaded = true;
  gFromRunStart = fromRunStart;
  InstallHook();
}

bool LoadInputScript(const std::string& path, std::string& error, bool fromRunStart) {
  std::vector<ScriptedInput> events;
  if (!ReadInputScript(path, events, error)) return false;
  UseInputScript(std::move(events), fromRunStart);
  return true;
}

const std::vector<ScriptedInput>& LoadedInputScript() { return gScript; }

void ClearInputScript() {
  gScript.clear();
  gLoaded = false;
  gFromRunStart = false;
}

InputScript::InputScript() { SetExecutionOrder(EXECUTION_ORDER); }

void InputScript::Update() {
  elapsed += unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
  // The small margin absorbs rounding in the summed frame times. The loop sends everything due in
  // one frame: with events at 0.50 and 0.51 and a clock going from 0.49 to 0.52, both go out, in
  // order.
  while (next < events.size() && events[next].time <= elapsed + 1e-5f) {
    // The index moves on before the event is handled, so one that has to be skipped is not tried
    // again.
    const ScriptedInput& ev = events[next++];
    if (!ev.widget.empty()) {
      GameObject* g = GameObject::Find(ev.widget);
      Button* b = g ? g->GetComponent<Button>() : nullptr;
      if (b && b->interactable()) b->onClick.Invoke();
      else Log::Error("input script line " + std::to_string(ev.line) + ": no button \"" + ev.widget + "\" on screen; skipped");
      continue;
    }
    TamsoControls* c = TamsoControls::Instance;
    if (!c) {
      Log::ErrorOnce("input script line " + std::to_string(ev.line) + ": no controls in this scene; skipped");
      continue;
    }
    if (ev.press) c->Press(ev.button);
    else c->Release(ev.button);
  }
}
