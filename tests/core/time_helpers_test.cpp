/*
 * Checks the date and time helpers against fixed dates and a device clock the tests set
 * themselves. Day changes go by the local calendar, not by elapsed hours, while durations drop the
 * unfinished part of their unit. The rest covers the text forms of durations and dates and the
 * message formatting behind Commons::Assert.
 */
#include <stdexcept>
#include <string>

#include "tests/core/saved_test_fixture.h"
#include "core/Commons.h"
#include "core/DateTimeUtils.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"

using engine::DateTime;
using engine::DateTimeKind;

namespace {
class TimeHelpers : public SavedTest {};
DateTime Local(int y, int mo, int d, int h, int mi, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
}
}  // namespace

TEST_F(TimeHelpers, IsPassTheDayComparesCalendarDates) {
  struct Case {
    DateTime oldDate, newDate;
    bool expected;
  } cases[] = {
      {Local(2024, 3, 9, 23, 59), Local(2024, 3, 10, 0, 1), true},
      {Local(2024, 3, 10, 0, 1), Local(2024, 3, 10, 23, 59), false},
      {Local(2024, 3, 10, 23, 59), Local(2024, 3, 10, 0, 1), false},
      {Local(2023, 12, 31, 12, 0), Local(2024, 1, 1, 0, 0), true},
      {DateTime::MinValue(), Local(2024, 1, 1, 0, 0), true},  // never stamped
  };
  // The result is true when the new date lies on a later calendar day: two minutes across midnight
  // count, almost 24 hours within one day don't, and a clock set back gives false.
  for (const auto& c : cases)
    EXPECT_EQ(TimeManager::IsPassTheDay(c.oldDate, c.newDate), c.expected)
        << c.oldDate.ToString() << " -> " << c.newDate.ToString();
}

TEST_F(TimeHelpers, DaysTurnAtLocalMidnightOfTheCurrentZone) {
  // 20:00 UTC and 02:00 UTC the next day are one calendar day apart in UTC,
  // but the same day in New York (15:00 and 21:00).
  DateTime a(2024, 3, 9, 20, 0, 0, DateTimeKind::Utc), b(2024, 3, 10, 2, 0, 0, DateTimeKind::Utc);
  EXPECT_TRUE(TimeManager::IsPassTheDay(a, b));
  engine::ScopedTimeZone newYork("EST5");
  // Values marked as UTC are converted before their dates are compared, so they give the same
  // answer as the ones converted by hand below.
  EXPECT_FALSE(TimeManager::IsPassTheDay(a, b));
  EXPECT_FALSE(TimeManager::IsPassTheDay(a.ToLocalTime(), b.ToLocalTime()));
}

TEST_F(TimeHelpers, CaculateTimeIsWholeSecondsEitherWay) {
  DateTime a = Local(2024, 3, 10, 12, 0);
  // 90.9 seconds, which must come out as 90 in both directions: the fraction is cut off and the
  // sign is dropped.
  DateTime b = a.AddMilliseconds(90900);
  EXPECT_EQ(TimeManager::CaculateTime(a, b), 90);
  EXPECT_EQ(TimeManager::CaculateTime(b, a), 90);
  EXPECT_EQ(TimeManager::CaculateTime(a, a.AddMilliseconds(999)), 0);
  // 738885 days of 86400 seconds, a result far too large for 32 bits.
  EXPECT_EQ(TimeManager::CaculateTime(DateTime::MinValue(), Local(2024, 1, 1, 0, 0)), 63839664000LL);
}

TEST_F(TimeHelpers, TheChristmasWindowRunsFromTheFifteenthToTheThirtieth) {
  struct Case {
    int month, day;
    bool expected;
  } cases[] = {{12, 14, false}, {12, 15, true}, {12, 30, true}, {12, 31, false}, {11, 20, false}, {1, 1, false}};
  for (const auto& c : cases) {
    // The last second of the day, so the 30th counts right to its end and the 14th stays outside
    // until midnight. November 20 has a fitting day number but the wrong month.
    device->Set(Local(2024, c.month, c.day, 23, 59, 59));
    EXPECT_EQ(TimeUtils::isNoelEvent(), c.expected) << c.month << "/" << c.day;
  }
}

TEST_F(TimeHelpers, DurationTextShowsDaysOrHoursThenMinutesAndSeconds) {
  struct Case {
    double minutes;
    const char* expected;
  } cases[] = {
      {2.5, "2m 30s"},
      {0.5, "30s"},
      {0, "0s"},
      {60, "1h 0s"},
      {61.25, "1h 1m 15s"},
      {24 * 60 + 65, "1d 5m 0s"},  // hours hidden when there are days
      {5, "5m 0s"},
  };
  // Seconds are shown even when 0, while an hour without minutes leaves the minutes out: 60 gives
  // "1h 0s" and 61.25 gives "1h 1m 15s".
  for (const auto& c : cases) EXPECT_EQ(TimeUtils::GetStringDateTime(c.minutes), c.expected) << c.minutes;
}

TEST_F(TimeHelpers, AtSignDatesGiveDurationsAndSurviveBadText) {
  device->Set(Local(2024, 3, 10, 12, 0));
  DateTimeUtils::PutDateTime(Local(2024, 3, 8, 9, 30, 5), "stamp");
  EXPECT_EQ(engine::Prefs::GetString("stamp", ""), "2024@3@8@9@30@5");
  // From March 8 at 9:30:05 to noon on March 10 is 2 days, 2 hours, 29 minutes and 55 seconds, so
  // 50 whole hours and 2 whole days.
  EXPECT_EQ(DateTimeUtils::GetDurationHours("2024@3@8@9@30@5"), 50);
  EXPECT_EQ(DateTimeUtils::GetDurationDays("2024@3@8@9@30@5"), 2);
  // This date is 75 minutes ahead of the device clock and still gives a positive number.
  EXPECT_EQ(DateTimeUtils::GetDurationMinute("2024@3@10@13@15@0"), 75);

  const char* bad[] = {"", "1@2", "  abc ", "1@2@3@4@5@6", "2024@13@40@0@0@0", "2024@x@1@0@0@0", "2024@3"};
  // Text with missing parts, letters or a month of 13 must give 0 rather than raise an error.
  for (const char* text : bad) {
    EXPECT_EQ(DateTimeUtils::GetDurationMinute(text), 0) << '"' << text << '"';
    EXPECT_EQ(DateTimeUtils::GetDurationDays(text), 0) << '"' << text << '"';
  }
  EXPECT_EQ(DateTimeUtils::GetPutDateTime("stamp"), "");
  EXPECT_EQ(DateTimeUtils::GetInstance(), DateTimeUtils::GetInstance());
}

TEST_F(TimeHelpers, AssertRaisesOnlyOnAFalseCondition) {
  EXPECT_NO_THROW(Commons::Assert(true, "never {0}", 1));
  try {
    Commons::Assert(false, "level {0} has {1} starts", 12, "no");
    // Reached when Assert returns normally; without it a missing exception would pass unnoticed.
    FAIL() << "no error raised";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "level 12 has no starts");
  }
  EXPECT_THROW(Commons::Assert(false), std::runtime_error);
  // Placeholders that can't be filled stay in the text as they are: index 5 has no argument, x
  // isn't a number, and the last one is too large for a 32-bit index.
  EXPECT_EQ(Commons::Format("{0}{5}{x}{99999999999}", {"a"}), "a{5}{x}{99999999999}");
}
