#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time of day, counted in 100-nanosecond ticks since
// 0001-01-01 00:00:00 (proleptic Gregorian), with a kind telling whether it
// is UTC, local time or unspecified. Nothing here throws: arithmetic
// saturates at MinValue/MaxValue and out-of-range fields are clamped.
// Local time follows the C library's time zone, so TZ applies.
class DateTime {
public:
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

    // MinValue, unspecified.
    constexpr DateTime() = default;
    // Fields out of range are clamped into it (month 13 reads as 12, day 31
    // of a 30-day month as 30); use TryCreate to reject them instead.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // Ticks outside [0, MAX_TICKS] are clamped.
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return FromTicks(MAX_TICKS); }

    static bool IsLeapYear(int year);
    // 0 for a month or year out of range.
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    // 1 ... 366.
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t value) const;
    DateTime AddDays(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMilliseconds(double value) const;
    // The day is clamped to the length of the resulting month (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    DateTime Subtract(TimeSpan span) const { return Add(-span); }
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks - other.ticks); }

    // Local to UTC through the C library's time zone; Unspecified counts as local.
    DateTime ToUniversalTime() const;
    // UTC to local; Unspecified counts as UTC.
    DateTime ToLocalTime() const;
    // Same ticks, other kind.
    DateTime WithKind(DateTimeKind newKind) const { return FromTicks(ticks, newKind); }

    // Ticks in bits 0..61, kind in bits 62..63. A local time is packed by its
    // UTC instant, so it reads back as the same instant in whatever time zone
    // is current then (and packs to a negative number).
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t data);

    // "yyyy-MM-dd HH:mm:ss" (also "yyyy-MM-dd", "yyyy-MM-dd HH:mm",
    // "yyyy-MM-ddTHH:mm:ss" and a fraction ".fffffff"), read as local time.
    // Surrounding blanks are ignored; anything else gives nullopt.
    static std::optional<DateTime> Parse(std::string_view text);

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    // Tokens: yyyy yy y, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m,
    // ss s, f..fffffff, tt t; 'quoted' text and \x are literal; any other
    // character is copied.
    std::string ToString(std::string_view format) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }

    // By ticks only; the kind is ignored.
    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }

private:
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace engine
