/*
 * Start does the once-per-run work in order: it registers the instance, fills GameData's three
 * prices, compares stored dates with the clock and finally copies the old save keys. The main menu
 * and the daily reward later call the day checks on the kept-alive instance. The device clock
 * decides whether a day has passed, while the tamper-resistant clock supplies the free-gift timer
 * and the first-open time. Stamps and counters go straight to the settings store, so they outlast
 * the process.
 */
#include "core/GameDataController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/Saturating.h"
#include "core/SavedDate.h"
#include "core/SceneSingleton.h"
#include "core/StringConstant.h"
#include "core/TimeManager.h"
#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

using engine::DateTime;
using engine::Prefs;
using K = StringConstant::KEY;

namespace {
DateTime DeviceNow() { return engine::Clocks::Device()->Now(); }
DateTime TamperNow() { return engine::Clocks::TamperResistant()->Now(); }
}  // namespace

void GameDataController::Start() {
  SceneSingleton::Set(this, Instance, "GameDataController");
  SetPriceNew();
  engine::DontDestroyOnLoad(gameObject());

  // A new calendar day closes the free-gift popup gate again.
  DateTime now = DeviceNow();
  // A missing stamp reads as now, which gives 0 days and leaves the gate alone. When the check
  // passes it also moves the stamp, so a second start on the same day does not close the gate
  // again.
  if (CheckOneDayTime(GetDateTime(Constants::KEY::TIME_ONE_DAY, now), now, 1)) SetCanShowPopupFreeGift(0);

  // The free-gift timer flag is set when the stored timer is later than the
  // start of yesterday.
  DateTime timer = GameData::GetFreeGiftTimer();
  // This has to be read before the next line overwrites the timer. With today starting at the
  // 10th, 00:00, a timer from the 9th at 00:01 gives 0 days and sets the flag; one from the 9th at
  // 00:00 gives 1 and clears it.
  int days = (TimeManager::LocalDate(DeviceNow()) - timer).Days();
  GameData::SetFreeGiftTimer(TamperNow());
  GameData::SetIsFreeGiftCheckTime(days <= 0);

  if (GameData::GetFirstOpenTime() == DateTime::MinValue()) GameData::SetFirstOpenTime(TamperNow());

  MigrateData();
}

void GameDataController::OnDestroy() {
  SceneSingleton::Clear(this, Instance);
}

void GameDataController::SetPriceNew() {
  if (!item) {
    engine::Log::ErrorOnce("GameDataController has no ItemInfo; coin prices left unchanged");
    return;
  }
  // In 64 bits and clamped into int: a damaged level count gives the dearest
  // price, never a wrapped one; a count below 1 gives the base price.
  const int64_t lv = std::max<int64_t>(0, (int64_t{GameData::GetLevelUnlock()} - 1) / 10 * 10);
  // With level 25 unlocked, lv is 24 / 10 * 10 = 20, so each price is its base plus 20 steps;
  // levels 1 to 10 pay the base price.
  auto price = [lv](int coin, int step) { return saturating::ToInt(int64_t{coin} + lv * step); };
  GameData::coinBuyMush = price(item->itemMush.coin, item->itemMush.indexIncreased);
  GameData::coinBuyBomb = price(item->itemFlower.coin, item->itemFlower.indexIncreased);
  GameData::coinBuyRevive = price(item->revive.coin, item->revive.indexIncreased);
}

void GameDataController::CheckTwoDay() {
  DateTime now = DeviceNow();
  // The first main-menu start only records both dates; there is no earlier day to compare with.
  if (GameData::GetIsPlayerStartFirst()) {
    SetDateTime(Constants::KEY::START_DATE, now);
    SetDateTime(Constants::KEY::TIME_ONE_DAY, now);
    GameData::SetIsPlayerStartFirst(false);
    return;
  }
  if (CheckOneDayTime(GetStartTime(), now, 1)) SetDateTime(Constants::KEY::START_DATE, DeviceNow());
}

bool GameDataController::CheckOneDayTime(const DateTime& old, const DateTime& newDate, int day) {
  // Both sides are cut to their dates, so 23:59 to 00:01 counts as one day. A clock set back gives
  // a negative count, which fails the test and leaves the stamp untouched.
  int days = (TimeManager::LocalDate(newDate) - TimeManager::LocalDate(old)).Days();
  if (days < day) return false;
  SetDateTime(Constants::KEY::TIME_ONE_DAY, DeviceNow());
  return true;
}

