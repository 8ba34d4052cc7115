#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed length of time in 100-nanosecond ticks. Arithmetic saturates at
// MinValue/MaxValue instead of wrapping, so a bad stored value can never turn
// into a wildly wrong duration of the opposite sign.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 600'000'000;
    static constexpr int64_t TICKS_PER_HOUR = 36'000'000'000;
    static constexpr int64_t TICKS_PER_DAY = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    // Like the usual (days, hours, minutes, seconds[, milliseconds]) form;
    // components may be negative or out of their usual range.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    // Rounded to the nearest tick; NaN gives Zero, out of range saturates.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    constexpr int64_t Ticks() const { return ticks; }

    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    // Components truncated toward zero: a negative span has negative parts.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Milliseconds() const;

    // The absolute length.
    TimeSpan Duration() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;

    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) { return a.ticks == b.ticks; }
    friend constexpr std::strong_ordering operator<=>(TimeSpan a, TimeSpan b) { return a.ticks <=> b.ticks; }

private:
    int64_t ticks = 0;
};

}  // namespace engine
