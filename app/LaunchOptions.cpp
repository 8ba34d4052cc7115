#include "app/LaunchOptions.h"

#include <cstdlib>
#include <limits>

namespace {
bool ParseInt(const std::string& s, long long lo, long long hi, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}
}  // namespace

std::string LaunchOptions::Usage() {
  return "usage: tamso [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE] [--log-scenes] [--seed N]\n"
         "             [--log-analytics] [--log-events] [--check-levels] [--play-level N] [--input FILE]";
}

std::string LaunchOptions::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tamso";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tamso";
  return ".tamso";
}

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = "tamso: option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!ParseInt(v, 0, std::numeric_limits<int>::max(), n)) {
        error = "tamso: --frames needs a whole number of 0 or more, not '" + v + "'";
        return std::nullopt;
      }
      o.frames = int(n);
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--log-scenes") {
      o.logScenes = true;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseInt(v, 0, std::numeric_limits<uint32_t>::max(), n)) {
        error = "tamso: --seed needs a whole number from 0 to 4294967295, not '" + v + "'";
        return std::nullopt;
      }
      o.seed = uint32_t(n);
    } else if (a == "--log-analytics") {
      o.logAnalytics = true;
    } else if (a == "--log-events") {
      o.logEvents = true;
    } else if (a == "--check-levels") {
      o.checkLevels = true;
    } else if (a == "--play-level") {
      if (!value(v)) return std::nullopt;
      if (!ParseInt(v, 1, 110, n)) {
        error = "tamso: --play-level needs a level from 1 to 110, not '" + v + "'";
        return std::nullopt;
      }
      o.playLevel = int(n);
    } else if (a == "--input") {
      if (!value(o.inputFile)) return std::nullopt;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      error = "tamso: unknown option '" + a + "' (see --help)";
      return std::nullopt;
    }
  }
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  return o;
}
