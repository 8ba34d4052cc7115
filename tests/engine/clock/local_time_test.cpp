/*
 * Converts dates between UTC and local time while a scoped object holds a chosen zone in force. A
 * table runs each pair of times both ways, including half-hour and 45-minute offsets and daylight
 * saving in both hemispheres; other tests take wall times that are skipped or repeated, and dates
 * at the ends of the range. Conversions use the zone current at the call, so the scope has to be
 * alive around them.
 */
#include <gtest/gtest.h>

#include "engine/clock/DateTime.h"
#include "engine/clock/ScopedTimeZone.h"

namespace engine {
namespace {

// POSIX rules, so no time zone database is needed.
constexpr const char* INDIA = "IST-5:30";
// Five hours behind UTC, four from the second Sunday in March to the first Sunday in November.
constexpr const char* NEW_YORK = "EST5EDT,M3.2.0,M11.1.0";
// Ten hours ahead, eleven from the first Sunday in October to the first Sunday in April, so
// January is the summer case here.
constexpr const char* SYDNEY = "AEST-10AEDT,M10.1.0,M4.1.0/3";
constexpr const char* KATHMANDU = "NPT-5:45";

struct ZoneCase {
    const char* zone;
    DateTime utc;
    DateTime local;
};

TEST(LocalTime, ConvertsBothWaysThroughTheCurrentZone) {
    // 07:00 UTC on 10 March 2024 is the moment New York jumps from 02:00 to 03:00; one second
    // earlier is still 01:59:59 standard time.
    const ZoneCase cases[] = {
        {"UTC0", DateTime(2024, 6, 1, 12, 0, 0), DateTime(2024, 6, 1, 12, 0, 0)},
        {INDIA, DateTime(2024, 1, 1, 0, 0, 0), DateTime(2024, 1, 1, 5, 30, 0)},
        {INDIA, DateTime(2023, 12, 31, 20, 0, 0), DateTime(2024, 1, 1, 1, 30, 0)},
        {KATHMANDU, DateTime(2024, 1, 1, 0, 0, 0, 250), DateTime(2024, 1, 1, 5, 45, 0, 250)},
        {NEW_YORK, DateTime(2024, 1, 15, 12, 0, 0), DateTime(2024, 1, 15, 7, 0, 0)},
        {NEW_YORK, DateTime(2024, 7, 15, 12, 0, 0), DateTime(2024, 7, 15, 8, 0, 0)},
        {NEW_YORK, DateTime(2024, 3, 10, 7, 0, 0), DateTime(2024, 3, 10, 3, 0, 0)},
        {NEW_YORK, DateTime(2024, 3, 10, 6, 59, 59), DateTime(2024, 3, 10, 1, 59, 59)},
        {NEW_YORK, DateTime(2024, 1, 1, 3, 0, 0), DateTime(2023, 12, 31, 22, 0, 0)},
        {SYDNEY, DateTime(2024, 1, 15, 0, 0, 0), DateTime(2024, 1, 15, 11, 0, 0)},
        {SYDNEY, DateTime(2024, 7, 15, 0, 0, 0), DateTime(2024, 7, 15, 10, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.utc.ToString());
        ScopedTimeZone zone(c.zone);
        // WithKind changes the label and leaves the ticks alone, so the table can hold plain dates
        // and serve both directions.
        const DateTime utc = c.utc.WithKind(DateTimeKind::Utc);
        const DateTime local = c.local.WithKind(DateTimeKind::Local);

        const DateTime toLocal = utc.ToLocalTime();
        EXPECT_EQ(toLocal.Ticks(), local.Ticks());
        EXPECT_EQ(toLocal.Kind(), DateTimeKind::Local);

        const DateTime toUtc = local.ToUniversalTime();
        EXPECT_EQ(toUtc.Ticks(), utc.Ticks());
        EXPECT_EQ(toUtc.Kind(), DateTimeKind::Utc);

        // Unspecified counts as local going to UTC, and as UTC going to local.
        EXPECT_EQ(c.local.ToUniversalTime().Ticks(), utc.Ticks());
        EXPECT_EQ(c.utc.ToLocalTime().Ticks(), local.Ticks());
        // Converting to the kind a value already has changes nothing.
        EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
        EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());
    }
}

TEST(LocalTime, SkippedAndRepeatedWallTimes) {
    ScopedTimeZone zone(NEW_YORK);
    // 02:30 does not exist on 2024-03-10 in New York; like mktime, read it
    // as standard time, which is 03:30 daylight time.
    const DateTime skipped(2024, 3, 10, 2, 30, 0, DateTimeKind::Local);
    const DateTime utc = skipped.ToUniversalTime();
    // 02:30 plus the standard five hours is 07:30 UTC, by then daylight time, so going back
    // subtracts four and gives 03:30.
    EXPECT_EQ(utc.ToString(), "2024-03-10 07:30:00");
    EXPECT_EQ(utc.ToLocalTime().ToString(), "2024-03-10 03:30:00");

    // 01:30 happens twice on 2024-11-03; the first time, still daylight time.
    const DateTime repeated(2024, 11, 3, 1, 30, 0, DateTimeKind::Local);
    EXPECT_EQ(repeated.ToUniversalTime().ToString(), "2024-11-03 05:30:00");
    // The second 01:30, an hour later, in standard time. Both instants show the same wall time, so
    // a trip through local time cannot bring this one back.
    EXPECT_EQ(DateTime(2024, 11, 3, 6, 30, 0, DateTimeKind::Utc).ToLocalTime().ToString(), "2024-11-03 01:30:00");
}

TEST(LocalTime, ConversionsAtTheEndsOfTheRangeClamp) {
    {
        ScopedTimeZone zone(INDIA);
        // 02:00 less 5:30 would fall before tick 0, so the result stops at 0.
        EXPECT_EQ(DateTime(1, 1, 1, 2, 0, 0, DateTimeKind::Local).ToUniversalTime().Ticks(), 0);
        EXPECT_EQ(DateTime::MaxValue().WithKind(DateTimeKind::Utc).ToLocalTime().Ticks(), DateTime::MAX_TICKS);
        EXPECT_EQ(DateTime(1, 1, 1, DateTimeKind::Utc).ToLocalTime().ToString(), "0001-01-01 05:30:00");
    }
    {
        ScopedTimeZone zone(NEW_YORK);
        // Behind UTC the ends swap roles: going to local underflows and going to UTC overflows.
        EXPECT_EQ(DateTime::MinValue().WithKind(DateTimeKind::Utc).ToLocalTime().Ticks(), 0);
        EXPECT_EQ(DateTime::MaxValue().WithKind(DateTimeKind::Local).ToUniversalTime().Ticks(), DateTime::MAX_TICKS);
    }
}

TEST(LocalTime, ScopedTimeZoneRestoresThePreviousZone) {
    ScopedTimeZone outer(INDIA);
    const DateTime utc(2024, 1, 1, DateTimeKind::Utc);
    {
        ScopedTimeZone inner(NEW_YORK);
        EXPECT_EQ(utc.ToLocalTime().ToString(), "2023-12-31 19:00:00");
    }
    // The inner scope has ended, so India's offset must be back in force.
    EXPECT_EQ(utc.ToLocalTime().ToString(), "2024-01-01 05:30:00");
    EXPECT_TRUE(ScopedTimeZone::IsAvailable(INDIA));
    EXPECT_FALSE(ScopedTimeZone::IsAvailable("No/Such_Zone"));
    EXPECT_FALSE(ScopedTimeZone::IsAvailable(""));
}

}  // namespace
}  // namespace engine
