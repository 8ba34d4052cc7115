/*
 * Holds a moment as a count of 100 ns ticks since 0001-01-01 plus a kind, and derives calendar
 * fields from the count on demand. DaysFromCivil and CivilFromTicks convert between dates and day
 * numbers, and the constructors, month arithmetic and formatting build on them. Zone conversion
 * asks the C library for the offset in force at a UTC instant, so going from local time to UTC
 * takes a search. Arithmetic and constructors clamp to the supported range, while TryCreate and
 * Parse return nullopt for fields that are out of range.
 */
#include "engine/clock/DateTime.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace engine {

namespace {

constexpr int DAYS_PER_400_YEARS = 146'097;
constexpr int DAYS_PER_100_YEARS = 36'524;
constexpr int DAYS_PER_4_YEARS = 1'461;
constexpr int DAYS_PER_YEAR = 365;
constexpr int64_t TICKS_PER_DAY = TimeSpan::TICKS_PER_DAY;
constexpr int64_t TICKS_PER_SECOND = TimeSpan::TICKS_PER_SECOND;
// The packed form keeps ticks in 62 bits; a local instant before year 1 in
// UTC wraps around this ceiling, as the established packed format does.
constexpr int64_t TICKS_CEILING = int64_t{1} << 62;
constexpr uint64_t TICKS_MASK = (uint64_t{1} << 62) - 1;
// The two bits above the ticks hold the kind. With neither set the value is Unspecified, so such a
// time packs as its plain tick count.
constexpr uint64_t KIND_UTC_BIT = uint64_t{1} << 62;
constexpr uint64_t KIND_LOCAL_BIT = uint64_t{1} << 63;

// Indexed by month, entry month - 1 is the number of days before that month. The thirteenth entry
// is the length of the year, so the difference of two neighbours is a month's length even for
// December: February has 59 - 31 = 28.
constexpr std::array<int, 13> DAYS_BEFORE_MONTH = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DAYS_BEFORE_MONTH_LEAP = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::array<const char*, 12> MONTH_NAMES = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first to match the numbers DayOfWeek returns.
constexpr std::array<const char*, 7> DAY_NAMES = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

int64_t ClampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MAX_TICKS); }

// Days since 0001-01-01, which is day 0. y counts the completed years, and y / 4 - y / 100 + y /
// 400 the leap days in them. 1970-01-01 gives 1969 * 365 + 492 - 19 + 4 = 719162. The month
// indexes a table unchecked, so callers must pass 1 to 12.
int64_t DaysFromCivil(int year, int month, int day) {
    const auto& before = DateTime::IsLeapYear(year) ? DAYS_BEFORE_MONTH_LEAP : DAYS_BEFORE_MONTH;
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + before[month - 1] + day - 1;
}

struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear;  // 1-based
};

// Takes whole blocks of 400, 100, 4 and 1 years off the day number, largest first, until only the
// day within the year is left. Ticks must not be negative. Day 365 leaves y1 = 1 and n = 0, which
// is 0002-01-01.
Civil CivilFromTicks(int64_t ticks) {
    int n = static_cast<int>(ticks / TICKS_PER_DAY);
    const int y400 = n / DAYS_PER_400_YEARS;
    n -= y400 * DAYS_PER_400_YEARS;
    int y100 = n / DAYS_PER_100_YEARS;
    // The fourth century of a cycle is one day longer than DAYS_PER_100_YEARS. Day 146096
    // therefore divides to 4, and without the cap 0400-12-31 would read as 0401-01-01. The y1 cap
    // below does the same for the 366th day of a leap year.
    if (y100 == 4) {
        y100 = 3;  // the last day of a 400-year cycle
    }
    n -= y100 * DAYS_PER_100_YEARS;
    const int y4 = n / DAYS_PER_4_YEARS;
    n -= y4 * DAYS_PER_4_YEARS;
    int y1 = n / DAYS_PER_YEAR;
    if (y1 == 4) {
        y1 = 3;  // the last day of a leap year
    }
    n -= y1 * DAYS_PER_YEAR;
    Civil civil{};
    civil.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    civil.dayOfYear = n + 1;
    const auto& before = DateTime::IsLeapYear(civil.year) ? DAYS_BEFORE_MONTH_LEAP : DAYS_BEFORE_MONTH;
    int month = 1;
    // n is less than before[12], so the search ends by December. In a leap year n = 59 stops at
    // month 2, and the day is 59 - 31 + 1 = 29.
    while (n >= before[month]) {
        ++month;
    }
    civil.month = month;
    civil.day = n - before[month - 1] + 1;
    return civil;
}

