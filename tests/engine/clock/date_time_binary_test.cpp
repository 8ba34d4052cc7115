/*
 * Packs dates into 64-bit integers and reads them back. The low 62 bits hold ticks, bit 62 marks
 * UTC, and a local date is stored by its UTC instant with the sign bit set, so packing and reading
 * it both depend on the current time zone. Scoped zones change between the two steps to show what
 * stays fixed: the instant, not the wall time.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/clock/DateTime.h"
#include "engine/clock/ScopedTimeZone.h"

namespace engine {
namespace {

// POSIX offsets count hours west of Greenwich, so a minus sign means ahead of UTC.
constexpr const char* INDIA = "IST-5:30";
constexpr const char* NEW_YORK = "EST5EDT,M3.2.0,M11.1.0";
constexpr int64_t UTC_BIT = int64_t{1} << 62;
constexpr int64_t TICKS_MASK = UTC_BIT - 1;

TEST(DateTimeBinary, UtcAndUnspecifiedRoundTrip) {
    struct Case {
        DateTime value;
        int64_t packed;
    };
    const int64_t ticks2020 = DateTime(2020, 1, 1).Ticks();
    const Case cases[] = {
        {DateTime(2020, 1, 1, DateTimeKind::Utc), ticks2020 | UTC_BIT},
        {DateTime(2020, 1, 1), ticks2020},
        {DateTime::MinValue(), 0},
        {DateTime::MinValue().WithKind(DateTimeKind::Utc), UTC_BIT},
        {DateTime::MaxValue(), DateTime::MAX_TICKS},
        {DateTime::MaxValue().WithKind(DateTimeKind::Utc), DateTime::MAX_TICKS | UTC_BIT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(c.value.ToBinary(), c.packed);
        const DateTime back = DateTime::FromBinary(c.packed);
        EXPECT_EQ(back.Ticks(), c.value.Ticks());
        EXPECT_EQ(back.Kind(), c.value.Kind());
    }
}

TEST(DateTimeBinary, LocalIsPackedByItsUtcInstant) {
    ScopedTimeZone zone(INDIA);
    const DateTime local(2024, 1, 10, 12, 0, 0, 5, DateTimeKind::Local);
    const int64_t packed = local.ToBinary();
    EXPECT_LT(packed, 0);
    // 12:00:00.005 less 5:30 is 06:30:00.005, the instant in UTC.
    EXPECT_EQ(packed & TICKS_MASK, DateTime(2024, 1, 10, 6, 30, 0, 5).Ticks());
    const DateTime back = DateTime::FromBinary(packed);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.Ticks(), local.Ticks());
}

// The player changes time zone between saving and loading: the stored date
// keeps its instant and shows in the new local time.
TEST(DateTimeBinary, LocalReadUnderAnotherZoneKeepsTheInstant) {
    struct Case {
        DateTime savedLocal;
        const char* expectedLocal;
    };
    const Case cases[] = {
        {DateTime(2024, 1, 10, 12, 0, 0, DateTimeKind::Local), "2024-01-10 01:30:00"},
        {DateTime(2024, 7, 10, 12, 0, 0, DateTimeKind::Local), "2024-07-10 02:30:00"},
        {DateTime(2024, 1, 1, 3, 0, 0, DateTimeKind::Local), "2023-12-31 16:30:00"},
    };
    for (const auto& c : cases) {
        int64_t packed = 0;
        DateTime savedUtc;
        {
            ScopedTimeZone zone(INDIA);
            packed = c.savedLocal.ToBinary();
            // Has to be taken while the Indian zone is still in force, because the conversion uses
            // the current zone.
            savedUtc = c.savedLocal.ToUniversalTime();
        }
        ScopedTimeZone zone(NEW_YORK);
        // Noon in India is 06:30 UTC, which New York shows as 01:30 in January, five hours behind,
        // and as 02:30 in July, four hours behind.
        const DateTime read = DateTime::FromBinary(packed);
        EXPECT_EQ(read.Kind(), DateTimeKind::Local);
        EXPECT_EQ(read.ToString(), c.expectedLocal);
        EXPECT_EQ(read.ToUniversalTime().Ticks(), savedUtc.Ticks());
    }
}

TEST(DateTimeBinary, LocalBeforeYearOneInUtcWrapsAndReadsBack) {
    int64_t packed = 0;
    const DateTime local(1, 1, 1, 2, 0, 0, DateTimeKind::Local);
    {
        ScopedTimeZone zone(INDIA);
        // 02:00 less 5:30 is three and a half hours before tick 0, so the stored ticks wrap and
        // reading has to undo that to recover 02:00.
        packed = local.ToBinary();
        const DateTime back = DateTime::FromBinary(packed);
        EXPECT_EQ(back.Ticks(), local.Ticks());
        EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    }
    // In a zone behind UTC the instant lies before the first representable
    // local time, so it reads as the minimum.
    ScopedTimeZone zone(NEW_YORK);
    EXPECT_EQ(DateTime::FromBinary(packed).Ticks(), 0);
}

TEST(DateTimeBinary, GarbageDecodesInsideTheRange) {
    ScopedTimeZone zone(INDIA);
    // TICKS_MASK alone is about 4.6e18, beyond MAX_TICKS at about 3.2e18, so reading has to bring
    // it back into range.
    for (const int64_t data : {INT64_MAX, INT64_MIN, int64_t{-1}, TICKS_MASK, UTC_BIT | TICKS_MASK}) {
        const DateTime read = DateTime::FromBinary(data);
        EXPECT_GE(read.Ticks(), 0) << data;
        EXPECT_LE(read.Ticks(), DateTime::MAX_TICKS) << data;
    }
}

}  // namespace
}  // namespace engine
