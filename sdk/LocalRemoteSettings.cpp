/*
 * Answers remote-settings fetches from a JSON file in the data folder. A fetch marks the store
 * pending, then either reuses the last success while it is younger than the caller's expiration,
 * or reads the file at once. Both paths end in Deliver, which posts the outcome, updates the base
 * store and then calls the caller back.
 */
#include "sdk/LocalRemoteSettings.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "sdk/DataFiles.h"

namespace sdk {

LocalRemoteSettings::LocalRemoteSettings(std::filesystem::path dataDir, Options options)
    : dataDir_(std::move(dataDir)), options_(options) {}

FetchStatus LocalRemoteSettings::ReadServerAnswer(ValueMap& values) const {
    // Cleared before any check, so a failed read leaves an empty map rather than values from an
    // earlier one.
    values.clear();
    if (dataDir_.empty() || options_.fail) return FetchStatus::Failure;
    const std::filesystem::path path = dataDir_ / FILE_NAME;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return FetchStatus::Success;

    std::string text, why;
    if (!ReadDataFile(path, text, why)) {
        std::cerr << "remote settings: " << path.string() << " " << why << "; fetch failed\n";
        return FetchStatus::Failure;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // turns into a failed fetch.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        std::cerr << "remote settings: " << path.string()
                  << " is not a JSON object of key to value; fetch failed\n";
        return FetchStatus::Failure;
    }
    std::string skipped;
    for (const auto& [key, item] : doc.items()) {
        if (item.is_boolean()) {
            values[key] = item.get<bool>();
        } else if (item.is_number_integer() && !item.is_number_unsigned()) {
            values[key] = item.get<int64_t>();
        } else if (item.is_number_unsigned()) {
            const auto u = item.get<uint64_t>();
            // The parser stores non-negative integers as unsigned, so 5 comes through here and
            // becomes an int64_t 5. A value that does not fit, such as 9223372036854775808, is
            // kept as its decimal text instead of wrapping to a negative number.
            if (u <= static_cast<uint64_t>(INT64_MAX)) {
                values[key] = static_cast<int64_t>(u);
            } else {
                values[key] = std::to_string(u);
            }
        } else if (item.is_number_float()) {
            values[key] = item.get<double>();
        } else if (item.is_string()) {
            values[key] = item.get<std::string>();
        } else {
            skipped += (skipped.empty() ? "\"" : ", \"") + key + "\"";
        }
    }
    if (!skipped.empty()) {
        std::cerr << "remote settings: " << path.string() << ": ignored keys that are not a text, number or"
                  << " boolean: " << skipped << '\n';
    }
    return FetchStatus::Success;
}

void LocalRemoteSettings::FetchAsync(std::chrono::seconds cacheExpiration,
                                     std::function<void(FetchStatus)> done) {
    MarkPending();
    const auto last = LastFetchTime();
    // The comparison is strict, so an expiration of zero reads the file again even when no time
    // has passed.
    if (last && Now() - *last < cacheExpiration) {
        Deliver(options_.delayFrames, FetchStatus::Success, {}, true, std::move(done));
        return;
    }
    ValueMap values;
    // The file is read now, not at delivery: edits made during the delay frames are not seen by
    // this fetch.
    const FetchStatus status = ReadServerAnswer(values);
    Deliver(options_.delayFrames, status, std::move(values), false, std::move(done));
}

void LocalRemoteSettings::Deliver(int framesLeft, FetchStatus status, ValueMap values, bool fromCache,
                                  std::function<void(FetchStatus)> done) {
    lifetime_.Post([this, framesLeft, status, values = std::move(values), fromCache,
                    done = std::move(done)]() mutable {
        // Each run posts the next with one frame less, so a delay of 2 takes three posted runs.
        if (framesLeft > 0) {
            Deliver(framesLeft - 1, status, std::move(values), fromCache, std::move(done));
            return;
        }
        if (fromCache) {
            ReceiveCachedAnswer();
        } else {
            ReceiveAnswer(status, std::move(values));
        }
        // The store is updated first, so a callback that activates or asks for the last status
        // sees this fetch.
        if (done) done(status);
    });
}

} // namespace sdk
