/*
 * Looks settings up in two layers, activated remote values over defaults, and converts what it
 * finds to the type asked for. An answer moves in stages: ReceiveAnswer parks it in fetched_, and
 * lookups see it only after ActivateFetched copies it to activated_. The typed getters share Read,
 * which returns an empty value both for a missing key and for a failed conversion and uses
 * lastConversionFailed_ to tell them apart. Nothing here takes a lock, so calls on one store must
 * not overlap across threads.
 */
#include "sdk/RemoteSettingsStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <cmath>

namespace sdk {

namespace {

// The result points into the caller's text and lives no longer than it. The casts matter because
// isspace is undefined for negative values, which bytes above 127 can be where char is signed.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::optional<int64_t> ParseLong(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: " +42 " gives 42, while "12abc" and "1.5" give nothing.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which the finite test turns away.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int64_t> WholeNumber(double d) {
    // 2^63 is exactly representable; anything at or above it does not fit.
    constexpr double LIMIT = 9223372036854775808.0;
    // These tests come before the cast because casting a double that does not fit is undefined.
    // The lower bound itself fits in int64_t, so only values below it are refused. 3.0 gives 3 and
    // 2.5 gives nothing.
    if (!std::isfinite(d) || d != std::trunc(d) || d >= LIMIT || d < -LIMIT) return std::nullopt;
    return static_cast<int64_t>(d);
}

} // namespace

std::optional<bool> ValueToBool(const Value& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    // Numbers are matched as text too: 1 and 1.0 both become "1" and count as true, while 2
    // matches no word. The temporary string lasts to the end of this statement, long enough for
    // Lower to copy the trimmed view.
    const std::string text = Lower(Trim(ValueToString(value)));
    static constexpr std::array<std::string_view, 6> TRUE_WORDS{"1", "true", "t", "yes", "y", "on"};
    static constexpr std::array<std::string_view, 6> FALSE_WORDS{"0", "false", "f", "no", "n", "off"};
    if (std::find(TRUE_WORDS.begin(), TRUE_WORDS.end(), text) != TRUE_WORDS.end()) return true;
    if (std::find(FALSE_WORDS.begin(), FALSE_WORDS.end(), text) != FALSE_WORDS.end()) return false;
    return std::nullopt;
}

std::optional<int64_t> ValueToLong(const Value& value) {
    if (const int64_t* i = std::get_if<int64_t>(&value)) return *i;
    if (const double* d = std::get_if<double>(&value)) return WholeNumber(*d);
    if (const std::string* s = std::get_if<std::string>(&value)) {
        // Trying the integer form first keeps large values exact: "9007199254740993" would lose
        // its last digit as a double. The second attempt lets "1e3" through as 1000.
        if (auto i = ParseLong(*s)) return i;
        if (auto d = ParseDouble(*s)) return WholeNumber(*d);
    }
    return std::nullopt;
}

std::optional<double> ValueToDouble(const Value& value) {
    if (const int64_t* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
    if (const double* d = std::get_if<double>(&value)) return *d;
    if (const std::string* s = std::get_if<std::string>(&value)) return ParseDouble(*s);
    // A boolean ends up here, as it has no numeric form in these conversions.
    return std::nullopt;
}

std::string ValueToString(const Value& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const int64_t* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (const double* d = std::get_if<double>(&value)) {
        std::array<char, 64> buffer{};
        // Without a format argument to_chars writes the shortest text that reads back as the same
        // double, whatever the locale: 3.0 becomes "3" and 0.1 becomes "0.1".
        auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *d);
        return ec == std::errc() ? std::string(buffer.data(), end) : std::string();
    }
    return std::get<std::string>(value);
}

void RemoteSettingsStore::SetDefaults(const std::vector<std::pair<std::string, Value>>& defaults) {
    // The new list replaces the old defaults as a whole; if a key appears twice, the later entry
    // wins.
    defaults_.clear();
    for (const auto& [key, value] : defaults) defaults_[key] = value;
}

bool RemoteSettingsStore::ActivateFetched() {
    if (!fetchedWaiting_) return false;
    // The whole layer is replaced, so a key missing from the new answer falls back to its default.
    activated_ = fetched_;
    fetchedWaiting_ = false;
    return true;
}

// The pointer leads into one of the two maps, so it must not be kept across a call that changes
// them.
const Value* RemoteSettingsStore::Find(std::string_view key) const {
    if (auto it = activated_.find(key); it != activated_.end()) return &it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return &it->second;
    return nullptr;
}

template <typename T, typename Convert>
T RemoteSettingsStore::Read(std::string_view key, Convert convert) const {
    // Each read resets the flag, so it describes only the latest getter call and has to be checked
    // before the next one.
    lastConversionFailed_ = false;
    const Value* value = Find(key);
    // A missing key is not a failed conversion, so the flag stays false.
    if (!value) return T{};
    auto converted = convert(*value);
    if (!converted) {
        lastConversionFailed_ = true;
        return T{};
    }
    return *converted;
}

bool RemoteSettingsStore::GetBool(std::string_view key) const { return Read<bool>(key, ValueToBool); }
int64_t RemoteSettingsStore::GetLong(std::string_view key) const { return Read<int64_t>(key, ValueToLong); }
double RemoteSettingsStore::GetDouble(std::string_view key) const { return Read<double>(key, ValueToDouble); }
std::string RemoteSettingsStore::GetString(std::string_view key) const {
    // Text conversion has a result for each type a value can hold; the optional is there only to
    // fit Read.
    return Read<std::string>(key, [](const Value& v) { return std::optional<std::string>(ValueToString(v)); });
}

bool RemoteSettingsStore::HasValue(std::string_view key) const { return Find(key) != nullptr; }

ValueSource RemoteSettingsStore::GetSource(std::string_view key) const {
    // The order matches Find, so the source named is the layer a getter would read from.
    if (activated_.find(key) != activated_.end()) return ValueSource::Remote;
    if (defaults_.find(key) != defaults_.end()) return ValueSource::Default;
    return ValueSource::Static;
}

std::chrono::system_clock::time_point RemoteSettingsStore::Now() const {
    return clock_ ? clock_() : std::chrono::system_clock::now();
}

void RemoteSettingsStore::ReceiveAnswer(FetchStatus status, ValueMap values) {
    lastStatus_ = status;
    // A failed fetch stops here, so an earlier answer still waiting for activation and the last
    // success time are kept.
    if (status != FetchStatus::Success) return;
    fetched_ = std::move(values);
    fetchedWaiting_ = true;
    lastSuccess_ = Now();
}

// Only the status changes: no new answer is left waiting, and the last success time stays put, so
// cached answers do not make the data look fresher.
void RemoteSettingsStore::ReceiveCachedAnswer() { lastStatus_ = FetchStatus::Success; }

} // namespace sdk
