/*
 * Builds spans from components or from a fractional count of one unit, and splits them back into
 * totals and parts. All of it works on one signed tick count: the component constructor and Add go
 * through the saturating helpers, while the floating-point factories share FromUnits.
 */
#include "engine/clock/TimeSpan.h"

#include <cmath>

namespace engine {

namespace {

// Addition can overflow only when both operands have the same sign, so the sign of b alone picks
// the limit.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t result;
    if (__builtin_add_overflow(a, b, &result)) {
        return b > 0 ? INT64_MAX : INT64_MIN;
    }
    return result;
}

int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t result;
    if (__builtin_mul_overflow(a, b, &result)) {
        // Neither operand can be zero here, so unequal signs mean the product was too low and
        // equal signs too high.
        return ((a < 0) != (b < 0)) ? INT64_MIN : INT64_MAX;
    }
    return result;
}

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) {
        return TimeSpan::Zero();
    }
    // The range is checked before the cast because converting a double outside int64_t is
    // undefined. FromSeconds(1.5) gives 15,000,000 ticks.
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or beyond it saturates.
    if (ticks >= 9223372036854775808.0) {
        return TimeSpan::MaxValue();
    }
    if (ticks <= -9223372036854775808.0) {
        return TimeSpan::MinValue();
    }
    return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Signs may mix: 1 day and -1 hour give 864,000,000,000 - 36,000,000,000 ticks, or 23 hours.
    // Each step saturates, so a later component of opposite sign counts back from the limit.
    int64_t total = SaturatingMul(days, TICKS_PER_DAY);
    total = SaturatingAdd(total, SaturatingMul(hours, TICKS_PER_HOUR));
    total = SaturatingAdd(total, SaturatingMul(minutes, TICKS_PER_MINUTE));
    total = SaturatingAdd(total, SaturatingMul(seconds, TICKS_PER_SECOND));
    total = SaturatingAdd(total, SaturatingMul(milliseconds, TICKS_PER_MILLISECOND));
    ticks = total;
}

TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TICKS_PER_DAY); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TICKS_PER_HOUR); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TICKS_PER_MINUTE); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TICKS_PER_SECOND); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TICKS_PER_MILLISECOND); }

double TimeSpan::TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
double TimeSpan::TotalMilliseconds() const { return static_cast<double>(ticks) / TICKS_PER_MILLISECOND; }

int TimeSpan::Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
// The remainder keeps the sign: -90 minutes reads as -1 here and as -30 in Minutes.
int TimeSpan::Hours() const { return static_cast<int>((ticks / TICKS_PER_HOUR) % 24); }
int TimeSpan::Minutes() const { return static_cast<int>((ticks / TICKS_PER_MINUTE) % 60); }
int TimeSpan::Seconds() const { return static_cast<int>((ticks / TICKS_PER_SECOND) % 60); }
int TimeSpan::Milliseconds() const { return static_cast<int>((ticks / TICKS_PER_MILLISECOND) % 1000); }

TimeSpan TimeSpan::Duration() const { return ticks < 0 ? Negate() : *this; }

TimeSpan TimeSpan::Add(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks, other.ticks)); }

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t result;
    // Adding the negated span instead would be one tick off for MinValue: -1 minus MinValue is
    // exactly MaxValue.
    if (__builtin_sub_overflow(ticks, other.ticks, &result)) {
        return other.ticks < 0 ? MaxValue() : MinValue();
    }
    return TimeSpan(result);
}

// The lowest count has no positive counterpart, so negating it directly would overflow; Duration
// relies on this too.
TimeSpan TimeSpan::Negate() const { return ticks == INT64_MIN ? MaxValue() : TimeSpan(-ticks); }

}  // namespace engine
