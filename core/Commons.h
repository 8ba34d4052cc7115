#pragma once
// Debug helpers. Log writes nothing. Assert is only used where the game means
// to stop: a false condition raises std::runtime_error with the message,
// "{0}", "{1}", ... replaced by the arguments.
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class Commons {
 public:
  template <class... Args>
  static void Log(Args&&...) {}

  template <class... Args>
  static void Assert(bool condition, std::string_view message = "Assertion failed", Args&&... args) {
    if (condition) return;
    std::vector<std::string> texts;
    (texts.push_back(ToText(args)), ...);
    throw std::runtime_error(Format(message, texts));
  }

  // Replaces "{n}" by the n-th text; other text is kept as it is.
  static std::string Format(std::string_view message, const std::vector<std::string>& args);

 private:
  template <class T>
  static std::string ToText(const T& v) {
    std::ostringstream s;
    s << v;
    return s.str();
  }
};
