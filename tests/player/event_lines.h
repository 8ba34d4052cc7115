#pragma once
// Lines of `--log-events` without their leading frame number, for tests that
// compare what happened rather than when.
#include <cctype>
#include <string>

inline std::string WithoutFrame(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
  if (i > 0 && line.compare(i, 7, " event ") == 0) return line.substr(i + 1);
  return line;
}
