/*
 * Pins down how GameData's saved values behave: what each accessor reads from an empty store,
 * which counts are clamped, how flags are judged and how dates survive storage. The tests go
 * through the static accessors and look at the preferences directly where the stored form matters.
 * Dates are kept as the text of a packed number that carries their kind as well as their time. A
 * date that is missing or unreadable falls back to the minimum date or to the present moment,
 * depending on the key.
 */
#include <functional>
#include <string>

#include "tests/core/saved_test_fixture.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "engine/core/GameObject.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::Prefs;

namespace {

// One row of the defaults table. Integers, flags and volumes are all widened to double so that
// they fit one list; a flag reads as 0 or 1.
struct DefaultCase {
  const char* what;
  // std::function and not a plain pointer, because some rows capture the local controller.
  std::function<double()> read;
  double expected;
};

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class GameDataSaved : public SavedTest {};

}  // namespace

TEST_F(GameDataSaved, EveryKeyReadsItsDefaultFromAnEmptyStore) {
  // Made on the stack and not added to an object, so no start-up work runs and writes keys into
  // the store that has to stay empty.
  GameDataController c;  // its accessors only touch the store
  // Some defaults carry meaning: -1 stars tell a level never finished from one finished with none,
  // and a quest slot starts at its number times 100, so slot 2 reads 200 and slot 0 reads 0.
  const DefaultCase cases[] = {
      {"Coins", [] { return GameData::GetCoin(); }, 0},
      {"GameLevel", [] { return GameData::GetLevelUnlock(); }, 1},
      {"level_stars_7", [] { return GameData::GetLevelStars(7); }, -1},
      {"StarTotal", [] { return GameData::GetTotalStars(); }, 0},
      {"reward_saved3", [] { return GameData::GetSaveReward(3); }, 0},
      {"ITEM-POWER", [] { return GameData::GetTotalItem(false); }, 0},
      {"ITEM_BOMB", [] { return GameData::GetTotalItem(true); }, 0},
      {"skin2", [] { return GameData::GetSkin(2); }, 0},
      {"skin_play", [] { return GameData::GetSkinPlayer(); }, 0},
      {"total_watch_skin1", [] { return GameData::GetTotalWatchSKin(1); }, 0},
      {"item_watch_ads5", [] { return GameData::GetItemWatchAdsCount(5); }, 0},
      {"add_coins_ads", [] { return GameData::GetCoinAddReward(); }, 0},
      {"Kret-DestroyableBlock", [] { return GameData::GetDestroyableBlock(); }, 0},
      {"id_quest0", [] { return GameData::GetCurrentIdQuest(0); }, 0},
      {"id_quest2", [] { return GameData::GetCurrentIdQuest(2); }, 200},
      {"id_quest4", [] { return GameData::GetCurrentIdQuest(4); }, 400},
      {"id_quest_complete201", [] { return GameData::GetCurrentIdQuestComplete(201); }, 0},
      {"current_progress201", [] { return GameData::GetCurrentProgressQuest(201); }, 0},
      {"day_reward", [] { return GameData::GetDailyRewardCount(); }, 0},
      {"day3", [] { return GameData::IsDailyRewardReceived(3); }, 0},
      {"day_recive_now", [] { return GameData::GetIsDailyRewardReceiveNow(); }, 0},
      {"new_player", [] { return GameData::GetIsNewPlayer(); }, 1},
      {"free_gift_out", [] { return GameData::GetFreeGiftReceiveOut(); }, 0},
      {"count_watch_free_gift2", [] { return GameData::GetFreeGiftWatchAdsCount(2); }, 0},
      {"check_time_freegift", [] { return GameData::GetIsFreeGiftCheckTime(); }, 0},
      {"can_show_free_gift", [&] { return c.GetCanShowPopupFreeGift(); }, 0},
      {"coins_spin", [] { return GameData::GetCoinsSpin(); }, 250},
      {"count_slot", [&] { return c.GetSlotSpin(); }, 1},
      {"count_spin", [&] { return c.GetCountSpin(); }, 0},
      {"buy_event_xmas", [] { return GameData::GetBuyEvent(); }, 0},
      {"count_reward_xmas", [] { return GameData::GetCountTotalReward(); }, 0},
      {"start_first", [] { return GameData::GetIsPlayerStartFirst(); }, 1},
      {"can_show_hidden12", [&] { return c.GetCountDieShowHidden(12); }, 0},
      {"music_level", [] { return GameData::GetSound(true); }, 0.5},
      {"sound_level", [] { return GameData::GetSound(false); }, 0.5},
      {"data_v1_migrated", [] { return GameData::GetDataV1Migrated(); }, 0},
      {"rate_game", [] { return GameData::GetIsGameRated(); }, 0},
      {"current_timezone_offset", [] { return GameData::GetCurrentTimezoneOffset(); }, 999},
      {"fcm_token_reported", [] { return GameData::GetFcmTokenReported(); }, 0},
      {"user_logged_in_facebook", [] { return GameData::GetUserLoggedInFacebook(); }, 0},
      {"restore_game_data_success", [] { return GameData::GetRestoreGameDataSuccess(); }, 0},
      {"OwnAllBullets", [] { return GameData::OwnAllBullets(); }, 0},
      {"GetTimeByDay", [] { return GameData::GetTimeByDay(); }, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.read(), c.expected) << c.what;

  for (auto text : {GameData::GetFcmToken(), GameData::GetRefferalDynamicLink(), GameData::GetUserFullName(),
                    GameData::GetAvatarUrl()})
    EXPECT_EQ(text, "");

  // Dates: the minimum date, or now by the clock each one names.
  device->Set(DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc));
  // The clocks are set more than a year apart, so a default taken from the wrong one can't pass.
  tamper->Set(DateTime(2023, 1, 2, 3, 4, 5, DateTimeKind::Utc));
  // Both moments are captured once and used as the expected values; the free-gift timer falls back
  // to this clock, the start date to the device clock.
  const DateTime deviceNow = device->Now(), tamperNow = tamper->Now();
  struct DateCase {
    const char* what;
    std::function<DateTime()> read;
    DateTime expected;
  } dates[] = {
      {"time", [] { return GameData::GetDailyRewardTime(); }, DateTime::MinValue()},
      {"last_end_time", [] { return GameData::GetFreeGiftEndTime(); }, DateTime::MinValue()},
      {"timer_free_gift", [] { return GameData::GetFreeGiftTimer(); }, tamperNow},
      {"first_open_time", [] { return GameData::GetFirstOpenTime(); }, DateTime::MinValue()},
      {"start_date", [&] { return c.GetStartTime(); }, deviceNow},
      {"time_one_day", [&] { return c.GetDateTime("time_one_day", deviceNow); }, deviceNow},
      {"time_suggest_connect_fb", [&] { return c.GetTimeSuggestConnectFB(); }, DateTime::MinValue()},
      {"save_data_last_time", [] { return GameData::GetLastSaveData(); }, DateTime::MinValue()},
      {"save_data_last_success_time", [] { return GameData::GetLastSaveDataSuccess(); }, DateTime::MinValue()},
  };
  for (const auto& d : dates) EXPECT_EQ(d.read(), d.expected) << d.what;
  EXPECT_TRUE(GameData::IsFirstTime());
}

