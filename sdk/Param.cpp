/*
 * Converts analytics parameters to the social-network form and checks names and values against the
 * limits in Param.h. The checks only collect lines of text; what to do about them is left to the
 * caller. Names are measured in bytes, which equals characters for the ASCII names the rules
 * allow, while text values are measured in code points.
 */
#include "sdk/Param.h"

namespace sdk {

AppEventParam::AppEventParam(const Param& p) : name(p.name) {
    // Each type a Param can hold has an exact match in the target variant, so an integer 1 stays
    // an int64_t and does not become a boolean.
    std::visit([this](const auto& v) { value = v; }, p.value);
}

std::vector<AppEventParam> ToAppEventParams(const std::vector<Param>& params) {
    return std::vector<AppEventParam>(params.begin(), params.end());
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes look like 10xxxxxx and are skipped. For the two bytes C3 A9, C3
        // masks to C0 and counts, A9 masks to 80 and does not, giving one character.
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

} // namespace

bool IsValidEventIdentifier(std::string_view name, std::size_t maxLength) {
    // The empty test has to come before front(), which is undefined on an empty view.
    if (name.empty() || name.size() > maxLength || !IsAsciiLetter(name.front())) return false;
    for (char c : name) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') return false;
    }
    return true;
}

std::vector<std::string> CheckEventLimits(std::string_view name, const std::vector<Param>& params) {
    std::vector<std::string> problems;
    const std::string event = "event " + Quote(name);
    if (name.size() > MAX_EVENT_NAME_LENGTH) {
        problems.push_back(event + ": name longer than " + std::to_string(MAX_EVENT_NAME_LENGTH) +
                           " characters");
    }
    // An empty name breaks only this rule, since the length and character checks find nothing
    // wrong with it.
    if (name.empty() || !IsAsciiLetter(name.front())) {
        problems.push_back(event + ": name must start with a letter");
    }
    for (char c : name) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') {
            problems.push_back(event + ": name may hold only letters, digits and underscores");
            // One line is enough, however many characters are wrong.
            break;
        }
    }
    if (params.size() > MAX_EVENT_PARAMS) {
        problems.push_back(event + ": " + std::to_string(params.size()) + " parameters, more than " +
                           std::to_string(MAX_EVENT_PARAMS));
    }
    for (const Param& p : params) {
        if (!IsValidEventIdentifier(p.name, MAX_PARAM_NAME_LENGTH)) {
            problems.push_back(event + ": parameter name " + Quote(p.name) + " must be at most " +
                               std::to_string(MAX_PARAM_NAME_LENGTH) +
                               " letters, digits and underscores starting with a letter");
        }
        // Numbers give a null pointer here and are not measured. A text of 100 two-byte characters
        // passes although it takes 200 bytes.
        if (const auto* text = std::get_if<std::string>(&p.value);
            text && Utf8Length(*text) > MAX_PARAM_TEXT_LENGTH) {
            problems.push_back(event + ": text value of parameter " + Quote(p.name) + " longer than " +
                               std::to_string(MAX_PARAM_TEXT_LENGTH) + " characters");
        }
    }
    return problems;
}

std::vector<std::string> CheckUserPropertyLimits(std::string_view name, std::string_view value) {
    std::vector<std::string> problems;
    const std::string prop = "user property " + Quote(name);
    if (!IsValidEventIdentifier(name, MAX_USER_PROPERTY_NAME_LENGTH)) {
        problems.push_back(prop + ": name must be at most " + std::to_string(MAX_USER_PROPERTY_NAME_LENGTH) +
                           " letters, digits and underscores starting with a letter");
    }
    // An empty value passes, as do 36 characters; 37 are reported.
    if (Utf8Length(value) > MAX_USER_PROPERTY_VALUE_LENGTH) {
        problems.push_back(prop + ": value longer than " + std::to_string(MAX_USER_PROPERTY_VALUE_LENGTH) +
                           " characters");
    }
    return problems;
}

} // namespace sdk
