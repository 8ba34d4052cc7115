#pragma once

#include <string_view>
#include <vector>

#include "sdk/Param.h"

namespace sdk {

// Analytics: named events with ordered, typed parameters, and user properties.
// Logging never fails towards the caller. Main thread only.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(std::string_view name, std::vector<Param> params = {}) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

} // namespace sdk
