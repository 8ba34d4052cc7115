/*
 * Stands in for the device's scheduler by storing each configuration and counting the last-opened
 * updates, so tests can compare them afterwards.
 */
#pragma once

#include <vector>

#include "sdk/ILocalNotifications.h"

namespace sdk {

// Local notifications for tests: records every call.
class FakeLocalNotifications : public ILocalNotifications {
public:
    void UpdateConfig(int64_t pushTimeMs, std::string pushText, int64_t timeFromOpenMs,
                      int64_t pushIntervalMs) override {
        // Filled by position, so the order must match LocalNotificationConfig's fields.
        configs.push_back({pushTimeMs, std::move(pushText), timeFromOpenMs, pushIntervalMs});
    }
    void UpdateLastOpened() override { ++lastOpenedCalls; }

    std::vector<LocalNotificationConfig> configs;
    int lastOpenedCalls = 0;
};

} // namespace sdk
