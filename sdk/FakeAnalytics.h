#pragma once

#include <optional>
#include <string>

#include "sdk/IAnalytics.h"

namespace sdk {

// Analytics for tests: records every event and user property as given.
class FakeAnalytics : public IAnalytics {
public:
    struct Event {
        std::string name;
        std::vector<Param> params;
        bool operator==(const Event&) const = default;
    };
    struct UserProperty {
        std::string name;
        std::string value;
        bool operator==(const UserProperty&) const = default;
    };

    void LogEvent(std::string_view name, std::vector<Param> params = {}) override {
        events.push_back({std::string(name), std::move(params)});
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        userProperties.push_back({std::string(name), std::string(value)});
    }

    // Events with this name, in the order logged.
    std::vector<Event> EventsNamed(std::string_view name) const;
    // The last value set for a user property, if any.
    std::optional<std::string> UserPropertyValue(std::string_view name) const;
    void ClearRecords() {
        events.clear();
        userProperties.clear();
    }

    std::vector<Event> events;
    std::vector<UserProperty> userProperties;
};

} // namespace sdk