bool GameDataController::CheckTimeOneDay() {
  return TimeManager::IsPassTheDay(GameData::GetDailyRewardTime(), DeviceNow());
}

// The claim time is not written here, so calls keep returning true until SetDailyRewardTime stores
// today's claim. The calendar is emptied only on the new day after its seventh reward, which
// leaves the full week visible until then.
bool GameDataController::ResetDaily() {
  if (!CheckTimeOneDay()) return false;
  GameData::SetIsDailyRewardReceiveNow(false);
  if (GameData::GetDailyRewardCount() >= DAILY_DAYS) {
    GameData::SetDailyRewardCount(0);
    for (int day = 0; day < DAILY_DAYS; ++day) GameData::SetDailyRewardReceived(day, false);
  }
  return true;
}

void GameDataController::MigrateData() {
  // Without this guard a later run would copy the old values over newer stars and volumes.
  if (GameData::GetDataV1Migrated()) return;
  // The first version kept each level's stars under the bare level number.
  for (int n = 1; n < V1_LEVEL_LIMIT && Prefs::HasKey(std::to_string(n)); ++n)
    Prefs::SetInt(std::string(K::LEVEL_STARS) + std::to_string(n), Prefs::GetInt(std::to_string(n), 0));
  // The keys cross on purpose: GameData keeps the sound volume under MUSIC_LEVEL and the music
  // volume under SOUND_LEVEL.
  if (Prefs::HasKey(StringConstant::OLDKEY::SOUND_LEVEL))
    Prefs::SetFloat(K::MUSIC_LEVEL, Prefs::GetFloat(StringConstant::OLDKEY::SOUND_LEVEL, 0.5f));
  if (Prefs::HasKey(StringConstant::OLDKEY::MUSIC_LEVEL))
    Prefs::SetFloat(K::SOUND_LEVEL, Prefs::GetFloat(StringConstant::OLDKEY::MUSIC_LEVEL, 0.5f));
  // Set last, so an interrupted migration runs again; the old keys are kept, and repeating the
  // copies gives the same result.
  GameData::SetDataV1Migrated(true);
}

int GameDataController::GetSlotSpin() { return Prefs::GetInt(K::COUNT_SLOT, 1); }
void GameDataController::SetSlotSpin(int value) { Prefs::SetInt(K::COUNT_SLOT, value); }
int GameDataController::GetCountSpin() { return Prefs::GetInt(K::COUNT_SPIN, 0); }
void GameDataController::SetCountSpin(int n) { Prefs::SetInt(K::COUNT_SPIN, saturating::Add(GetCountSpin(), n)); }
int GameDataController::GetCountDieShowHidden(int level) {
  return Prefs::GetInt(std::string(K::CAN_SHOW_HIDDEN) + std::to_string(level), 0);
}
void GameDataController::AddCountDieShowHidden(int level, int n) {
  Prefs::SetInt(std::string(K::CAN_SHOW_HIDDEN) + std::to_string(level),
                saturating::Add(GetCountDieShowHidden(level), n));
}
DateTime GameDataController::GetTimeSuggestConnectFB() {
  return GetDateTime(K::TIME_SUGGEST_CONNECT_FB, DateTime::MinValue());
}
void GameDataController::SetTimeSuggestConnectFB(const DateTime& time) { SetDateTime(K::TIME_SUGGEST_CONNECT_FB, time); }
int GameDataController::GetCanShowPopupFreeGift() { return Prefs::GetInt(K::CAN_SHOW_FREE_GIFT, 0); }
void GameDataController::SetCanShowPopupFreeGift(int value) { Prefs::SetInt(K::CAN_SHOW_FREE_GIFT, value); }
// The default of now makes CheckTwoDay see 0 days when the start date is missing.
DateTime GameDataController::GetStartTime() { return GetDateTime(Constants::KEY::START_DATE, DeviceNow()); }

DateTime GameDataController::GetDateTime(std::string_view key, const DateTime& def) { return saveddate::Read(key, def); }
void GameDataController::SetDateTime(std::string_view key, const DateTime& date) { saveddate::Write(key, date); }
