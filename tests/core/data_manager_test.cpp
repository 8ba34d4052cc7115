/*
 * Checks the JSON snapshot that DataManager builds from the stored preferences. The snapshot sorts
 * keys into three members by stored type, and keys without a stored value stay out of it. The
 * tests write through GameData's setters, collect the snapshot and compare key names, value types
 * and numbers. The last test covers saving, which puts a login check in front of the snapshot and
 * stamps the time of the save.
 */
#include <string>

#include "tests/core/saved_test_fixture.h"
#include "core/DataManager.h"
#include "core/GameData.h"

using engine::Prefs;

namespace {
// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class Snapshot : public SavedTest {};
}  // namespace

TEST_F(Snapshot, AnEmptyStoreGivesThreeEmptyMembers) {
  nlohmann::json j = DataManager::CollectData();
  // The comparison is exact: a null or absent member would fail just as a stray key would.
  EXPECT_EQ(j, nlohmann::json::parse(R"({"stringFields":{},"intFields":{},"floatFields":{}})"));
}

TEST_F(Snapshot, StoredKeysAppearWithTheirTypes) {
  GameData::AddCoin(-40);
  // This setter adds to the stored level, and an unset level reads as 1, so 1 + 4 gives the 5
  // expected below.
  GameData::SetLevelUnlock(4);
  GameData::SetSkinPlayer(2);
  GameData::SetIsNewPlayer(false);
  GameData::SaveSound(0.25f, 0.75f);
  GameData::SetFirstOpenTime(tamper->Now());
  Prefs::SetString("time", "");  // an empty text is left out
  nlohmann::json j = DataManager::CollectData();

  ASSERT_TRUE(j["stringFields"].contains("first_open_time"));
  EXPECT_TRUE(j["stringFields"]["first_open_time"].is_string());
  // A date is stored as the decimal text of its packed value, so it belongs with the strings and
  // not the integers.
  EXPECT_EQ(j["stringFields"]["first_open_time"], std::to_string(tamper->Now().ToBinary()));
  EXPECT_FALSE(j["stringFields"].contains("time"));
  EXPECT_FALSE(j["stringFields"].contains("last_end_time"));

  // The negative balance passes through without being raised to zero.
  EXPECT_EQ(j["intFields"]["Coins"], -40);
  EXPECT_TRUE(j["intFields"]["Coins"].is_number_integer());
  EXPECT_EQ(j["intFields"]["GameLevel"], 5);
  EXPECT_EQ(j["intFields"]["skin_play"], 2);
  EXPECT_EQ(j["intFields"]["new_player"], 0);
  EXPECT_FALSE(j["intFields"].contains("ITEM_BOMB"));

  EXPECT_TRUE(j["floatFields"]["music_level"].is_number_float());
  EXPECT_FLOAT_EQ(j["floatFields"]["music_level"].get<float>(), 0.25f);
  EXPECT_FLOAT_EQ(j["floatFields"]["sound_level"].get<float>(), 0.75f);
}

TEST_F(Snapshot, NumberedKeysCoverEveryIdTheGameWrites) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below can't capture and each row spells out its
    // ids.
    void (*write)();
    const char* key;
    int value;
  } cases[] = {
      {"stars of the first level", [] { GameData::SetLevelStars(1, 3); }, "level_stars_1", 3},
      {"stars of level 10", [] { GameData::SetLevelStars(10, 2); }, "level_stars_10", 2},
      {"stars of the last level", [] { GameData::SetLevelStars(110, 1); }, "level_stars_110", 1},
      {"reward of the last level", [] { GameData::SetSaveReward(1, 110); }, "reward_saved110", 1},
      {"quest slot 4", [] { GameData::SetCurrentIdQuest(4, 403); }, "id_quest4", 403},
      {"a quest of row 0", [] { GameData::SetCurrentIdQuestComplete(7, 1); }, "id_quest_complete7", 1},
      {"a quest of row 3", [] { GameData::SetCurrentIdQuestComplete(312, 1); }, "id_quest_complete312", 1},
      {"a quest of row 4", [] { GameData::SetCurrentIdQuestComplete(499, 1); }, "id_quest_complete499", 1},
      {"the all-bullets skin", [] { GameData::SetSkin(5, 1); }, "skin5", 1},
      {"videos toward skin 4", [] { GameData::SetTotalWatchSKin(4, 2); }, "total_watch_skin4", 2},
      {"the shield card's videos", [] { GameData::SetItemWatchAdsCount(8, 2); }, "item_watch_ads8", 2},
      {"the last day of the calendar", [] { GameData::SetDailyRewardReceived(6, true); }, "day6", 1},
      {"the first free gift", [] { GameData::SetFreeGiftWatchAdsCount(0, 3); }, "count_watch_free_gift0", 3},
  };
  for (const auto& c : cases) {
    // A fresh store for each row lets the size check below prove that one write makes exactly one
    // integer key.
    Prefs::Install(engine::SettingsStore::OpenInMemory());
    c.write();
    nlohmann::json ints = DataManager::CollectData()["intFields"];
    EXPECT_EQ(ints.size(), 1u) << c.what;
    ASSERT_TRUE(ints.contains(c.key)) << c.what;
    EXPECT_EQ(ints[c.key], c.value) << c.what;
  }
}

TEST_F(Snapshot, SavingNeedsTheSocialLogin) {
  GameData::AddCoin(10);
  // Refused for lack of the login flag: the result is JSON null, and the last-save time isn't
  // stamped either.
  EXPECT_TRUE(DataManager::SaveGameData().is_null());
  EXPECT_FALSE(Prefs::HasKey("save_data_last_time"));

  GameData::SetUserLoggedInFacebook(true);
  // The clock moves on an hour before the save, so the stamp checked below has to be taken by the
  // save itself.
  tamper->Advance(engine::TimeSpan(1, 0, 0));
  nlohmann::json j = DataManager::SaveGameData();
  EXPECT_EQ(j["intFields"]["Coins"], 10);
  EXPECT_EQ(GameData::GetLastSaveData(), tamper->Now());
}
