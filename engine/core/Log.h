#pragma once
// One global switch for the game's debug log; errors always go to stderr.
#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  static void Info(std::string_view msg);      // written only while enabled
  static void Warning(std::string_view msg);   // written only while enabled
  static void Error(std::string_view msg);     // always written to stderr
  // Reports a content or setup problem once per distinct text.
  static void ErrorOnce(std::string_view msg);
  static void SetEnabled(bool on);
  static bool Enabled();
  // Tests read what was reported.
  static const std::string& LastError();
  static int ErrorCount();
  static void ResetCounters();
};

}  // namespace engine
