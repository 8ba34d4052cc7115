#pragma once
// Lines of `--log-events` without their leading frame number, for tests that
// compare what happened rather than when.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "player/EventLog.h"

inline std::string WithoutFrame(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
  if (i > 0 && line.compare(i, 7, " event ") == 0) return line.substr(i + 1);
  return line;
}

// Collects the event log's lines, without their frame numbers, while it lives.
struct EventLines {
  std::vector<std::string> got;
  EventLines() {
    EventLog::SetSink([this](const std::string& l) { got.push_back(WithoutFrame(l)); });
    EnableEventLog(true);
  }
  ~EventLines() {
    EnableEventLog(false);
    EventLog::SetSink({});
  }
  EventLines(const EventLines&) = delete;
  EventLines& operator=(const EventLines&) = delete;
  bool Has(const std::string& l) const { return std::find(got.begin(), got.end(), l) != got.end(); }
  int Count(const std::string& l) const { return int(std::count(got.begin(), got.end(), l)); }
};
