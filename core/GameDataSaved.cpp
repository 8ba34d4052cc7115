// GameData's saved-progress accessors over the settings store.
#include <algorithm>
#include <string>

#include "core/GameData.h"
#include "core/Saturating.h"
#include "core/SavedDate.h"
#include "core/StringConstant.h"
#include "engine/clock/Clock.h"
#include "engine/storage/Prefs.h"

using engine::DateTime;
using engine::Prefs;
using K = StringConstant::KEY;

namespace {
// The number follows the prefix with no separator, so "x" and 12 give "x12". A prefix that is
// another prefix plus digits would share keys with it.
std::string Numbered(const char* prefix, int n) { return std::string(prefix) + std::to_string(n); }
// Flags are ints; only a stored 1 counts as set.
bool GetFlag(std::string_view key, int def = 0) { return Prefs::GetInt(key, def) == 1; }
// False is written as an explicit 0 rather than by removing the key. Flags whose default is 1,
// such as the new-player flag, could not be cleared otherwise.
void SetFlag(std::string_view key, bool v) { Prefs::SetInt(key, v ? 1 : 0); }
DateTime TamperNow() { return engine::Clocks::TamperResistant()->Now(); }
}  // namespace

// GameDataController reads and writes its dates through the same saveddate functions, so both
// classes use one text format.
DateTime GameData::GetDateTime(std::string_view key, const DateTime& def) { return saveddate::Read(key, def); }
void GameData::SetDateTime(std::string_view key, const DateTime& date) { saveddate::Write(key, date); }

// Coins, levels, items and skins.
void GameData::AddCoin(int n) { Prefs::SetInt(K::COINS, saturating::Add(GetCoin(), n)); }
// AddCoin has no floor, and a negative balance comes back unclamped, so a price check belongs
// before the coins are taken.
int GameData::GetCoin() { return Prefs::GetInt(K::COINS, 0); }
int GameData::GetLevelUnlock() { return Prefs::GetInt(K::GAME_LEVEL, 1); }
// The argument is a step, not a level number: with 5 stored, passing 1 gives 6, while passing 6
// would give 11.
void GameData::SetLevelUnlock(int n) { Prefs::SetInt(K::GAME_LEVEL, saturating::Add(GetLevelUnlock(), n)); }
int GameData::GetLevelStars(int level) { return Prefs::GetInt(Numbered(K::LEVEL_STARS, level), -1); }
void GameData::SetLevelStars(int level, int stars) {
  // The -1 of an unfinished level loses even to 0 stars, so a first finish without stars is still
  // recorded as finished. A replay with 1 star after 2 keeps the 2. The star total is a separate
  // key, changed through AddStars.
  Prefs::SetInt(Numbered(K::LEVEL_STARS, level), std::max(stars, GetLevelStars(level)));
}
int GameData::GetTotalStars() { return Prefs::GetInt(K::STAR_TOTAL, 0); }
void GameData::AddStars(int n) { Prefs::SetInt(K::STAR_TOTAL, saturating::Add(GetTotalStars(), n)); }
int GameData::GetSaveReward(int level) { return Prefs::GetInt(Numbered(K::REWARD_SAVED, level), 0); }
// The value comes first and the level second, the reverse of SetLevelStars; both are ints, so
// swapped arguments still compile.
void GameData::SetSaveReward(int value, int level) { Prefs::SetInt(Numbered(K::REWARD_SAVED, level), value); }
int GameData::GetTotalItem(bool isBomb) { return Prefs::GetInt(isBomb ? K::ITEM_BOMB : K::ITEM_POWER, 0); }
void GameData::SetPowerItem(int n, bool isBomb) {
  // Taking 3 from a stock of 2 stores 0, not -1.
  Prefs::SetInt(isBomb ? K::ITEM_BOMB : K::ITEM_POWER, std::max(0, saturating::Add(GetTotalItem(isBomb), n)));
}
int GameData::GetSkin(int id) { return Prefs::GetInt(Numbered(K::SKIN, id), 0); }
void GameData::SetSkin(int id, int value) { Prefs::SetInt(Numbered(K::SKIN, id), value); }
bool GameData::OwnAllBullets() {
  // Skin 0 is left out because GameData::Awake makes it owned. A stored value other than 1 counts
  // as not owned.
  for (int id = 1; id <= 4; ++id)
    if (GetSkin(id) != 1) return false;
  return true;
}
int GameData::GetSkinPlayer() { return Prefs::GetInt(K::SKIN_PLAY, 0); }
void GameData::SetSkinPlayer(int value) { Prefs::SetInt(K::SKIN_PLAY, value); }
int GameData::GetTotalWatchSKin(int id) { return Prefs::GetInt(Numbered(K::TOTAL_WATCH_SKIN, id), 0); }
// This replaces the stored count, so counting one more view means passing the current count plus
// 1. SetCoinAddReward below adds its argument instead.
void GameData::SetTotalWatchSKin(int id, int value) { Prefs::SetInt(Numbered(K::TOTAL_WATCH_SKIN, id), value); }
int GameData::GetItemWatchAdsCount(int id) { return Prefs::GetInt(Numbered(K::ITEM_WATCH_ADS, id), 0); }
void GameData::SetItemWatchAdsCount(int id, int total) { Prefs::SetInt(Numbered(K::ITEM_WATCH_ADS, id), total); }
int GameData::GetCoinAddReward() { return Prefs::GetInt(K::ADD_COINS_ADS, 0); }
void GameData::SetCoinAddReward(int n) { Prefs::SetInt(K::ADD_COINS_ADS, saturating::Add(GetCoinAddReward(), n)); }
void GameData::SetDestroyableBlock(int n) {
  // Reader and writer both take the key from the same field; changing that field would switch them
  // to another count.
  Prefs::SetInt(keyDestroyableBlock, saturating::Add(GetDestroyableBlock(), n));
}
int GameData::GetDestroyableBlock() { return Prefs::GetInt(keyDestroyableBlock, 0); }

