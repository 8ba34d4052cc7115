/*
 * Splits time spans into components and totals, and checks how they are built and combined.
 * Components and totals are two views of one signed tick count: components drop what does not fill
 * a unit, totals keep it as a fraction. Building from doubles rounds to a tick, and results beyond
 * 64 bits stop at the minimum or maximum.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/clock/TimeSpan.h"

namespace engine {
namespace {

struct ComponentCase {
    const char* name;
    TimeSpan span;
    int days;
    int hours;
    int minutes;
    int seconds;
    int milliseconds;
};

TEST(TimeSpan, ComponentsTruncateTowardZero) {
    // Non-zero components carry the span's sign: -90.9 s is -1 minute, -30 seconds and -900
    // milliseconds. Constructor parts may have mixed signs and are summed first, so 1 minute and
    // -30 seconds leave 30 seconds.
    const ComponentCase cases[] = {
        {"positive", TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5},
        {"negative", -TimeSpan(1, 2, 3, 4, 5), -1, -2, -3, -4, -5},
        {"minus 90.9 s", TimeSpan::FromSeconds(-90.9), 0, 0, -1, -30, -900},
        {"minus one tick", TimeSpan(-1), 0, 0, 0, 0, 0},
        {"minus one millisecond", TimeSpan::FromMilliseconds(-1), 0, 0, 0, 0, -1},
        {"minus 36 hours", TimeSpan::FromHours(-36), -1, -12, 0, 0, 0},
        {"mixed signs add up", TimeSpan(0, 1, -30), 0, 0, 0, 30, 0},
        {"zero", TimeSpan::Zero(), 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
    }
}

TEST(TimeSpan, TotalsKeepTheSignAndFraction) {
    const TimeSpan span = TimeSpan::FromHours(-36);
    EXPECT_DOUBLE_EQ(span.TotalDays(), -1.5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), -36);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), -2160);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), -129600);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), -129600000);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90.9).TotalSeconds(), 90.9);
}

TEST(TimeSpan, FromDoublesRoundToTheNearestTick) {
    struct Case {
        TimeSpan span;
        int64_t ticks;
    };
    // A millisecond is 10,000 ticks, so 0.00004 ms is 0.4 tick and rounds to 0, while -0.00006 ms
    // is -0.6 and rounds to -1. NaN becomes zero, and values too large, infinity included, become
    // the extreme of their sign.
    const Case cases[] = {
        {TimeSpan::FromDays(1), TimeSpan::TICKS_PER_DAY},
        {TimeSpan::FromDays(0.5), TimeSpan::TICKS_PER_DAY / 2},
        {TimeSpan::FromHours(-2.25), -2 * TimeSpan::TICKS_PER_HOUR - TimeSpan::TICKS_PER_HOUR / 4},
        {TimeSpan::FromMinutes(1.5), 900'000'000},
        {TimeSpan::FromSeconds(0.3), 3'000'000},
        {TimeSpan::FromSeconds(1e-7), 1},
        {TimeSpan::FromMilliseconds(0.00004), 0},
        {TimeSpan::FromMilliseconds(-0.00006), -1},
        {TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), 0},
        {TimeSpan::FromDays(1e300), INT64_MAX},
        {TimeSpan::FromDays(-std::numeric_limits<double>::infinity()), INT64_MIN},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].span.Ticks(), cases[i].ticks) << "case " << i;
    }
}

TEST(TimeSpan, ArithmeticSaturates) {
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan::MinValue() + TimeSpan(-1), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan(5) - TimeSpan::MinValue(), TimeSpan::MaxValue());
    // The minimum has no positive twin in 64 bits: negating it would need 2^63, one more than the
    // maximum, so it saturates. Duration meets the same limit.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan(-42).Duration(), TimeSpan(42));
    EXPECT_EQ(TimeSpan(3, 0, 0) - TimeSpan(0, 30, 0), TimeSpan(2, 30, 0));
    EXPECT_LT(TimeSpan(-1), TimeSpan::Zero());
    TimeSpan span;
    span += TimeSpan::FromSeconds(2);
    span -= TimeSpan::FromSeconds(0.5);
    // 2 s less 0.5 s; this also relies on a default span starting at zero.
    EXPECT_EQ(span, TimeSpan::FromMilliseconds(1500));
}

}  // namespace
}  // namespace engine
