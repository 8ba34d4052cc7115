/*
 * Tests the controller that prepares the game's saved state at start-up: prices by progress, day
 * changes, the daily reward cycle, the copy of old keys and the first-run stamps. Its results land
 * in the preference store and in GameData's static fields, so the tests seed keys, call a method
 * and read the values back. Calendar checks follow the `device` clock, while the first-open and
 * free-gift times follow `tamper`. Start-up work is observed by making a controller and then
 * stepping the world.
 */
#include <string>

#include "tests/core/saved_test_fixture.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/ItemInfo.h"
#include "engine/core/GameObject.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::Prefs;
using engine::TimeSpan;

namespace {

// A wall-clock time in the zone in force, with zero seconds. Day checks compare local dates, so
// these cases hold in whatever zone the tests run.
DateTime Local(int y, int mo, int d, int h, int mi) { return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Local); }

class Controller : public SavedTest {
 protected:
  // A controller with its price table on the same object, as the boot scene has it.
  GameDataController* Make() {
    auto* go = engine::GameObject::Create("GameDataController");
    auto* info = go->AddComponent<ItemInfo>();
    // The second number is the base price and the third the rise per level, applied in blocks of
    // ten levels. The flower entry supplies the bomb price.
    info->itemMush = {0, 200, 50};
    info->itemFlower = {1, 300, 20};
    info->revive = {3, 300, 100};
    auto* c = go->AddComponent<GameDataController>();
    // The table has to be set before the world is stepped, because start-up computes prices from
    // it.
    c->item = info;
    return c;
  }
  GameDataController* c_ = nullptr;
};

}  // namespace

TEST_F(Controller, PricesGrowWithEveryTenLevelsUnlocked) {
  struct Case {
    int unlocked, mush, bomb, revive;
  } cases[] = {
      {1, 200, 300, 300},
      {10, 200, 300, 300},
      {11, 700, 500, 1300},
      {110, 5200, 2300, 10300},
      {111, 5700, 2500, 11300},
  };
  // The price is base + step * 10 * ((unlocked - 1) / 10) in whole numbers. For the mushroom,
  // level 10 gives 200, level 11 gives 200 + 10 * 50 = 700, and level 111 gives 200 + 110 * 50 =
  // 5700.
  GameDataController* c = Make();
  for (const auto& k : cases) {
    // Written straight to the key because the GameData setter adds to the level instead of
    // replacing it.
    Prefs::SetInt("GameLevel", k.unlocked);
    c->SetPriceNew();
    EXPECT_EQ(GameData::coinBuyMush, k.mush) << k.unlocked;
    EXPECT_EQ(GameData::coinBuyBomb, k.bomb) << k.unlocked;
    EXPECT_EQ(GameData::coinBuyRevive, k.revive) << k.unlocked;
  }
  // Without its table the controller leaves the prices as they are.
  c->item = nullptr;
  Prefs::SetInt("GameLevel", 1);
  c->SetPriceNew();
  // 5700 is left over from the level 111 row; a recomputation for level 1 would have given 200.
  EXPECT_EQ(GameData::coinBuyMush, 5700);
}

