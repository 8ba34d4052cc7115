/*
 * Fills numbered placeholders in one left-to-right pass, so braces inside an inserted argument are
 * not expanded again.
 */
#include "core/Commons.h"

std::string Commons::Format(std::string_view message, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < message.size(); ++i) {
    if (message[i] == '{') {
      size_t close = message.find('}', i);
      if (close != std::string_view::npos && close > i + 1) {
        std::string_view digits = message.substr(i + 1, close - i - 1);
        // The six-digit cap keeps std::stoul in range; "{x}" or an index past the arguments is
        // copied as written.
        bool allDigits = digits.size() <= 6 && digits.find_first_not_of("0123456789") == std::string_view::npos;
        if (allDigits) {
          size_t n = std::stoul(std::string(digits));
          if (n < args.size()) {
            out += args[n];
            i = close;
            continue;
          }
        }
      }
    }
    out += message[i];
  }
  return out;
}
