/*
 * Adds steps and spans to dates, subtracts dates from one another, and compares the results with
 * hand-written values. The step cases are a table of start date, operation and expected text, run
 * by one loop; the difference cases are checked in both directions and then added back. Between
 * them they fix three rules: a month or year step shortens the day to fit the target month,
 * results outside years 1 to 9999 stop at the nearest end, and the kind survives arithmetic.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/clock/DateTime.h"

namespace engine {
namespace {

struct AddCase {
    const char* name;
    DateTime start;
    // Holds the operation itself, so one table can mix different Add methods and the span
    // operators.
    std::function<DateTime(DateTime)> step;
    const char* expected;
};

TEST(DateTimeArithmetic, StepsAcrossMonthsAndYears) {
    // Month and year steps move the calendar field and then trim the day: 31 January 2024 plus one
    // month gives 29 February, and 29 February 2024 plus one year gives 28 February 2025. The time
    // of day is kept.
    const AddCase cases[] = {
        {"second into new year", DateTime(2023, 12, 31, 23, 59, 59), [](DateTime d) { return d.AddSeconds(1); },
         "2024-01-01 00:00:00"},
        {"day into leap day", DateTime(2024, 2, 28, 12, 0, 0), [](DateTime d) { return d.AddDays(1); },
         "2024-02-29 12:00:00"},
        {"day past short February", DateTime(2023, 2, 28), [](DateTime d) { return d.AddDays(1); },
         "2023-03-01 00:00:00"},
        {"day back onto leap day", DateTime(2024, 3, 1), [](DateTime d) { return d.AddDays(-1); },
         "2024-02-29 00:00:00"},
        {"hours back over new year", DateTime(2024, 1, 1, 1, 0, 0), [](DateTime d) { return d.AddHours(-25); },
         "2023-12-31 00:00:00"},
        {"minutes over month end", DateTime(2024, 4, 30, 23, 30, 0), [](DateTime d) { return d.AddMinutes(45); },
         "2024-05-01 00:15:00"},
        {"fraction of a day", DateTime(2024, 1, 1), [](DateTime d) { return d.AddDays(1.5); },
         "2024-01-02 12:00:00"},
        {"milliseconds", DateTime(2024, 1, 1), [](DateTime d) { return d.AddMilliseconds(-1); },
         "2023-12-31 23:59:59.999"},
        {"month from the 31st", DateTime(2024, 1, 31, 8, 0, 0), [](DateTime d) { return d.AddMonths(1); },
         "2024-02-29 08:00:00"},
        {"month back over new year", DateTime(2024, 1, 15), [](DateTime d) { return d.AddMonths(-1); },
         "2023-12-15 00:00:00"},
        {"year from leap day", DateTime(2024, 2, 29), [](DateTime d) { return d.AddYears(1); },
         "2025-02-28 00:00:00"},
        {"span", DateTime(2024, 12, 31, 22, 0, 0), [](DateTime d) { return d + TimeSpan(1, 3, 0, 0); },
         "2025-01-02 01:00:00"},
        {"span back", DateTime(2024, 3, 1), [](DateTime d) { return d - TimeSpan::FromSeconds(1); },
         "2024-02-29 23:59:59"},
        // Out of range saturates instead of wrapping.
        {"past the last day", DateTime(9999, 12, 31), [](DateTime d) { return d.AddDays(2); },
         "9999-12-31 23:59:59.999"},
        {"before the first day", DateTime(1, 1, 1, 6, 0, 0), [](DateTime d) { return d.AddHours(-7); },
         "0001-01-01 00:00:00.000"},
        {"huge span", DateTime(2024, 1, 1), [](DateTime d) { return d + TimeSpan::MaxValue(); },
         "9999-12-31 23:59:59.999"},
        {"months past the end", DateTime(9999, 6, 1), [](DateTime d) { return d.AddMonths(12); },
         "9999-12-31 23:59:59.999"},
        {"years before the start", DateTime(5, 6, 1), [](DateTime d) { return d.AddYears(-10); },
         "0001-01-01 00:00:00.000"},
    };
    for (const auto& c : cases) {
        const DateTime result = c.step(c.start);
        const std::string expected = c.expected;
        // A date and time down to seconds has 19 characters, so a longer expectation carries
        // milliseconds and needs the format with a fraction.
        const char* format = expected.size() > 19 ? "yyyy-MM-dd HH:mm:ss.fff" : "yyyy-MM-dd HH:mm:ss";
        EXPECT_EQ(result.ToString(format), expected) << c.name;
    }
}

TEST(DateTimeArithmetic, ArithmeticKeepsTheKind) {
    const DateTime utc(2024, 1, 1, DateTimeKind::Utc);
    EXPECT_EQ(utc.AddDays(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ((utc - TimeSpan::FromHours(1)).Kind(), DateTimeKind::Utc);
    // 31 January plus a month also has its day trimmed, so the kind must survive that adjustment
    // too.
    EXPECT_EQ(DateTime(2024, 1, 31, DateTimeKind::Local).AddMonths(1).Kind(), DateTimeKind::Local);
}

TEST(DateTimeArithmetic, DifferencesBetweenDates) {
    struct Case {
        DateTime later;
        DateTime earlier;
        TimeSpan difference;
    };
    const Case cases[] = {
        {DateTime(2024, 3, 1), DateTime(2024, 2, 1), TimeSpan(29, 0, 0, 0)},
        {DateTime(2023, 3, 1), DateTime(2023, 2, 1), TimeSpan(28, 0, 0, 0)},
        {DateTime(2025, 1, 1), DateTime(2024, 1, 1), TimeSpan(366, 0, 0, 0)},
        {DateTime(2024, 1, 1, 0, 1, 30, 900), DateTime(2024, 1, 1), TimeSpan(0, 0, 1, 30, 900)},
        {DateTime::MaxValue(), DateTime::MinValue(), TimeSpan(DateTime::MAX_TICKS)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.later - c.earlier, c.difference) << c.later.ToString();
        // Swapping the operands must give the exact negative. This holds for the full range too,
        // because MAX_TICKS fits in a signed 64-bit count with either sign.
        EXPECT_EQ(c.earlier - c.later, -c.difference) << c.later.ToString();
        EXPECT_EQ(c.earlier + c.difference, c.later) << c.later.ToString();
    }
    // Whole seconds of 90.9 s, either way round, as a caller truncating toward zero sees them.
    const DateTime a(2024, 1, 1, 10, 0, 0);
    const DateTime b = a.AddMilliseconds(90'900);
    // The cast drops the fraction, so 90.9 becomes 90 and -90.9 becomes -90; a total rounded down
    // beforehand would give -91.
    EXPECT_EQ(static_cast<int64_t>((b - a).TotalSeconds()), 90);
    EXPECT_EQ(static_cast<int64_t>((a - b).TotalSeconds()), -90);
}

}  // namespace
}  // namespace engine
