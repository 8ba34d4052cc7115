/*
 * Parses date text and formats dates by pattern. Parsing yields an optional that is empty for
 * refused text, and a successful result is marked Local; formatting expands pattern letters and
 * copies separators. The two meet in a round trip through the default format, which stops at whole
 * seconds.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/clock/DateTime.h"

namespace engine {
namespace {

struct ParseCase {
    const char* text;
    const char* expected;  // null when the text must be refused
};

TEST(DateTimeText, ParseAcceptsDatesAndTimesAsLocal) {
    // Month, day and hour may have one digit, T may replace the space, seconds may be left out,
    // and outer whitespace is ignored. Fraction digits count from the left, so .25 is 2,500,000
    // ticks and not 25.
    const ParseCase cases[] = {
        {"2024-02-29 23:59:59", "2024-02-29 23:59:59.0000000"},
        {"2024-02-29", "2024-02-29 00:00:00.0000000"},
        {"0001-01-01 00:00:00", "0001-01-01 00:00:00.0000000"},
        {"9999-12-31 23:59:59", "9999-12-31 23:59:59.0000000"},
        {"2024-1-5 7:05:09", "2024-01-05 07:05:09.0000000"},
        {"2024-01-05T07:05:09", "2024-01-05 07:05:09.0000000"},
        {"2024-01-05 07:05", "2024-01-05 07:05:00.0000000"},
        {"2024-01-05 07:05:09.25", "2024-01-05 07:05:09.2500000"},
        {"2024-01-05 07:05:09.1234567", "2024-01-05 07:05:09.1234567"},
        {"  2024-01-05 07:05:09\n", "2024-01-05 07:05:09.0000000"},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->ToString("yyyy-MM-dd HH:mm:ss.fffffff"), c.expected) << c.text;
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Local) << c.text;
    }
}

TEST(DateTimeText, ParseRefusesBadText) {
    // A year needs exactly four digits, minutes need two, and a fraction needs one to seven. A
    // time needs at least hours and minutes.
    const char* cases[] = {
        "",
        "   ",
        "garbage",
        "2023-02-29 00:00:00",   // no leap day in 2023
        "2024-13-01",
        "2024-00-10",
        "2024-04-31",
        "0000-01-01",
        "2024-01-01 24:00:00",
        "2024-01-01 12:60:00",
        "2024-01-01 12:00:60",
        "2024-01-01 12",
        "2024-01-01 12:5",
        "2024-01-01 12:00:00.",
        "2024-01-01 12:00:00.12345678",
        "2024-01-01 12:00:00 extra",
        "2024-01-01x",
        "24-01-01",
        "20240-01-01",
        "2024/01/01",
        "-2024-01-01",
        "2024-01-01 -1:00:00",
        "638400000000000000",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
    }
    // Embedded NUL inside the view must not end the text early.
    EXPECT_FALSE(DateTime::Parse(std::string_view("2024-01-01\0junk", 15)).has_value());
}

TEST(DateTimeText, ToStringRoundTripsThroughParse) {
    const DateTime values[] = {DateTime(2024, 2, 29, 23, 59, 59), DateTime(1, 1, 1), DateTime(9999, 12, 31, 1, 2, 3)};
    for (const auto& value : values) {
        const auto parsed = DateTime::Parse(value.ToString());
        ASSERT_TRUE(parsed) << value.ToString();
        // Compares ticks alone; the originals are Unspecified while parsed dates are Local.
        EXPECT_EQ(parsed->Ticks(), value.Ticks());
    }
}

TEST(DateTimeText, FormatTokens) {
    const DateTime date(2024, 3, 5, 14, 7, 9, 45);
    struct Case {
        const char* format;
        const char* expected;
    };
    // A single numeric letter prints without padding and a doubled one with two digits. Quoted or
    // backslashed letters are copied as they are, and f shows tenths, which are 0 for 45 ms.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
        {"yy/M/d H:m:s", "24/3/5 14:7:9"},
        {"dd.MM.yyyy", "05.03.2024"},
        {"yyyy@M@d@H@m@s", "2024@3@5@14@7@9"},
        {"hh:mm tt", "02:07 PM"},
        {"h t", "2 P"},
        {"ddd, dd MMM yyyy", "Tue, 05 Mar 2024"},
        {"dddd MMMM", "Tuesday March"},
        {"ss.fff", "09.045"},
        {"f", "0"},
        {"'Day' d \\d", "Day 5 d"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(date.ToString(c.format), c.expected) << c.format;
    }
    // On the 12-hour clock, hour 0 is written as 12.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 30, 0).ToString("hh tt"), "12 AM");
    EXPECT_EQ(DateTime(5, 1, 1).ToString("yyyy"), "0005");
}

}  // namespace
}  // namespace engine
