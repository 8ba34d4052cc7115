#include "engine/clock/ScopedTimeZone.h"

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace engine {

ScopedTimeZone::ScopedTimeZone(std::string_view zone) {
    if (const char* current = getenv("TZ")) {
        previous = std::string(current);
    }
    setenv("TZ", std::string(zone).c_str(), 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    if (previous) {
        setenv("TZ", previous->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

bool ScopedTimeZone::IsAvailable(std::string_view zone) {
    std::string_view name = zone;
    if (!name.empty() && name.front() == ':') {
        name.remove_prefix(1);
    }
    if (name.empty()) {
        return false;
    }
    // Database names first ("Etc/GMT+5" has a digit but is a file); anything
    // else with a digit is taken as a POSIX rule, which always has an offset.
    std::error_code error;
    if (name.front() != '/' && std::filesystem::is_regular_file(std::filesystem::path("/usr/share/zoneinfo") / name, error)) {
        return true;
    }
    if (name.front() == '/') {
        return std::filesystem::is_regular_file(name, error);
    }
    return std::any_of(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace engine
