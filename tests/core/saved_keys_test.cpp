// The one table of every saved key and its kind. Stored progress is found by
// these exact names: each accessor must write its key under this name and in
// this kind, and a misspelt or retyped key fails here.
#include <functional>
#include <string>

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/SoundBase.h"
#include "engine/clock/DateTime.h"
#include "tests/core/saved_test_fixture.h"

using engine::Prefs;

namespace {

// The value types a key can be stored as. A new one also needs a case in Holds, a name in KindName
// and a place in the list the test loops over.
enum class Kind { Int, Float, String };

// One saved key, the kind it must have and a call that writes it. A new saved key gets a row of
// its own.
struct KeyRow {
  // Spelled out as a literal instead of taken from the key constants, so changing a constant's
  // text makes its row fail rather than silently changing both sides.
  const char* key;
  Kind kind;
  // Receives a controller because some accessors are members of it; rows that use static accessors
  // ignore the argument. The call has to leave its key in an empty store without help from other
  // rows.
  std::function<void(GameDataController&)> write;
};

// The test looks at a key's presence and kind, not its value, so any valid date would serve. Being
// at namespace scope, it can be used in the rows' lambdas without a capture.
const engine::DateTime SOME_DATE(2024, 6, 1, 9, 30, 0, engine::DateTimeKind::Utc);

// Numbered keys are pinned by one example each: the name and the number with
// no separator.
const KeyRow KEYS[] = {
    // Coins, levels, items and skins.
    {"Coins", Kind::Int, [](auto&) { GameData::AddCoin(5); }},
    {"GameLevel", Kind::Int, [](auto&) { GameData::SetLevelUnlock(1); }},
    {"level_stars_7", Kind::Int, [](auto&) { GameData::SetLevelStars(7, 2); }},
    {"StarTotal", Kind::Int, [](auto&) { GameData::AddStars(3); }},
    {"reward_saved3", Kind::Int, [](auto&) { GameData::SetSaveReward(1, 3); }},
    {"ITEM-POWER", Kind::Int, [](auto&) { GameData::SetPowerItem(2, false); }},
    {"ITEM_BOMB", Kind::Int, [](auto&) { GameData::SetPowerItem(2, true); }},
    {"skin2", Kind::Int, [](auto&) { GameData::SetSkin(2, 1); }},
    {"skin_play", Kind::Int, [](auto&) { GameData::SetSkinPlayer(3); }},
    {"total_watch_skin1", Kind::Int, [](auto&) { GameData::SetTotalWatchSKin(1, 4); }},
    {"item_watch_ads5", Kind::Int, [](auto&) { GameData::SetItemWatchAdsCount(5, 2); }},
    {"add_coins_ads", Kind::Int, [](auto&) { GameData::SetCoinAddReward(40); }},
    {"Kret-DestroyableBlock", Kind::Int, [](auto&) { GameData::SetDestroyableBlock(1); }},
    // Quests.
    {"id_quest2", Kind::Int, [](auto&) { GameData::SetCurrentIdQuest(2, 205); }},
    {"id_quest_complete201", Kind::Int, [](auto&) { GameData::SetCurrentIdQuestComplete(201, 1); }},
    {"current_progress201", Kind::Int, [](auto&) { GameData::SetCurrentProgressQuest(201, 6); }},
    // Daily reward.
    {"day_reward", Kind::Int, [](auto&) { GameData::SetDailyRewardCount(2); }},
    {"day3", Kind::Int, [](auto&) { GameData::SetDailyRewardReceived(3, true); }},
    {"day_recive_now", Kind::Int, [](auto&) { GameData::SetIsDailyRewardReceiveNow(true); }},
    {"time", Kind::String, [](auto&) { GameData::SetDailyRewardTime(SOME_DATE); }},
    {"new_player", Kind::Int, [](auto&) { GameData::SetIsNewPlayer(false); }},
    // Free gift, spins and the Christmas pack.
    {"free_gift_out", Kind::Int, [](auto&) { GameData::SetFreeGiftReceiveOut(2); }},
    {"count_watch_free_gift2", Kind::Int, [](auto&) { GameData::SetFreeGiftWatchAdsCount(2, 1); }},
    {"check_time_freegift", Kind::Int, [](auto&) { GameData::SetIsFreeGiftCheckTime(true); }},
    {"last_end_time", Kind::String, [](auto&) { GameData::SetFreeGiftEndTime(SOME_DATE); }},
    {"timer_free_gift", Kind::String, [](auto&) { GameData::SetFreeGiftTimer(SOME_DATE); }},
    {"can_show_free_gift", Kind::Int, [](GameDataController& c) { c.SetCanShowPopupFreeGift(1); }},
    {"coins_spin", Kind::Int, [](auto&) { GameData::SetCoinsSpin(300); }},
    {"count_slot", Kind::Int, [](GameDataController& c) { c.SetSlotSpin(2); }},
    {"count_spin", Kind::Int, [](GameDataController& c) { c.SetCountSpin(1); }},
    {"buy_event_xmas", Kind::Int, [](auto&) { GameData::SetBuyEvent(true); }},
    {"count_reward_xmas", Kind::Int, [](auto&) { GameData::SetCountTotalReward(3); }},
    // Times and the first run.
    {"first_open_time", Kind::String, [](auto&) { GameData::SetFirstOpenTime(SOME_DATE); }},
    {"start_first", Kind::Int, [](auto&) { GameData::SetIsPlayerStartFirst(false); }},
    {"start_date", Kind::String,
     [](GameDataController& c) { c.SetDateTime(Constants::KEY::START_DATE, SOME_DATE); }},
    {"time_one_day", Kind::String,
     [](GameDataController& c) { c.SetDateTime(Constants::KEY::TIME_ONE_DAY, SOME_DATE); }},
    {"time_suggest_connect_fb", Kind::String, [](GameDataController& c) { c.SetTimeSuggestConnectFB(SOME_DATE); }},
    {"can_show_hidden12", Kind::Int, [](GameDataController& c) { c.AddCountDieShowHidden(12, 1); }},
    // Settings and services.
    {"music_level", Kind::Float, [](auto&) { GameData::SaveSound(0.25f, 0.5f); }},
    {"sound_level", Kind::Float, [](auto&) { GameData::SaveSound(0.5f, 0.25f); }},
    {"data_v1_migrated", Kind::Int, [](auto&) { GameData::SetDataV1Migrated(true); }},
    {"rate_game", Kind::Int, [](auto&) { GameData::SetIsGameRated(true); }},
    {"current_timezone_offset", Kind::Int, [](auto&) { GameData::SetCurrentTimezoneOffset(7); }},
    {"fcm_token", Kind::String, [](auto&) { GameData::SetFcmToken("token"); }},
    {"fcm_token_reported", Kind::Int, [](auto&) { GameData::SetFcmTokenReported(true); }},
    {"referral_dynamic_link", Kind::String, [](auto&) { GameData::SetRefferalDynamicLink("link"); }},
    {"user_logged_in_facebook", Kind::Int, [](auto&) { GameData::SetUserLoggedInFacebook(true); }},
    {"user_full_name", Kind::String, [](auto&) { GameData::SetUserFullName("Ann"); }},
    {"user_avatar_url", Kind::String, [](auto&) { GameData::SetAvatarUrl("file:///a.png"); }},
    {"save_data_last_time", Kind::String, [](auto&) { GameData::SetLastSaveData(SOME_DATE); }},
    {"save_data_last_success_time", Kind::String, [](auto&) { GameData::SetLastSaveDataSuccess(SOME_DATE); }},
    {"restore_game_data_success", Kind::Int, [](auto&) { GameData::SetRestoreGameDataSuccess(true); }},
    // Owned by the sound player: the music and effect switches.
    {"sound", Kind::Float, [](auto&) { SoundBase::SetSound(1); }},
    {"effect", Kind::Float, [](auto&) { SoundBase::SetEffect(1); }},
};

// Used for failure messages. Anything that is neither Int nor Float is reported as "string".
const char* KindName(Kind k) { return k == Kind::Int ? "int" : k == Kind::Float ? "float" : "string"; }

// Whether the key holds a value of this kind: a read of another kind gives
// the caller's default.
bool Holds(const char* key, Kind kind) {
  // Each kind is probed twice with different defaults, because one probe cannot tell a missing key
  // from a stored value equal to the default. A stored -7777 fails the first int probe but passes
  // the second, since -7777 is not 8888. A missing key returns both defaults and so fails both.
  switch (kind) {
    case Kind::Int: return Prefs::GetInt(key, -7777) != -7777 || Prefs::GetInt(key, 8888) != 8888;
    // Both defaults end in .5, which a float represents exactly, so comparing them with != is
    // reliable.
    case Kind::Float: return Prefs::GetFloat(key, -7777.5f) != -7777.5f || Prefs::GetFloat(key, 8888.5f) != 8888.5f;
    // An empty stored string still counts as held, since it differs from both defaults.
    case Kind::String: return Prefs::GetString(key, "<none>") != "<none>" || Prefs::GetString(key, "<x>") != "<x>";
  }
  // Reached just for a value outside the enum; the cases above all return.
  return false;
}

// Adds nothing to the fixture; it gives these tests their own suite name.
class SavedKeys : public SavedTest {};

}  // namespace

// Runs each row's accessor against an empty store, then checks the key's name and its kind. The
// stored value and the matching getters are not checked here.
TEST_F(SavedKeys, EachAccessorWritesItsKeyByNameAndKind) {
  for (const KeyRow& row : KEYS) {
    // A new store per row keeps one row's writes from satisfying another. SaveSound, for example,
    // appears in the rows for both "music_level" and "sound_level", so in a shared store the first
    // call could hide a fault in the second row.
    Prefs::Install(engine::SettingsStore::OpenInMemory());
    GameDataController controller;  // its accessors only touch the store
    row.write(controller);
    // A failed EXPECT does not end the test, so one run reports every bad row, each with its key.
    EXPECT_TRUE(Prefs::HasKey(row.key)) << row.key << ": not written under this name";
    // Holds must be true for the row's own kind and false for the other two. "Coins" has to read
    // as an int but not as a float or a string; "sound" has to be a float although its row passes
    // the integer 1.
    for (Kind other : {Kind::Int, Kind::Float, Kind::String})
      EXPECT_EQ(Holds(row.key, other), other == row.kind)
          << row.key << " read as " << KindName(other) << " (it must be " << KindName(row.kind) << ")";
  }
}
