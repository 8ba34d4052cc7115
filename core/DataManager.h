#pragma once
// The progress snapshot: a JSON object of the saved keys of fixed lists,
// built while the player is logged in through the social login. Nothing here
// stores or sends it.
#include <nlohmann/json.hpp>

class DataManager {
 public:
  // {"stringFields": {...}, "intFields": {...}, "floatFields": {...}}; keys
  // that are not stored are left out, and so are empty texts.
  static nlohmann::json CollectData();
  // While logged in: stamps "save_data_last_time" with tamper-resistant now
  // and returns the snapshot; otherwise returns null and stamps nothing.
  static nlohmann::json SaveGameData();
};