// Quests.
int GameData::GetCurrentIdQuest(int slot) { return Prefs::GetInt(Numbered(K::ID_QUEST, slot), slot * perQuest); }
// Until this is called, a slot reads as slot * perQuest: with perQuest at 100, slot 3 starts at
// quest 300.
void GameData::SetCurrentIdQuest(int slot, int value) { Prefs::SetInt(Numbered(K::ID_QUEST, slot), value); }
// Completion and progress are keyed by quest id, not by slot, so a row's id has to be fetched with
// GetCurrentIdQuest first. Moving a slot to another quest leaves the old quest's records in place.
int GameData::GetCurrentIdQuestComplete(int questId) {
  return Prefs::GetInt(Numbered(K::ID_QUEST_COMPLETE, questId), 0);
}
void GameData::SetCurrentIdQuestComplete(int questId, int value) {
  Prefs::SetInt(Numbered(K::ID_QUEST_COMPLETE, questId), value);
}
int GameData::GetCurrentProgressQuest(int questId) {
  return Prefs::GetInt(Numbered(K::CURRENT_PROGRESS, questId), 0);
}
// Overwrites the progress; a caller that counts up adds to the current value itself.
void GameData::SetCurrentProgressQuest(int questId, int value) {
  Prefs::SetInt(Numbered(K::CURRENT_PROGRESS, questId), value);
}

// Daily reward.
int GameData::GetDailyRewardCount() { return Prefs::GetInt(K::DAY_REWARD, 0); }
void GameData::SetDailyRewardCount(int value) { Prefs::SetInt(K::DAY_REWARD, value); }
bool GameData::IsDailyRewardReceived(int day) { return GetFlag(Numbered(K::DAY, day)); }
// Days count from 0, matching the loop in GameDataController::ResetDaily that clears these flags.
void GameData::SetDailyRewardReceived(int day, bool received) { SetFlag(Numbered(K::DAY, day), received); }
bool GameData::GetIsDailyRewardReceiveNow() { return GetFlag(K::DAY_RECIVE_NOW); }
void GameData::SetIsDailyRewardReceiveNow(bool value) { SetFlag(K::DAY_RECIVE_NOW, value); }
// The minimum date makes a player who has never claimed pass the new-day check at once.
DateTime GameData::GetDailyRewardTime() { return GetDateTime(K::TIME, DateTime::MinValue()); }
void GameData::SetDailyRewardTime(const DateTime& value) { SetDateTime(K::TIME, value); }
bool GameData::GetIsNewPlayer() { return GetFlag(K::NEW_PLAYER, 1); }
void GameData::SetIsNewPlayer(bool value) { SetFlag(K::NEW_PLAYER, value); }

