#pragma once
// The tamso executable's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
  bool help = false;

  // Parses argv[1..]; on a bad option or value returns nullopt and sets error
  // to one line naming it.
  static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();
  // $XDG_DATA_HOME/tamso, or ~/.local/share/tamso.
  static std::string DefaultDataDir();
};
