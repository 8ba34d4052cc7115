/*
 * Stores each problem in the order it was reported and, while toLog is set, also writes it to the
 * log as one line.
 */
#include "level/LevelReport.h"

#include "engine/core/Log.h"

namespace {
std::string Line(const std::string& file, const LevelProblem& p) {
  std::string s = file.empty() ? std::string() : file + ": ";
  if (!p.where.empty()) s += p.where + ": ";
  return s + p.what;
}
}  // namespace

void LevelReport::Error(std::string where, std::string what) {
  problems_.push_back({true, std::move(where), std::move(what)});
  // Reads the stored copy, because where and what have been moved from.
  if (toLog) engine::Log::Error(Line(file_, problems_.back()));
}

void LevelReport::Warning(std::string where, std::string what) {
  problems_.push_back({false, std::move(where), std::move(what)});
  if (toLog) engine::Log::Warning(Line(file_, problems_.back()));
}

int LevelReport::ErrorCount() const {
  int n = 0;
  for (const LevelProblem& p : problems_) n += p.error ? 1 : 0;
  return n;
}
