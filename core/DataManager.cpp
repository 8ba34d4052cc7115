#include "core/DataManager.h"

#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/clock/Clock.h"
#include "engine/storage/Prefs.h"

using engine::Prefs;

namespace {

const char* const STRING_KEYS[] = {"first_open_time", "time", "last_end_time"};
const char* const INT_KEYS[] = {"skin_play",    "add_coins_ads", "Coins",          "GameLevel",
                                "ITEM-POWER",   "ITEM_BOMB",     "day_reward",     "day_recive_now",
                                "new_player",   "check_time_freegift", "free_gift_out"};
const char* const FLOAT_KEYS[] = {"music_level", "sound_level"};

// A numbered key family: the prefix followed by each number the game writes.
struct Numbered {
  const char* prefix;
  std::vector<int> ids;
};

std::vector<int> Range(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

// Quest ids are row * 100 + the index in the row's chain, so the completion
// flags of row r sit at r*100 .. r*100+99.
std::vector<int> QuestIds(int rows) {
  std::vector<int> v;
  for (int r = 0; r < rows; ++r)
    for (int i = 0; i < 100; ++i) v.push_back(r * 100 + i);
  return v;
}

// The numbers each family really takes: levels run 1 to 110, the quest list
// has up to ten rows, skins are 0 to 5 (5 is the all-bullets card), item
// cards are 5 to 8, the daily calendar's days are 0 to 6, and free gifts are
// indexed by their place in the ladder.
const std::vector<Numbered>& NumberedKeys() {
  static const std::vector<Numbered> keys = {
      {"id_quest", Range(0, 9)},
      {"id_quest_complete", QuestIds(10)},
      {"skin", Range(0, 9)},
      {"total_watch_skin", Range(0, 9)},
      {"reward_saved", Range(1, 110)},
      {"item_watch_ads", Range(0, 9)},
      {"day", Range(0, 6)},
      {"count_watch_free_gift", Range(0, 110)},
      {"level_stars_", Range(1, 110)},
  };
  return keys;
}

}  // namespace

nlohmann::json DataManager::CollectData() {
  nlohmann::json strings = nlohmann::json::object();
  nlohmann::json ints = nlohmann::json::object();
  nlohmann::json floats = nlohmann::json::object();
  for (const char* key : STRING_KEYS) {
    if (!Prefs::HasKey(key)) continue;
    std::string text = Prefs::GetString(key, "");
    if (!text.empty()) strings[key] = text;
  }
  for (const char* key : INT_KEYS)
    if (Prefs::HasKey(key)) ints[key] = Prefs::GetInt(key, 0);
  for (const Numbered& family : NumberedKeys()) {
    for (int id : family.ids) {
      std::string key = family.prefix + std::to_string(id);
      if (Prefs::HasKey(key)) ints[key] = Prefs::GetInt(key, 0);
    }
  }
  for (const char* key : FLOAT_KEYS)
    if (Prefs::HasKey(key)) floats[key] = Prefs::GetFloat(key, 0);
  return nlohmann::json{{"stringFields", strings}, {"intFields", ints}, {"floatFields", floats}};
}

nlohmann::json DataManager::SaveGameData() {
  if (!GameData::GetUserLoggedInFacebook()) return nullptr;
  GameData::SetLastSaveData(engine::Clocks::TamperResistant()->Now());
  return CollectData();
}
