/*
 * Looks up what a test recorded: events by name in logging order, and the newest value of a user
 * property.
 */
#include "sdk/FakeAnalytics.h"

namespace sdk {

std::vector<FakeAnalytics::Event> FakeAnalytics::EventsNamed(std::string_view name) const {
    std::vector<Event> found;
    for (const Event& e : events) {
        if (e.name == name) found.push_back(e);
    }
    return found;
}

std::optional<std::string> FakeAnalytics::UserPropertyValue(std::string_view name) const {
    // Searched backwards because each set is appended, so the last match is the current value.
    for (auto it = userProperties.rbegin(); it != userProperties.rend(); ++it) {
        if (it->name == name) return it->value;
    }
    return std::nullopt;
}

} // namespace sdk
