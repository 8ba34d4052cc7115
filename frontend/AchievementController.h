#pragma once
// Quest progress reports. The quest chains themselves live with the menus;
// until they do, the reports are only recorded so the game and its tests can
// see what was credited.
#include <string>
#include <vector>

enum class TypeQuest { enemy = 0, buy_item = 1, destroy_block = 2, spin = 3, hiden_block = 4, collect_coins = 5,
                       block_bonus = 6, kill_boss = 7, revive = 8 };

class AchievementController {
 public:
  struct Report {
    TypeQuest kind;
    std::string name;  // the killed enemy's name, or empty
    int id = -1;       // the destroyed block's number, or -1
  };

  static void CheckQuestEnemyBoss(const std::string& name, TypeQuest kind);
  static void AddProgressQuest(TypeQuest kind);
  static void AddProgressQuestDestroyBlock(int idBlock);

  static const std::vector<Report>& Reports();
  static int Count(TypeQuest kind);
  static void ClearReports();
};