TEST_F(GameDataSaved, CountsClampOrNotAsEachKeyDemands) {
  // Each row prepares the store, makes one change and reads one number. Coins have no floor, so
  // 300 - 500 gives -200, while 2 bombs less 3 stop at 0. Stars keep the higher value, and as an
  // unset level reads -1, a result of 0 is still stored. Flags are true for exactly 1, so a stored
  // 2 reads as false.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void()> act;
    std::function<int()> read;
    int expected;
  } cases[] = {
      {"coins go below zero", [] { GameData::AddCoin(300); }, [] { GameData::AddCoin(-500); },
       [] { return GameData::GetCoin(); }, -200},
      {"bombs floor at zero", [] { GameData::SetPowerItem(2, true); }, [] { GameData::SetPowerItem(-3, true); },
       [] { return GameData::GetTotalItem(true); }, 0},
      {"power items floor at zero", [] { GameData::SetPowerItem(1, false); },
       [] { GameData::SetPowerItem(-1, false); }, [] { return GameData::GetTotalItem(false); }, 0},
      {"bombs and power items are apart", [] { GameData::SetPowerItem(4, false); },
       [] { GameData::SetPowerItem(-9, true); }, [] { return GameData::GetTotalItem(false); }, 4},
      {"stars keep the maximum", [] { GameData::SetLevelStars(5, 3); }, [] { GameData::SetLevelStars(5, 1); },
       [] { return GameData::GetLevelStars(5); }, 3},
      {"stars rise", [] { GameData::SetLevelStars(5, 1); }, [] { GameData::SetLevelStars(5, 2); },
       [] { return GameData::GetLevelStars(5); }, 2},
      {"zero stars beat never finished", [] {}, [] { GameData::SetLevelStars(9, 0); },
       [] { return GameData::GetLevelStars(9); }, 0},
      {"unlock adds", [] {}, [] { GameData::SetLevelUnlock(1); }, [] { return GameData::GetLevelUnlock(); }, 2},
      {"a flag stored as 2 reads false", [] { Prefs::SetInt("new_player", 2); }, [] {},
       [] { return int(GameData::GetIsNewPlayer()); }, 0},
      {"a day flag stored as 2 reads false", [] { Prefs::SetInt("day3", 2); }, [] {},
       [] { return int(GameData::IsDailyRewardReceived(3)); }, 0},
      {"setting day 3 leaves day 4", [] {}, [] { GameData::SetDailyRewardReceived(3, true); },
       [] { return int(GameData::IsDailyRewardReceived(4)); }, 0},
      {"a flag written true stores 1", [] {}, [] { GameData::SetUserLoggedInFacebook(true); },
       [] { return Prefs::GetInt("user_logged_in_facebook", -5); }, 1},
      {"a flag written false stores 0", [] {}, [] { GameData::SetIsPlayerStartFirst(false); },
       [] { return Prefs::GetInt("start_first", -5); }, 0},
      {"four skins own all bullets",
       [] {
         // Ids 1 to 4 are enough; skin 0 is left unset here and isn't required. The next row
         // leaves out id 4 and must read false.
         for (int id = 1; id <= 4; ++id) GameData::SetSkin(id, 1);
       },
       [] {}, [] { return int(GameData::OwnAllBullets()); }, 1},
      {"three skins do not", [] { for (int id = 1; id <= 3; ++id) GameData::SetSkin(id, 1); }, [] {},
       [] { return int(GameData::OwnAllBullets()); }, 0},
  };
  for (const auto& c : cases) {
    // Rows reuse the same keys, such as level 5's stars, so each one starts from an empty store.
    Prefs::Install(engine::SettingsStore::OpenInMemory());
    c.arrange();
    c.act();
    EXPECT_EQ(c.read(), c.expected) << c.what;
  }
}

