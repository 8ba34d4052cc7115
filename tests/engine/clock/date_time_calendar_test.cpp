/*
 * Converts between tick counts and calendar fields and checks both directions. Known dates come
 * from a table of tick counts, weekdays and days of the year; a walk over the whole range then
 * rebuilds each midnight from its own fields, which catches errors between the table's dates. The
 * remaining tests cover the ends of the range, leap years, invalid fields and the kind, which is
 * carried beside the ticks and plays no part in comparison.
 */
#include <gtest/gtest.h>

#include "engine/clock/DateTime.h"

namespace engine {
namespace {

struct CalendarCase {
    int year;
    int month;
    int day;
    // Ticks from 0001-01-01 to the start of the day, at 864,000,000,000 a day: 0001-12-31 is 364
    // days in, hence 314496000000000.
    int64_t midnightTicks;
    // 0 is Sunday, so 0001-01-01, a Monday, has 1.
    int dayOfWeek;
    int dayOfYear;
};

// Expected ticks, weekdays and days of the year come from an independent
// proleptic Gregorian calendar.
const CalendarCase CALENDAR_CASES[] = {
    {1, 1, 1, 0, 1, 1},
    {1, 12, 31, 314496000000000, 1, 365},
    {4, 2, 29, 997056000000000, 0, 60},
    {100, 3, 1, 31292352000000000, 1, 60},
    {400, 12, 31, 126226944000000000, 0, 366},
    {1600, 2, 29, 504645984000000000, 2, 60},
    {1900, 2, 28, 599316192000000000, 3, 59},
    {1900, 3, 1, 599317056000000000, 4, 60},
    {1970, 1, 1, 621355968000000000, 4, 1},
    {2000, 2, 29, 630873792000000000, 2, 60},
    {2000, 12, 31, 631138176000000000, 0, 366},
    {2023, 3, 1, 638132256000000000, 3, 60},
    {2024, 12, 31, 638712000000000000, 2, 366},
    {2100, 3, 1, 662431392000000000, 1, 60},
    {9999, 12, 31, 3155378112000000000, 5, 365},
};

TEST(DateTimeCalendar, FieldsOfKnownDates) {
    for (const auto& c : CALENDAR_CASES) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        const DateTime date(c.year, c.month, c.day, 13, 45, 59, 321);
        EXPECT_EQ(date.Ticks(), c.midnightTicks + TimeSpan(0, 13, 45, 59, 321).Ticks());
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.Hour(), 13);
        EXPECT_EQ(date.Minute(), 45);
        EXPECT_EQ(date.Second(), 59);
        EXPECT_EQ(date.Millisecond(), 321);
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(date.Date().Ticks(), c.midnightTicks);
        EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 13, 45, 59, 321));
    }
}

// Walks every day of the calendar: fields read back from ticks must rebuild
// the same ticks, days must follow one another and weekdays must cycle.
TEST(DateTimeCalendar, EveryDayRoundTrips) {
    int previousDayOfWeek = 0;  // 0001-01-01 is a Monday
    int expectedDayOfYear = 1;
    // Runs 3,652,059 times, from day 0 to 9999-12-31. The checks inside are ASSERTs, so a broken
    // conversion stops at the first bad day instead of reporting millions.
    for (int64_t day = 0; day * TimeSpan::TICKS_PER_DAY <= DateTime::MAX_TICKS; ++day) {
        const DateTime date = DateTime::FromTicks(day * TimeSpan::TICKS_PER_DAY);
        const DateTime rebuilt(date.Year(), date.Month(), date.Day());
        ASSERT_EQ(rebuilt.Ticks(), date.Ticks()) << "day " << day;
        ASSERT_EQ(date.DayOfWeek(), (previousDayOfWeek + 1) % 7) << "day " << day;
        if (date.Month() == 1 && date.Day() == 1) {
            expectedDayOfYear = 1;
        }
        // The counter restarts on 1 January and otherwise grows by one, so a leap year has to
        // reach 366 before it drops back.
        ASSERT_EQ(date.DayOfYear(), expectedDayOfYear) << "day " << day;
        ASSERT_LE(date.Day(), DateTime::DaysInMonth(date.Year(), date.Month()));
        previousDayOfWeek = date.DayOfWeek();
        ++expectedDayOfYear;
    }
}

TEST(DateTimeCalendar, MinAndMaxValue) {
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
    const DateTime max = DateTime::MaxValue();
    // The maximum is one tick short of year 10000, so its seven fraction digits are all nines.
    EXPECT_EQ(max.ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(max.Millisecond(), 999);
}

TEST(DateTimeCalendar, LeapYearsAndMonthLengths) {
    struct Case {
        int year;
        int month;
        int days;
    };
    const Case cases[] = {
        {1, 2, 28},    {4, 2, 29},     {100, 2, 28},   {400, 2, 29},  {1900, 2, 28}, {2000, 2, 29},
        {2023, 2, 28}, {2024, 2, 29},  {2100, 2, 28},  {2024, 1, 31}, {2024, 4, 30}, {2024, 12, 31},
        {2024, 0, 0},  {2024, 13, 0},  {0, 1, 0},      {10000, 1, 0},
    };
    for (const auto& c : cases) {
        // A month or year outside the calendar gives 0 days instead of failing. 1900 and 2100 are
        // divisible by 100 but not by 400, so their February has 28.
        EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
}

TEST(DateTimeCalendar, BadFieldsAreRejectedOrClamped) {
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29));
    EXPECT_FALSE(DateTime::TryCreate(2024, 13, 1));
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 24, 0, 0));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 0, 60, 0));
    ASSERT_TRUE(DateTime::TryCreate(2024, 2, 29, 23, 59, 59, 999));

    // The constructor never fails: it keeps the fields inside their ranges.
    EXPECT_EQ(DateTime(2023, 2, 31).ToString(), "2023-02-28 00:00:00");
    // Fields are clamped with no carry: month 14 becomes 12, hour 25 becomes 23, and 61 becomes
    // 59, leaving the day at 1.
    EXPECT_EQ(DateTime(2024, 14, 1, 25, 61, 61).ToString(), "2024-12-01 23:59:59");
    EXPECT_EQ(DateTime(-5, 0, 0).Ticks(), 0);
}

TEST(DateTimeCalendar, KindIsKeptButIgnoredByComparison) {
    const DateTime utc(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc);
    const DateTime local(2024, 5, 6, 7, 8, 9, DateTimeKind::Local);
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime(2024, 5, 6).Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(utc, local);
    EXPECT_EQ(utc.Date().Kind(), DateTimeKind::Utc);
    // A single millisecond must be enough to order two dates.
    EXPECT_LT(DateTime(2024, 5, 6), DateTime(2024, 5, 6, 0, 0, 0, 1));
}

}  // namespace
}  // namespace engine