// Offset of local time from UTC, in seconds, at the given UTC second.
int64_t LocalOffsetSeconds(int64_t utcSeconds) {
    const time_t t = static_cast<time_t>(utcSeconds);
    struct tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        return 0;
    }
    // Seconds east of UTC with daylight saving included, so it is added to go from UTC to local
    // time.
    return local.tm_gmtoff;
}

// Rounds down where plain division rounds toward zero: half a second before 1970 belongs to second
// -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

int64_t OffsetTicksAtUtc(int64_t utcTicks) {
    const int64_t seconds = FloorDiv(utcTicks - DateTime::UNIX_EPOCH_TICKS, TICKS_PER_SECOND);
    return LocalOffsetSeconds(seconds) * TICKS_PER_SECOND;
}

// UTC ticks of a local wall-clock time; may fall outside the DateTime range.
// Wall times skipped by a forward change read with the offset from before
// the change (02:30 in a gap at 02:00 -> 03:30 after it), as mktime does.
// A wall time that happens twice reads as its first occurrence.
int64_t LocalToUtcTicks(int64_t localTicks) {
    // The local time is first read as if it were UTC, so near a zone change this offset may be the
    // wrong one. The second lookup uses an instant that is off by no more than that error.
    const int64_t firstOffset = OffsetTicksAtUtc(localTicks);
    const int64_t firstGuess = localTicks - firstOffset;
    const int64_t secondOffset = OffsetTicksAtUtc(firstGuess);
    if (secondOffset == firstOffset) {
        return firstGuess;
    }
    const int64_t secondGuess = localTicks - secondOffset;
    // Accepted only if the offset holds at the instant it leads to. With +1 changing to +2 at
    // 01:00 UTC, 01:30 local first takes +2 and guesses 23:30; the offset there is +1, and 00:30
    // UTC confirms it.
    if (OffsetTicksAtUtc(secondGuess) == secondOffset) {
        return secondGuess;
    }
    // In a gap neither guess confirms its offset. With that same change, 02:30 local gives 00:30
    // and 01:30 UTC, and the later one shows as 03:30 local.
    return std::max(firstGuess, secondGuess);
}

void AppendNumber(std::string& out, int64_t value, int width) {
    char buffer[32];
    // The width is a minimum: shorter numbers get leading zeros and longer ones are printed whole.
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
    out += buffer;
}

// Parsing helpers over a cursor into the text.
struct Reader {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    bool Accept(char c) {
        if (!AtEnd() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // Reads between minDigits and maxDigits decimal digits.
    bool Digits(int minDigits, int maxDigits, int& value, int* count = nullptr) {
        // Stops at maxDigits and leaves further digits unread, so a fifth year digit fails at the
        // Accept that follows. A failed read does not move the cursor back, so the caller has to
        // give up. Limits of up to 7 digits keep value within an int.
        int n = 0;
        value = 0;
        while (n < maxDigits && !AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++n;
        }
        if (count != nullptr) {
            *count = n;
        }
        return n >= minDigits;
    }
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    // 0 marks an invalid year or month, which TryCreate relies on, and keeps the table index in
    // range.
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        return 0;
    }
    const auto& before = IsLeapYear(year) ? DAYS_BEFORE_MONTH_LEAP : DAYS_BEFORE_MONTH;
    return before[month] - before[month - 1];
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind(kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month are clamped first because the day's limit depends on them: day 31 in February
    // 2023 becomes 28.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
    ticks = DaysFromCivil(year, month, day) * TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
            minute * TimeSpan::TICKS_PER_MINUTE + second * TICKS_PER_SECOND +
            millisecond * TimeSpan::TICKS_PER_MILLISECOND;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    DateTime result;
    result.ticks = ClampTicks(ticks);
    result.kind = kind;
    return result;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    if (DaysInMonth(year, month) == 0 || day < 1 || day > DaysInMonth(year, month) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second, millisecond, kind);
}

// Each of these four getters repeats the full decomposition; code that needs several fields can
// call CivilFromTicks once, as ToString does.
int DateTime::Year() const { return CivilFromTicks(ticks).year; }
int DateTime::Month() const { return CivilFromTicks(ticks).month; }
int DateTime::Day() const { return CivilFromTicks(ticks).day; }
int DateTime::DayOfYear() const { return CivilFromTicks(ticks).dayOfYear; }
int DateTime::Hour() const { return static_cast<int>((ticks / TimeSpan::TICKS_PER_HOUR) % 24); }
int DateTime::Minute() const { return static_cast<int>((ticks / TimeSpan::TICKS_PER_MINUTE) % 60); }
int DateTime::Second() const { return static_cast<int>((ticks / TICKS_PER_SECOND) % 60); }
int DateTime::Millisecond() const { return static_cast<int>((ticks / TimeSpan::TICKS_PER_MILLISECOND) % 1000); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks / TICKS_PER_DAY + 1) % 7); }
DateTime DateTime::Date() const { return FromTicks(ticks - ticks % TICKS_PER_DAY, kind); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks % TICKS_PER_DAY); }