TEST_F(GameDataSaved, SoundSlidersLandOnTheirCrossedKeys) {
  // The two values differ so that a swap would show. The first argument goes to "music_level",
  // which GetSound(true) reads back, and the second to "sound_level", which GetSound(false) reads.
  GameData::SaveSound(0.25f, 0.75f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("music_level", 0), 0.25f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("sound_level", 0), 0.75f);
  EXPECT_FLOAT_EQ(GameData::GetSound(true), 0.25f);
  EXPECT_FLOAT_EQ(GameData::GetSound(false), 0.75f);
}

TEST_F(GameDataSaved, WakingMakesTheFirstSkinOwned) {
  // Adding the component is enough to write the key; no frame has to run. Other skins read 0 until
  // they are set.
  engine::GameObject::Create("data")->AddComponent<GameData>();
  EXPECT_EQ(GameData::GetSkin(0), 1);
}

TEST_F(GameDataSaved, PackedDatesRoundTrip) {
  const DateTime cases[] = {
      DateTime(2024, 2, 29, 23, 59, 58, 123, DateTimeKind::Utc),
      DateTime(2024, 7, 1, 6, 30, 0, DateTimeKind::Local),
      DateTime::MinValue(),
  };
  // The rows cover a leap day with milliseconds in UTC, a local time and the smallest date. All go
  // through one key, each overwriting the one before.
  for (const DateTime& d : cases) {
    GameData::SetDailyRewardTime(d);
    EXPECT_EQ(GameData::GetDailyRewardTime(), d) << d.ToString();
    // The kind is checked on its own, so that a date which returns with the right time but as UTC
    // instead of local is caught.
    EXPECT_EQ(GameData::GetDailyRewardTime().Kind(), d.Kind()) << d.ToString();
  }
}

