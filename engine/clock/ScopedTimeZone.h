#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Switches the process's local time zone (TZ) for its lifetime and puts the
// previous one back afterwards. Takes a POSIX rule ("IST-5:30",
// "EST5EDT,M3.2.0,M11.1.0"), which needs no time zone database, or a zone
// name ("Asia/Kolkata"), which does. Not thread-safe: TZ is process-wide.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(std::string_view zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    // True for a POSIX rule, or for a name found under /usr/share/zoneinfo.
    static bool IsAvailable(std::string_view zone);

private:
    std::optional<std::string> previous;
};

}  // namespace engine