TEST_F(Controller, OneDayHasPassedWhenTheCalendarDateMoved) {
  GameDataController* c = Make();
  struct Case {
    DateTime oldDate, newDate;
    int days;
    bool expected;
  } cases[] = {
      {Local(2024, 3, 9, 23, 50), Local(2024, 3, 10, 0, 10), 1, true},
      {Local(2024, 3, 10, 0, 10), Local(2024, 3, 10, 23, 50), 1, false},
      {Local(2024, 3, 9, 23, 50), Local(2024, 3, 10, 0, 10), 2, false},
      {Local(2024, 3, 8, 0, 0), Local(2024, 3, 10, 0, 0), 2, true},
  };
  // Midnights count, not hours: 20 minutes across midnight make a day, while 23 hours 40 minutes
  // within one date don't. With `days` at 2, a single change of date isn't enough.
  for (const auto& k : cases) {
    // Clears the stamp of an earlier row, which would otherwise satisfy the key check below.
    Prefs::DeleteKey("time_one_day");
    EXPECT_EQ(c->CheckOneDayTime(k.oldDate, k.newDate, k.days), k.expected)
        << k.oldDate.ToString() << " -> " << k.newDate.ToString();
    // Only a passed day stamps "time_one_day" with now.
    EXPECT_EQ(Prefs::HasKey("time_one_day"), k.expected);
    if (k.expected) {
      // The stamp comes from the device clock and not from the newDate argument, which differs
      // between the rows.
      EXPECT_EQ(c->GetDateTime("time_one_day", DateTime::MinValue()), device->Now());
    }
  }
}

TEST_F(Controller, AStoredDayIsJudgedInTheCurrentTimeZone) {
  GameDataController* c = Make();
  // Stamped at 20:00 UTC on March 9; now is 02:00 UTC on March 10.
  c->SetDateTime("start_date", DateTime(2024, 3, 9, 20, 0, 0, DateTimeKind::Utc).ToLocalTime());
  device->Set(DateTime(2024, 3, 10, 2, 0, 0, DateTimeKind::Utc));
  struct Case {
    const char* zone;
    bool newDay;
  } cases[] = {
      {"UTC0", true},          // 20:00 -> 02:00 next day
      {"EST5", false},         // 15:00 -> 21:00 the same day
      {"IST-5:30", false},     // 01:30 -> 07:30 the same day
      {"<+14>-14", false},     // 10:00 -> 16:00 the same day
  };
  // The same six hours cross midnight in the first zone alone. The stored date keeps its instant
  // and is turned into a local date when it is read, so the answer depends on the zone at that
  // moment.
  for (const auto& k : cases) {
    engine::ScopedTimeZone zone(k.zone);
    EXPECT_EQ(c->CheckOneDayTime(c->GetStartTime(), device->Now(), 1), k.newDay) << k.zone;
  }
}

TEST_F(Controller, TheMenuDayCheckStampsTheFirstStartThenEachNewDay) {
  GameDataController* c = Make();
  device->Set(Local(2024, 3, 10, 9, 0));
  c->CheckTwoDay();
  // The flag starts out true, and the first check clears it as it stamps both dates.
  EXPECT_FALSE(GameData::GetIsPlayerStartFirst());
  EXPECT_EQ(c->GetStartTime(), device->Now());
  EXPECT_EQ(c->GetDateTime("time_one_day", DateTime::MinValue()), device->Now());

  device->Set(Local(2024, 3, 10, 23, 0));
  c->CheckTwoDay();
  EXPECT_EQ(c->GetStartTime(), Local(2024, 3, 10, 9, 0));  // same day: kept

  device->Set(Local(2024, 3, 11, 0, 30));
  c->CheckTwoDay();
  // Only 90 minutes after the previous check, but past midnight. The start date moves along, so it
  // holds the first check of the latest day and not of the first run.
  EXPECT_EQ(c->GetStartTime(), Local(2024, 3, 11, 0, 30));
  EXPECT_EQ(c->GetDateTime("time_one_day", DateTime::MinValue()), Local(2024, 3, 11, 0, 30));
}

