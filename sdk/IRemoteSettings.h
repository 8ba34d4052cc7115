#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

// A remote setting as registered in code or as answered by the server.
using Value = std::variant<bool, int64_t, double, std::string>;

enum class FetchStatus { Success, Failure, Pending };

// Where a read value came from: nowhere (the type's zero), a registered
// default, or the activated server answer.
enum class ValueSource { Static, Default, Remote };

// Remote settings: in-code defaults, a fetch of the server's values with a
// cache lifetime, activation of the fetched values and typed reads.
// Main thread only; fetch completion arrives through MainThread.
class IRemoteSettings {
public:
    virtual ~IRemoteSettings() = default;

    // Replaces every registered default.
    virtual void SetDefaults(const std::vector<std::pair<std::string, Value>>& defaults) = 0;

    // Asks the server for its values. A fetch within cacheExpiration of the last
    // successful one answers from that answer. `done` runs at a later pump.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> done) = 0;

    // Makes the last fetched answer the active one. False when there was no new
    // answer to activate.
    virtual bool ActivateFetched() = 0;

    // The activated value, else the default, else false / 0 / 0.0 / "".
    // A value that does not convert reads as the type's zero and sets
    // LastConversionFailed() until the next read.
    virtual bool GetBool(std::string_view key) const = 0;
    virtual int64_t GetLong(std::string_view key) const = 0;
    virtual double GetDouble(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual bool LastConversionFailed() const = 0;

    // True when the key has an activated value or a default.
    virtual bool HasValue(std::string_view key) const = 0;
    virtual ValueSource GetSource(std::string_view key) const = 0;

    // Status of the last fetch started (Failure before any), and the time of
    // the last successful one.
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual std::optional<std::chrono::system_clock::time_point> LastFetchTime() const = 0;
};

// The conversions the typed reads apply, the way the real service reads its
// text values: "true"/"1"/"yes"/"on" (any case) read as true, numeric text as
// a number. Empty when the value does not convert.
std::optional<bool> ValueToBool(const Value& value);
std::optional<int64_t> ValueToLong(const Value& value);
std::optional<double> ValueToDouble(const Value& value);
std::string ValueToString(const Value& value);

} // namespace sdk
