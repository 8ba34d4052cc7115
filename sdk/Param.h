#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

// One analytics event parameter; parameters keep the order they are given in.
struct Param {
    using Value = std::variant<int64_t, double, std::string>;
    std::string name;
    Value value;

    bool operator==(const Param&) const = default;
};

// One social-network app-event parameter. That SDK takes a dictionary of
// objects, so booleans are a type of their own there.
struct AppEventParam {
    using Value = std::variant<bool, int64_t, double, std::string>;
    std::string name;
    Value value;

    AppEventParam() = default;
    AppEventParam(std::string n, Value v) : name(std::move(n)), value(std::move(v)) {}
    // An analytics parameter carries over unchanged.
    AppEventParam(const Param& p);

    bool operator==(const AppEventParam&) const = default;
};

std::vector<AppEventParam> ToAppEventParams(const std::vector<Param>& params);

// The analytics services' documented limits.
inline constexpr std::size_t MAX_EVENT_NAME_LENGTH = 40;
inline constexpr std::size_t MAX_EVENT_PARAMS = 25;
inline constexpr std::size_t MAX_PARAM_NAME_LENGTH = 40;
inline constexpr std::size_t MAX_PARAM_TEXT_LENGTH = 100;
inline constexpr std::size_t MAX_USER_PROPERTY_NAME_LENGTH = 24;
inline constexpr std::size_t MAX_USER_PROPERTY_VALUE_LENGTH = 36;

// Number of characters (UTF-8 code points) in a text.
std::size_t Utf8Length(std::string_view text);

// A name of letters, digits and underscores starting with a letter, at most maxLength long.
bool IsValidEventIdentifier(std::string_view name, std::size_t maxLength);

// Every limit an event breaks, one readable line each (empty when it is fine).
std::vector<std::string> CheckEventLimits(std::string_view name, const std::vector<Param>& params);
std::vector<std::string> CheckUserPropertyLimits(std::string_view name, std::string_view value);

} // namespace sdk