TEST_F(Controller, ResetDailyOpensANewDayAndANewCycleAfterSevenClaims) {
  struct Case {
    const char* what;
    bool claimed;  // whether "time" is stored at all
    DateTime claimTime;
    int count;
    bool expectNewDay;
    int expectCount;
    bool expectDayFlags;     // days 0..6 still received
    bool expectReceivedNow;  // "day_recive_now" still set
  } cases[] = {
      {"claimed earlier today", true, Local(2024, 3, 10, 0, 5), 7, false, 7, true, true},
      {"claimed yesterday, mid-cycle", true, Local(2024, 3, 9, 23, 59), 3, true, 3, true, false},
      {"claimed yesterday after seven claims", true, Local(2024, 3, 9, 8, 0), 7, true, 0, false, false},
      {"never claimed", false, DateTime(), 0, true, 0, true, false},
  };
  for (const auto& k : cases) {
    Prefs::Install(engine::SettingsStore::OpenInMemory());
    device->Set(Local(2024, 3, 10, 12, 0));
    GameDataController* c = Make();
    // Without a claim the key stays absent and reads as the minimum date, which counts as a day
    // gone by.
    if (k.claimed) GameData::SetDailyRewardTime(k.claimTime);
    GameData::SetDailyRewardCount(k.count);
    GameData::SetIsDailyRewardReceiveNow(true);
    for (int day = 0; day < 7; ++day) GameData::SetDailyRewardReceived(day, true);

    // A new day clears the "received now" flag. The count and the seven day flags are cleared only
    // if the count has also reached seven: 3 stays 3, and 7 stays 7 while the date is the same.
    EXPECT_EQ(c->ResetDaily(), k.expectNewDay) << k.what;
    EXPECT_EQ(GameData::GetDailyRewardCount(), k.expectCount) << k.what;
    EXPECT_EQ(GameData::GetIsDailyRewardReceiveNow(), k.expectReceivedNow) << k.what;
    for (int day = 0; day < 7; ++day)
      EXPECT_EQ(GameData::IsDailyRewardReceived(day), k.expectDayFlags) << k.what << " day " << day;
  }
}

TEST_F(Controller, TheFirstVersionsStarsAndVolumesAreCopiedOnce) {
  struct Case {
    const char* what;
    int first, last;  // old keys "first".."last"
    int gapAt;        // an old key left out, 0 for none
    int expectCopied;
  } cases[] = {
      {"a run of 37", 1, 37, 0, 37},
      {"a gap stops the copy", 1, 10, 4, 3},
      {"nothing without level 1", 2, 5, 0, 0},
      {"stops below 120", 1, 130, 0, 119},
  };
  for (const auto& k : cases) {
    Prefs::Install(engine::SettingsStore::OpenInMemory());
    // Values run through 0 to 3, so a level stored with zero stars, such as 4, must be copied too
    // and not taken for a gap.
    for (int n = k.first; n <= k.last; ++n)
      if (n != k.gapAt) Prefs::SetInt(std::to_string(n), n % 4);
    GameDataController* c = Make();
    c->MigrateData();
    int copied = 0;
    // Looks as far as 130 so that a copy running past level 119 would be counted.
    for (int n = 1; n <= 130; ++n)
      if (Prefs::HasKey("level_stars_" + std::to_string(n))) {
        ++copied;
        EXPECT_EQ(GameData::GetLevelStars(n), n % 4) << k.what << " level " << n;
      }
    EXPECT_EQ(copied, k.expectCopied) << k.what;
    // The flag is set even if nothing was found to copy, so the search isn't repeated at the next
    // start.
    EXPECT_TRUE(GameData::GetDataV1Migrated()) << k.what;
    EXPECT_TRUE(Prefs::HasKey("1") || k.first != 1) << "old keys stay";
  }

  // The volumes cross over, and a second start copies nothing.
  Prefs::Install(engine::SettingsStore::OpenInMemory());
  Prefs::SetInt("1", 2);
  Prefs::SetFloat("Kret2.Sound", 0.2f);
  Prefs::SetFloat("Kret2.Music", 0.9f);
  GameDataController* c = Make();
  c->MigrateData();
  // The old sound volume comes back from GetSound(true), which reads "music_level".
  EXPECT_FLOAT_EQ(GameData::GetSound(true), 0.2f);
  EXPECT_FLOAT_EQ(GameData::GetSound(false), 0.9f);
  // The old keys change after the first copy, so a second copy would show: level 1 would become 3,
  // level 2 would exist and the volume would be 0.7.
  Prefs::SetInt("1", 3);
  Prefs::SetInt("2", 3);
  Prefs::SetFloat("Kret2.Sound", 0.7f);
  c->MigrateData();
  EXPECT_EQ(GameData::GetLevelStars(1), 2);
  EXPECT_EQ(GameData::GetLevelStars(2), -1);
  EXPECT_FLOAT_EQ(GameData::GetSound(true), 0.2f);
}

