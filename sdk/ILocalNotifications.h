/*
 * Defines the interface for configuring local notifications and a comparable value type holding
 * one such configuration.
 */
#pragma once

#include <cstdint>
#include <string>

namespace sdk {

// The device's local-notification scheduler. Times are in milliseconds.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void UpdateConfig(int64_t pushTimeMs, std::string pushText, int64_t timeFromOpenMs,
                              int64_t pushIntervalMs) = 0;
    virtual void UpdateLastOpened() = 0;
};

// The fields follow UpdateConfig's parameter order; swapping two of the integer ones would still
// compile where it is filled by position.
struct LocalNotificationConfig {
    int64_t pushTimeMs = 0;
    std::string pushText;
    int64_t timeFromOpenMs = 0;
    int64_t pushIntervalMs = 0;
    bool operator==(const LocalNotificationConfig&) const = default;
};

} // namespace sdk