// Free gift, spins and the Christmas pack.
int GameData::GetFreeGiftReceiveOut() { return Prefs::GetInt(K::FREE_GIFT_OUT, 0); }
void GameData::SetFreeGiftReceiveOut(int value) { Prefs::SetInt(K::FREE_GIFT_OUT, value); }
int GameData::GetFreeGiftWatchAdsCount(int id) { return Prefs::GetInt(Numbered(K::COUNT_WATCH_FREE_GIFT, id), 0); }
void GameData::SetFreeGiftWatchAdsCount(int id, int value) {
  Prefs::SetInt(Numbered(K::COUNT_WATCH_FREE_GIFT, id), value);
}
bool GameData::GetIsFreeGiftCheckTime() { return GetFlag(K::CHECK_TIME_FREEGIFT); }
// GameDataController::Start recomputes this flag in each run, so a value set here lasts at most
// until the next start.
void GameData::SetIsFreeGiftCheckTime(bool value) { SetFlag(K::CHECK_TIME_FREEGIFT, value); }
DateTime GameData::GetFreeGiftEndTime() { return GetDateTime(K::LAST_END_TIME, DateTime::MinValue()); }
void GameData::SetFreeGiftEndTime(const DateTime& value) { SetDateTime(K::LAST_END_TIME, value); }
// A missing timer reads as now rather than the minimum date, so on a first run the controller
// finds it less than a day old and sets the check flag.
DateTime GameData::GetFreeGiftTimer() { return GetDateTime(K::TIMER_FREE_GIFT, TamperNow()); }
void GameData::SetFreeGiftTimer(const DateTime& value) { SetDateTime(K::TIMER_FREE_GIFT, value); }
int GameData::GetCoinsSpin() { return Prefs::GetInt(K::COINS_SPIN, 250); }
void GameData::SetCoinsSpin(int value) { Prefs::SetInt(K::COINS_SPIN, value); }
bool GameData::GetBuyEvent() { return GetFlag(K::BUY_EVENT_XMAS); }
void GameData::SetBuyEvent(bool value) { SetFlag(K::BUY_EVENT_XMAS, value); }
int GameData::GetCountTotalReward() { return Prefs::GetInt(K::COUNT_REWARD_XMAS, 0); }
void GameData::SetCountTotalReward(int value) { Prefs::SetInt(K::COUNT_REWARD_XMAS, value); }

// Times and the first run.
DateTime GameData::GetFirstOpenTime() { return GetDateTime(K::FIRST_OPEN_TIME, DateTime::MinValue()); }
void GameData::SetFirstOpenTime(const DateTime& value) {
  SetDateTime(K::FIRST_OPEN_TIME, value);
  // Once the date is written the key exists, so IsFirstTime needs this field to keep answering
  // true for the rest of the first run. In the next run the field is false and the key is present,
  // which gives false.
  firstOpenWrittenThisRun = true;
}
bool GameData::IsFirstTime() { return firstOpenWrittenThisRun || !Prefs::HasKey(K::FIRST_OPEN_TIME); }
int GameData::GetTimeByDay() {
  // One reading serves as both the end and the default, so an unset date gives exactly 0. The
  // result counts full 24-hour periods, not calendar dates: 47 hours give 1.
  DateTime now = TamperNow();
  return (now - GetDateTime(K::FIRST_OPEN_TIME, now)).Days();
}
// Stays true until GameDataController::CheckTwoDay has stamped its first dates.
bool GameData::GetIsPlayerStartFirst() { return GetFlag(K::START_FIRST, 1); }
void GameData::SetIsPlayerStartFirst(bool value) { SetFlag(K::START_FIRST, value); }

