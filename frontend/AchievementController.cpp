#include "frontend/AchievementController.h"

namespace {
std::vector<AchievementController::Report>& Store() {
  static std::vector<AchievementController::Report> reports;
  return reports;
}
}  // namespace

void AchievementController::CheckQuestEnemyBoss(const std::string& name, TypeQuest kind) {
  Store().push_back({kind, name, -1});
}

void AchievementController::AddProgressQuest(TypeQuest kind) { Store().push_back({kind, "", -1}); }

void AchievementController::AddProgressQuestDestroyBlock(int idBlock) {
  Store().push_back({TypeQuest::destroy_block, "", idBlock});
}

const std::vector<AchievementController::Report>& AchievementController::Reports() { return Store(); }

int AchievementController::Count(TypeQuest kind) {
  int n = 0;
  for (const Report& r : Store()) n += r.kind == kind;
  return n;
}

void AchievementController::ClearReports() { Store().clear(); }