DateTime DateTime::Add(TimeSpan span) const {
    int64_t result;
    // Saturates instead of wrapping. A sum that overflows 64 bits goes to the end of the range the
    // span points to, and FromTicks clamps sums that fit but lie outside it.
    if (__builtin_add_overflow(ticks, span.Ticks(), &result)) {
        result = span.Ticks() > 0 ? MAX_TICKS : 0;
    }
    return FromTicks(result, kind);
}

DateTime DateTime::AddTicks(int64_t value) const { return Add(TimeSpan(value)); }
DateTime DateTime::AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
DateTime DateTime::AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
DateTime DateTime::AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
DateTime DateTime::AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
DateTime DateTime::AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }

DateTime DateTime::AddMonths(int months) const {
    const Civil civil = CivilFromTicks(ticks);
    // Months are numbered from year 0, so 12 is January of year 1 and anything lower is before the
    // range. January 2024 plus one month is 24289, which splits into year 2024 and month 2.
    const int64_t monthIndex = int64_t{civil.year} * 12 + (civil.month - 1) + months;
    if (monthIndex < 12) {
        return FromTicks(0, kind);
    }
    if (monthIndex > int64_t{9999} * 12 + 11) {
        return FromTicks(MAX_TICKS, kind);
    }
    const int year = static_cast<int>(monthIndex / 12);
    const int month = static_cast<int>(monthIndex % 12) + 1;
    // The day is cut to fit the new month, so adding a month and taking it off again may not
    // return to the start: 31 January 2024 goes to 29 February and back to 29 January.
    const int day = std::min(civil.day, DaysInMonth(year, month));
    return FromTicks(DaysFromCivil(year, month, day) * TICKS_PER_DAY + ticks % TICKS_PER_DAY, kind);
}

DateTime DateTime::AddYears(int years) const {
    // 120,000 months is 10,000 years, more than the whole range, so the clamp changes no result
    // and makes the cast to int fit.
    const int64_t months = std::clamp<int64_t>(int64_t{years} * 12, -120'000, 120'000);
    return AddMonths(static_cast<int>(months));
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) {
        return *this;
    }
    // Unspecified is taken as local time here but as UTC in ToLocalTime, so converting such a
    // value both ways need not give it back.
    return FromTicks(LocalToUtcTicks(ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) {
        return *this;
    }
    return FromTicks(ticks + OffsetTicksAtUtc(ticks), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    switch (kind) {
        case DateTimeKind::Utc:
            return static_cast<int64_t>(static_cast<uint64_t>(ticks) | KIND_UTC_BIT);
        case DateTimeKind::Local: {
            // A local time is stored as its UTC instant, so reading it in another zone gives the
            // same moment with a different wall time.
            int64_t utc = LocalToUtcTicks(ticks);
            if (utc < 0) {
                // In a zone one hour ahead, 0001-01-01 00:00 is -36,000,000,000 ticks in UTC.
                // Adding the ceiling makes it fit the unsigned field, and FromBinary recognises it
                // by lying within a day of the top.
                utc += TICKS_CEILING;
            }
            return static_cast<int64_t>((static_cast<uint64_t>(utc) & TICKS_MASK) | KIND_LOCAL_BIT);
        }
        case DateTimeKind::Unspecified:
            break;
    }
    return ticks;
}

DateTime DateTime::FromBinary(int64_t data) {
    const uint64_t bits = static_cast<uint64_t>(data);
    int64_t packedTicks = static_cast<int64_t>(bits & TICKS_MASK);
    // Tested before the UTC bit, so data with both bits set reads as Local.
    if ((bits & KIND_LOCAL_BIT) != 0) {
        // A UTC instant just before year 1 was wrapped to the top of the range.
        if (packedTicks > TICKS_CEILING - TICKS_PER_DAY) {
            packedTicks -= TICKS_CEILING;
        }
        return FromTicks(packedTicks + OffsetTicksAtUtc(packedTicks), DateTimeKind::Local);
    }
    const DateTimeKind kind = (bits & KIND_UTC_BIT) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    return FromTicks(packedTicks, kind);
}

// Accepts a date alone, meaning midnight, or a date and time such as 2024-3-5 7:05 or
// 2024-03-05T07:05:09.25. Anything left over, a zone suffix included, makes it fail, and the
// result is always Local.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    Reader in{text};
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fraction = 0;
    if (!in.Digits(4, 4, year) || !in.Accept('-') || !in.Digits(1, 2, month) || !in.Accept('-') ||
        !in.Digits(1, 2, day)) {
        return std::nullopt;
    }
    if (!in.AtEnd()) {
        if (!in.Accept(' ') && !in.Accept('T')) {
            return std::nullopt;
        }
        if (!in.Digits(1, 2, hour) || !in.Accept(':') || !in.Digits(2, 2, minute)) {
            return std::nullopt;
        }
        if (in.Accept(':')) {
            if (!in.Digits(2, 2, second)) {
                return std::nullopt;
            }
            if (in.Accept('.')) {
                int digits = 0;
                int value = 0;
                if (!in.Digits(1, 7, value, &digits)) {
                    return std::nullopt;
                }
                fraction = value;
                // Scales the digits to ticks by their place: ".25" reads as 25 with two digits,
                // and five more multiplications make 2,500,000 ticks, a quarter of a second.
                for (int i = digits; i < 7; ++i) {
                    fraction *= 10;
                }
            }
        }
        if (!in.AtEnd()) {
            return std::nullopt;
        }
    }
    const auto date = TryCreate(year, month, day, hour, minute, second, 0, DateTimeKind::Local);
    if (!date) {
        return std::nullopt;
    }
    // Added as ticks because the fraction can be finer than the milliseconds TryCreate takes.
    return date->AddTicks(fraction);
}

