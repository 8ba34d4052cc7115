/*
 * Turns the command line into a LaunchOptions by walking the arguments once and handing each
 * option to its entry in a static table. An entry's function stores the value, or writes one line
 * of error and returns false, which ends the parse with no result. The same table yields the help
 * text, so an entry added there is parsed and documented together. The data directory is settled
 * last, from the environment, when no argument gave one.
 */
#include "app/LaunchOptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

// Leaves out untouched unless the whole string is a number within lo to hi. Leading spaces and a
// plus sign pass, as strtoll accepts them.
bool ParseInt(const std::string& s, long long lo, long long hi, long long& out) {
  // strtoll would read an empty string as 0 with end on the terminator, which passes the tests
  // below.
  if (s.empty()) return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so a stale value would reject
  // a good number.
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  // "12x" stops at the x, and "abc" stops at its first letter, so both fail on *end.
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace

const std::vector<LaunchOptions::Option>& LaunchOptions::Table() {
  using O = LaunchOptions;
  // Built on the first call and kept until exit, so Parse can hold pointers into it. A flag's
  // function returns the true it has just assigned, which also signals success.
  static const std::vector<Option> table = {
      {"--headless", false, "", "no window and no audio device; a fixed frame time of 1/60 s",
       [](O& o, const std::string&, std::string&) { return o.headless = true; }},
      {"--frames", true, "N", "quit in order after N frames",
       [](O& o, const std::string& v, std::string& error) {
         long long n = 0;
         // The upper bound makes the narrowing to int below lossless. A negative count is refused,
         // so -1 remains the mark for no limit.
         if (!ParseInt(v, 0, std::numeric_limits<int>::max(), n)) {
           error = "tamso: --frames needs a whole number of 0 or more, not '" + v + "'";
           return false;
         }
         o.frames = int(n);
         return true;
       }},
      {"--data-dir", true, "DIR", "where the saved progress and the service files live",
       [](O& o, const std::string& v, std::string&) {
         o.dataDir = v;
         return true;
       }},
      {"--screenshot", true, "FILE", "write the last frame as a PNG before quitting (headless too)",
       [](O& o, const std::string& v, std::string&) {
         o.screenshot = v;
         return true;
       }},
      {"--log-scenes", false, "", "print 'scene <name>' each time a scene activates",
       [](O& o, const std::string&, std::string&) { return o.logScenes = true; }},
      {"--seed", true, "N", "fix the random seed",
       [](O& o, const std::string& v, std::string& error) {
         long long n = 0;
         if (!ParseInt(v, 0, std::numeric_limits<uint32_t>::max(), n)) {
           error = "tamso: --seed needs a whole number from 0 to 4294967295, not '" + v + "'";
           return false;
         }
         o.seed = uint32_t(n);
         return true;
       }},
      {"--play-level", true, "N", "start level N (1 to 110) directly, skipping the menus",
       [](O& o, const std::string& v, std::string& error) {
         long long n = 0;
         // Refusing 0 keeps playLevel == 0 free to mean that no level was asked for, which main
         // tests.
         if (!ParseInt(v, 1, 110, n)) {
           error = "tamso: --play-level needs a level from 1 to 110, not '" + v + "'";
           return false;
         }
         o.playLevel = int(n);
         return true;
       }},
      {"--input", true, "FILE", "replay a timed script of button presses (see README)",
       [](O& o, const std::string& v, std::string& error) {
         o.inputFile = v;
         return ReadInputScript(v, o.inputScript, error);
       }},
      {"--log-events", false, "", "print the hero's state changes, deaths and the level's game states",
       [](O& o, const std::string&, std::string&) { return o.logEvents = true; }},
      {"--log-analytics", false, "", "print each analytics event as one JSON object a line",
       [](O& o, const std::string&, std::string&) { return o.logAnalytics = true; }},
      {"--check-levels", false, "", "load every shipped level and report anything missing or malformed",
       [](O& o, const std::string&, std::string&) { return o.checkLevels = true; }},
      {"--help", false, "", "print this help", [](O& o, const std::string&, std::string&) { return o.help = true; }},
  };
  return table;
}

std::string LaunchOptions::Usage() {
  std::string usage = "usage: tamso [options]\n";
  std::vector<std::string> left;
  size_t width = 0;
  for (const Option& opt : Table()) {
    std::string l = opt.name;
    if (opt.takesValue) l += std::string(" ") + opt.valueName;
    // The widest left column is "--screenshot FILE" with 17 characters, so "--help" gets 17 - 6 +
    // 2 = 13 spaces and the help texts line up.
    width = std::max(width, l.size());
    left.push_back(l);
  }
  for (size_t i = 0; i < left.size(); ++i)
    usage += "  " + left[i] + std::string(width - left[i].size() + 2, ' ') + Table()[i].help + "\n";
  // Drops the last newline, because main prints the text with puts, which adds one.
  usage.pop_back();
  return usage;
}

std::string LaunchOptions::DefaultDataDir() {
  // A variable that is set but empty counts as unset here and for HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tamso";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tamso";
  return ".tamso";
}

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string a = args[i] == "-h" ? "--help" : args[i];
    const Option* opt = nullptr;
    for (const Option& candidate : Table())
      if (a == candidate.name) opt = &candidate;
    if (!opt) {
      error = "tamso: unknown option '" + args[i] + "' (see --help)";
      return std::nullopt;
    }
    std::string value;
    if (opt->takesValue) {
      // An empty value is refused, so an empty dataDir, screenshot or inputFile means the option
      // was not given.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = "tamso: option " + a + " needs a value";
        return std::nullopt;
      }
      // Steps past the value so the loop does not read it as an option. A repeated option
      // overwrites the earlier value.
      value = args[++i];
    }
    if (!opt->apply(o, value, error)) return std::nullopt;
  }
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  return o;
}