// Settings and services.
void GameData::SaveSound(float sound, float music) {
  // Only the store changes here; volumeSound and volumeMusic keep their values until LoadVolumes
  // runs. The crossed keys must stay in step with LoadVolumes and MigrateData.
  Prefs::SetFloat(K::MUSIC_LEVEL, sound);
  Prefs::SetFloat(K::SOUND_LEVEL, music);
}
void GameData::LoadVolumes() {
  // Here true yields the sound volume, because that key holds the sound slider. After
  // SaveSound(0.8, 0.2), volumeSound is 0.8 and volumeMusic 0.2.
  volumeSound = GetSound(true);
  volumeMusic = GetSound(false);
}
float GameData::GetSound(bool music) { return Prefs::GetFloat(music ? K::MUSIC_LEVEL : K::SOUND_LEVEL, 0.5f); }
bool GameData::GetDataV1Migrated() { return GetFlag(K::DATA_V1_MIGRATED); }
void GameData::SetDataV1Migrated(bool value) { SetFlag(K::DATA_V1_MIGRATED, value); }
bool GameData::GetIsGameRated() { return GetFlag(K::RATE_GAME); }
void GameData::SetIsGameRated(bool value) { SetFlag(K::RATE_GAME, value); }
// Zero is a valid timezone offset, so the unset state needs a number outside the real range.
int GameData::GetCurrentTimezoneOffset() { return Prefs::GetInt(K::CURRENT_TIMEZONE_OFFSET, 999); }
void GameData::SetCurrentTimezoneOffset(int value) { Prefs::SetInt(K::CURRENT_TIMEZONE_OFFSET, value); }
std::string GameData::GetFcmToken() { return Prefs::GetString(K::FCM_TOKEN, ""); }
// The reported flag is not touched, so replacing a token leaves it as it was; a caller that wants
// the new token reported clears the flag too.
void GameData::SetFcmToken(const std::string& value) { Prefs::SetString(K::FCM_TOKEN, value); }
bool GameData::GetFcmTokenReported() { return GetFlag(K::FCM_TOKEN_REPORTED); }
void GameData::SetFcmTokenReported(bool value) { SetFlag(K::FCM_TOKEN_REPORTED, value); }
std::string GameData::GetRefferalDynamicLink() { return Prefs::GetString(K::REFERRAL_DYNAMIC_LINK, ""); }
void GameData::SetRefferalDynamicLink(const std::string& value) { Prefs::SetString(K::REFERRAL_DYNAMIC_LINK, value); }
bool GameData::GetUserLoggedInFacebook() { return GetFlag(K::USER_LOGGED_IN_FACEBOOK); }
// Clearing the login leaves the stored name and avatar address in place.
void GameData::SetUserLoggedInFacebook(bool value) { SetFlag(K::USER_LOGGED_IN_FACEBOOK, value); }
std::string GameData::GetUserFullName() { return Prefs::GetString(K::USER_FULL_NAME, ""); }
void GameData::SetUserFullName(const std::string& value) { Prefs::SetString(K::USER_FULL_NAME, value); }
std::string GameData::GetAvatarUrl() { return Prefs::GetString(K::USER_AVATAR_URL, ""); }
void GameData::SetAvatarUrl(const std::string& value) { Prefs::SetString(K::USER_AVATAR_URL, value); }
// This stamp and the success stamp are independent keys, and setting one does not move the other.
// Both default to the minimum date, which sorts before real save times.
DateTime GameData::GetLastSaveData() { return GetDateTime(K::SAVE_DATA_LAST_TIME, DateTime::MinValue()); }
void GameData::SetLastSaveData(const DateTime& value) { SetDateTime(K::SAVE_DATA_LAST_TIME, value); }
DateTime GameData::GetLastSaveDataSuccess() {
  return GetDateTime(K::SAVE_DATA_LAST_SUCCESS_TIME, DateTime::MinValue());
}
void GameData::SetLastSaveDataSuccess(const DateTime& value) { SetDateTime(K::SAVE_DATA_LAST_SUCCESS_TIME, value); }
bool GameData::GetRestoreGameDataSuccess() { return GetFlag(K::RESTORE_GAME_DATA_SUCCESS); }
void GameData::SetRestoreGameDataSuccess(bool value) { SetFlag(K::RESTORE_GAME_DATA_SUCCESS, value); }