std::string DateTime::ToString() const { return ToString("yyyy-MM-dd HH:mm:ss"); }

// Works through the format in runs of one repeated letter, whose length picks the form: for March,
// M gives 3, MM 03, MMM Mar and MMMM March. Characters without a meaning are copied. Names are
// English whatever the locale.
std::string DateTime::ToString(std::string_view format) const {
    const Civil civil = CivilFromTicks(ticks);
    std::string out;
    out.reserve(format.size() + 8);
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const size_t end = format.find(c, i + 1);
            // An unclosed quote makes the rest of the format literal text.
            const size_t stop = end == std::string_view::npos ? format.size() : end;
            out.append(format.substr(i + 1, stop - i - 1));
            i = stop == format.size() ? stop : stop + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < format.size()) {
                out += format[i + 1];
            }
            // After a lone backslash at the end this steps past the size, which the loop's < test
            // allows for.
            i += 2;
            continue;
        }
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        const int n = static_cast<int>(run);
        switch (c) {
            case 'y':
                if (n <= 2) {
                    AppendNumber(out, civil.year % 100, n);
                } else {
                    AppendNumber(out, civil.year, n);
                }
                break;
            case 'M':
                if (n <= 2) {
                    AppendNumber(out, civil.month, n);
                } else if (n == 3) {
                    out.append(MONTH_NAMES[civil.month - 1], 3);
                } else {
                    out += MONTH_NAMES[civil.month - 1];
                }
                break;
            case 'd':
                if (n <= 2) {
                    AppendNumber(out, civil.day, n);
                } else if (n == 3) {
                    out.append(DAY_NAMES[DayOfWeek()], 3);
                } else {
                    out += DAY_NAMES[DayOfWeek()];
                }
                break;
            case 'H':
                AppendNumber(out, Hour(), std::min(n, 2));
                break;
            case 'h':
                // Hours 0 and 12 both print as 12, and 13 prints as 1.
                AppendNumber(out, Hour() % 12 == 0 ? 12 : Hour() % 12, std::min(n, 2));
                break;
            case 'm':
                AppendNumber(out, Minute(), std::min(n, 2));
                break;
            case 's':
                AppendNumber(out, Second(), std::min(n, 2));
                break;
            case 'f': {
                const int digits = std::min(n, 7);
                int64_t value = ticks % TICKS_PER_SECOND;
                // Extra digits are cut off, not rounded: 1234567 ticks with fff gives 123.
                for (int k = digits; k < 7; ++k) {
                    value /= 10;
                }
                AppendNumber(out, value, digits);
                break;
            }
            case 't':
                out += Hour() < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM");
                break;
            default:
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace engine
