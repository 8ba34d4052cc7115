#include "frontend/AchievementController.h"

namespace {
std::vector<AchievementController::Report>& Log() {
  static std::vector<AchievementController::Report> reports;
  return reports;
}
}  // namespace

void AchievementController::CheckQuestEnemyBoss(const std::string& name, TypeQuest kind) {
  Log().push_back({Report::Entry::EnemyBoss, kind, name, 0});
}

void AchievementController::AddProgressQuest(TypeQuest kind) { Log().push_back({Report::Entry::Progress, kind, "", 0}); }

void AchievementController::AddProgressQuestDestroyBlock(int idBlock) {
  Log().push_back({Report::Entry::DestroyBlock, TypeQuest::destroy_block, "", idBlock});
}

const std::vector<AchievementController::Report>& AchievementController::Reports() { return Log(); }

int AchievementController::CountEnemyBoss(const std::string& name) {
  int n = 0;
  for (const Report& r : Log()) n += r.entry == Report::Entry::EnemyBoss && r.name == name;
  return n;
}

void AchievementController::ClearReports() { Log().clear(); }
