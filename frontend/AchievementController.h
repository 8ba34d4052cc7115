#pragma once
// Stand-in for the quest tracker: it takes the three progress reports the
// level objects send and records them, so the game can send them now and the
// quest chains can read them once they exist. Static, like the reports' callers.
#include <string>
#include <vector>

// The quest kinds.
enum class TypeQuest : int {
  enemy = 0,
  buy_item = 1,
  destroy_block = 2,
  spin = 3,
  hiden_block = 4,
  collect_coins = 5,
  block_bonus = 6,
  kill_boss = 7,
  revive = 8,
};

class AchievementController {
 public:
  struct Report {
    enum class Entry { EnemyBoss, Progress, DestroyBlock };
    Entry entry = Entry::Progress;
    TypeQuest kind = TypeQuest::enemy;
    std::string name;  // the killed object's name (EnemyBoss)
    int idBlock = 0;   // DestroyBlock
  };

  // A killed enemy or boss, by its object's name (quests match a word in it).
  static void CheckQuestEnemyBoss(const std::string& name, TypeQuest kind);
  static void AddProgressQuest(TypeQuest kind);
  static void AddProgressQuestDestroyBlock(int idBlock);

  // What was reported since the last clear, in order.
  static const std::vector<Report>& Reports();
  static int CountEnemyBoss(const std::string& name);
  static void ClearReports();
};
