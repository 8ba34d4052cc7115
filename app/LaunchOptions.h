#pragma once
// The tamso executable's command line: the one parser every option goes
// through, driven by one table that also writes --help.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player/InputScript.h"

struct LaunchOptions {
  bool headless = false;
  int frames = -1;  // -1: until quit
  std::string dataDir;
  std::string screenshot;
  bool logScenes = false;
  std::optional<uint32_t> seed;
  bool logAnalytics = false;
  bool logEvents = false;
  bool checkLevels = false;
  int playLevel = 0;
  std::string inputFile;
  std::vector<ScriptedInput> inputScript;  // read and checked from inputFile
  bool help = false;

  // One option: its name, whether a value follows it, the value's name in
  // the help, what it does, and how it reads its value (false, with one line
  // in error, for a bad one).
  struct Option {
    const char* name;
    bool takesValue;
    const char* valueName;
    const char* help;
    bool (*apply)(LaunchOptions& o, const std::string& value, std::string& error);
  };
  static const std::vector<Option>& Table();

  // Parses argv[1..]; on a bad option or value returns nullopt and sets error
  // to one line naming it.
  static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
  // The --help text: a usage line, then one line per option.
  static std::string Usage();
  // $XDG_DATA_HOME/tamso, or ~/.local/share/tamso.
  static std::string DefaultDataDir();
};