TEST_F(GameDataSaved, ALocalDateIsStoredNegativeAndKeepsItsInstantAcrossZones) {
  // Declared outside the block because the comparison is made after the first time zone has ended.
  int64_t packed = 0;
  {
    // In this notation the sign is reversed: minus means east of Greenwich, so local time is UTC
    // plus 5:30. The zone applies until the block closes.
    engine::ScopedTimeZone india("IST-5:30");
    DateTime stored(2024, 7, 1, 6, 30, 0, DateTimeKind::Local);
    packed = stored.ToBinary();
    GameData::SetFreeGiftEndTime(stored);
  }
  std::string text = Prefs::GetString("last_end_time", "");
  ASSERT_FALSE(text.empty());
  // A local date packs into a negative number, so the reader has to accept a leading minus sign.
  EXPECT_EQ(text.front(), '-');
  EXPECT_EQ(std::stoll(text), packed);

  // West of Greenwich by five hours, with no summer-time rule, so the offset is the same in July.
  engine::ScopedTimeZone newYork("EST5");
  DateTime back = GameData::GetFreeGiftEndTime();
  // The date is still local after the change of zone; its clock time is worked out anew from the
  // stored instant.
  EXPECT_EQ(back.Kind(), DateTimeKind::Local);
  // 06:30 in India is 01:00 UTC, which is 20:00 of the day before in New York.
  EXPECT_EQ(back.ToUniversalTime(), DateTime(2024, 7, 1, 1, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(back.Hour(), 20);
  EXPECT_EQ(back.Day(), 30);
}

TEST_F(GameDataSaved, DamagedDateTextReadsAsTheDefault) {
  // The text has to be a whole decimal number that fits: "12abc" must not pass as 12 nor "1.5" as
  // 1, and the long run of nines is too large for 64 bits.
  const char* texts[] = {"", "   ", "garbage", "12abc", "1.5", "99999999999999999999999", "0x10"};
  for (const char* text : texts) {
    Prefs::SetString("timer_free_gift", text);
    Prefs::SetString("time", text);
    // The same bad text goes to two keys with different defaults, which shows that each falls back
    // to its own: the clock's present moment here, the minimum date below.
    EXPECT_EQ(GameData::GetFreeGiftTimer(), tamper->Now()) << '"' << text << '"';
    EXPECT_EQ(GameData::GetDailyRewardTime(), DateTime::MinValue()) << '"' << text << '"';
  }
  // A date stored as another type is no date either.
  Prefs::SetInt("first_open_time", 42);
  // The integer 42 isn't turned into text on reading; as the text "42" it would have been a valid
  // packed number.
  EXPECT_EQ(GameData::GetFirstOpenTime(), DateTime::MinValue());
}

TEST_F(GameDataSaved, FirstTimeAndDaysSinceTheFirstOpen) {
  EXPECT_TRUE(GameData::IsFirstTime());  // never written
  GameData::SetFirstOpenTime(tamper->Now());
  // The key now exists, but a static flag remembers that this run wrote it, so the whole first
  // session counts as the first time.
  EXPECT_TRUE(GameData::IsFirstTime());  // written in this run
  // Clearing the static flag imitates a restart, since the stored date stays while the memory of
  // writing it is lost.
  GameData::firstOpenWrittenThisRun = false;  // a later run
  EXPECT_FALSE(GameData::IsFirstTime());

  // Only full days count: 2 days, 23 hours and 59 minutes give 2, and the further minute completes
  // the third.
  tamper->Advance(engine::TimeSpan(2, 23, 59, 0));
  EXPECT_EQ(GameData::GetTimeByDay(), 2);
  tamper->Advance(engine::TimeSpan(0, 0, 1, 0));
  EXPECT_EQ(GameData::GetTimeByDay(), 3);
}
