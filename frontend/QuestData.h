#pragma once
// The quest table: rows of quest chains, each quest with its kind, target and
// reward. Read from the "AchievementData" resource (assets/AchievementData.json).
#include <string>
#include <vector>

enum class TypeQuest { enemy = 0, buy_item = 1, destroy_block = 2, spin = 3, hiden_block = 4, collect_coins = 5,
                       block_bonus = 6, kill_boss = 7, revive = 8 };
enum class TypeAchive { power = 0, bomb = 1, coins = 2 };

struct AchiveData {
  TypeAchive typeAchive = TypeAchive::coins;
  std::string strAchive;
  int total = 0;
};

struct QuestData {
  int idQuest = 0;  // row * 100 + index in the row's chain
  std::string strQuest;
  TypeQuest typeQuest = TypeQuest::enemy;
  int total = 1;
  std::string sprite;
  std::string enemy;  // enemy and kill_boss: text the killed object's name must contain
  AchiveData achiveData;
  int idBlock = 0;    // destroy_block: the block group that counts
};

struct AchievementRow {
  std::vector<QuestData> data;
};

struct AchievementData {
  std::vector<AchievementRow> rows;

  // Parses the table; quests are numbered row * 100 + index whatever the file
  // says. Returns false (with the reason) on a malformed table or entry.
  static bool Parse(const std::string& text, AchievementData& out, std::string* error = nullptr);
  // The shipped table, read once; a missing or malformed one is reported and
  // gives no quests.
  static const AchievementData& Shipped();
};

// Names of the kinds as the table writes them ("enemy", "buy_item", ...).
const char* TypeQuestName(TypeQuest t);
