/*
 * Turns the JSON quest table into typed rows and checks each entry on the way. Parse is all or
 * nothing: any bad entry empties the result and gives a reason. Shipped runs Parse once on the
 * bundled resource and hands the same table to every caller, empty if loading failed.
 */
#include "frontend/QuestData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

// The position of a name is its TypeQuest value, so the order must follow the enum; REWARD_NAMES
// is tied to TypeAchive in the same way.
const char* const QUEST_NAMES[] = {"enemy", "buy_item", "destroy_block", "spin", "hiden_block",
                                   "collect_coins", "block_bonus", "kill_boss", "revive"};
const char* const REWARD_NAMES[] = {"power", "bomb", "coins"};

template <size_t N>
int IndexOf(const char* const (&names)[N], const std::string& s) {
  for (size_t i = 0; i < N; ++i)
    if (s == names[i]) return int(i);
  return -1;
}

}  // namespace

// There is no range check: t must be one of the named kinds.
const char* TypeQuestName(TypeQuest t) { return QUEST_NAMES[int(t)]; }

bool AchievementData::Parse(const std::string& text, AchievementData& out, std::string* error) {
  out.rows.clear();
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    out.rows.clear();
    return false;
  };
  // With exceptions switched off, bad JSON comes back as a discarded value and is caught by the
  // next test.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("rows") || !doc["rows"].is_array())
    return fail("not an object with a list of rows");
  int r = 0;
  try {
  for (const auto& row : doc["rows"]) {
    // A chain holds at most 100 quests to keep ids unique: row 2 ends at 2 * 100 + 99 = 299 and
    // row 3 starts at 300.
    if (!row.is_array() || row.empty() || row.size() > 100) return fail("row " + std::to_string(r) + " is no chain");
    AchievementRow ar;
    int i = 0;
    for (const auto& q : row) {
      const std::string where = "quest " + std::to_string(r) + "." + std::to_string(i);
      if (!q.is_object()) return fail(where + " is no object");
      QuestData d;
      d.idQuest = r * 100 + i;
      d.strQuest = q.value("text", "");
      const int kind = IndexOf(QUEST_NAMES, q.value("type", ""));
      if (kind < 0) return fail(where + ": unknown kind \"" + q.value("type", "") + "\"");
      d.typeQuest = TypeQuest(kind);
      // The range is tested on 64 bits before the value is narrowed to int.
      if (!q.contains("total") || !q["total"].is_number_integer() || q["total"].get<int64_t>() < 1 ||
          q["total"].get<int64_t>() > 1000000)
        return fail(where + ": a total of 1 or more is needed");
      d.total = int(q["total"].get<int64_t>());
      d.sprite = q.value("sprite", "");
      d.enemy = q.value("enemy", "");
      d.idBlock = q.value("block", 0);
      if (!q.contains("reward") || !q["reward"].is_object()) return fail(where + ": no reward");
      const auto& rw = q["reward"];
      const int rk = IndexOf(REWARD_NAMES, rw.value("type", ""));
      if (rk < 0) return fail(where + ": unknown reward \"" + rw.value("type", "") + "\"");
      d.achiveData.typeAchive = TypeAchive(rk);
      // A missing total becomes 0 and fails the next check.
      d.achiveData.total = rw.value("total", 0);
      if (d.achiveData.total < 1 || d.achiveData.total > 1000000) return fail(where + ": a reward of 1 or more is needed");
      d.achiveData.strAchive = rw.value("text", "");
      ar.data.push_back(std::move(d));
      ++i;
    }
    out.rows.push_back(std::move(ar));
    ++r;
  }
  } catch (const nlohmann::json::exception& e) {
    // A field of the wrong kind ("total": "ten").
    return fail("quest row " + std::to_string(r) + ": " + e.what());
  }
  return true;
}

const AchievementData& AchievementData::Shipped() {
  // The first call does the loading; a failed Parse leaves d without rows.
  static const AchievementData data = [] {
    AchievementData d;
    auto text = engine::Resources::LoadText("AchievementData");
    std::string error;
    if (!text) engine::Log::ErrorOnce("the quest table \"AchievementData\" is missing; no quests");
    else if (!Parse(*text, d, &error)) engine::Log::ErrorOnce("the quest table \"AchievementData\": " + error + "; no quests");
    return d;
  }();
  return data;
}