TEST_F(Controller, StartUpStampsTheFirstRunOnceAndSurvivesSceneLoads) {
  Prefs::SetInt("GameLevel", 21);
  // Seeded with 1 so that the test can tell whether a start-up clears it: the first must keep it,
  // and the one two days later must set it to 0.
  Prefs::SetInt("can_show_free_gift", 1);
  c_ = Make();
  Step();
  EXPECT_EQ(GameDataController::Instance, c_);
  EXPECT_EQ(GameData::coinBuyMush, 200 + 20 * 50);
  EXPECT_TRUE(c_->gameObject()->keptAlive());
  EXPECT_EQ(GameData::GetFirstOpenTime(), tamper->Now());
  EXPECT_TRUE(GameData::IsFirstTime());
  EXPECT_TRUE(GameData::GetDataV1Migrated());
  // No day had passed since "time_one_day" (it read as now).
  EXPECT_EQ(c_->GetCanShowPopupFreeGift(), 1);
  // The free-gift timer read as now: flag set, timer stamped.
  EXPECT_TRUE(GameData::GetIsFreeGiftCheckTime());
  EXPECT_EQ(GameData::GetFreeGiftTimer(), tamper->Now());
  c_->CheckTwoDay();  // the main menu's first start stamps "time_one_day"

  // The next run, two days later.
  DateTime firstOpen = tamper->Now();
  engine::World::Reset();
  // A static field outlives the world reset, so it is cleared by hand to stand for a new process.
  GameData::firstOpenWrittenThisRun = false;
  // The reset also clears the static instance pointer, so the next controller can take its place.
  EXPECT_EQ(GameDataController::Instance, nullptr);
  // Both clocks move together: "time_one_day" was stamped from this one, the first-open time from
  // the other.
  device->Advance(TimeSpan(2, 0, 0, 0));
  tamper->Advance(TimeSpan(2, 0, 0, 0));
  c_ = Make();
  Step();
  EXPECT_EQ(GameData::GetFirstOpenTime(), firstOpen);
  EXPECT_FALSE(GameData::IsFirstTime());
  EXPECT_EQ(c_->GetCanShowPopupFreeGift(), 0);  // a day passed
  EXPECT_FALSE(GameData::GetIsFreeGiftCheckTime());  // the timer was older than yesterday
}

TEST_F(Controller, TheFreeGiftFlagHoldsWhileTheTimerIsLaterThanTheStartOfYesterday) {
  device->Set(Local(2024, 3, 10, 12, 0));
  struct Case {
    DateTime timer;
    bool expected;
  } cases[] = {
      {Local(2024, 3, 10, 11, 0), true},
      {Local(2024, 3, 9, 0, 30), true},
      {Local(2024, 3, 8, 23, 30), false},
      {Local(2024, 3, 1, 0, 0), false},
  };
  // The limit is the midnight that began yesterday, not a fixed number of hours. With now at noon
  // on March 10, 00:30 on March 9 holds at 35.5 hours old, while 23:30 on March 8, one hour
  // earlier, doesn't.
  for (const auto& k : cases) {
    // Removes the controller of the previous row. The store is kept, so the first false row also
    // shows that start-up clears a flag left true.
    engine::World::Reset();
    GameData::SetFreeGiftTimer(k.timer);
    Make();
    Step();
    EXPECT_EQ(GameData::GetIsFreeGiftCheckTime(), k.expected) << k.timer.ToString();
  }
}
