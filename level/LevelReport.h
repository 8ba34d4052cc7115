#pragma once
// Problems found while building a level file: errors (the level is broken
// there) and warnings (content that is not there yet). Each names its place.
#include <string>
#include <vector>

struct LevelProblem {
  bool error = true;
  std::string where;  // "object 12 'goomba' (layer enemies)"
  std::string what;
};

class LevelReport {
 public:
  explicit LevelReport(std::string file = {}) : file_(std::move(file)) {}
  void Error(std::string where, std::string what);
  void Warning(std::string where, std::string what);
  const std::vector<LevelProblem>& problems() const { return problems_; }
  int ErrorCount() const;
  const std::string& file() const { return file_; }
  // Problems also go to the log (errors always, warnings while logging is on).
  bool toLog = true;

 private:
  std::string file_;
  std::vector<LevelProblem> problems_;
};
