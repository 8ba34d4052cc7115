/*
 * Keeps the latest notification schedule and last-opened time in memory and rewrites one JSON file
 * with both whenever either is updated. Each save writes the whole document, so updating one half
 * does not drop the other. Nothing is read back from disk, so both halves start out unset.
 */
#include "sdk/LocalLocalNotifications.h"

#include <nlohmann/json.hpp>

#include "sdk/DataFiles.h"

namespace sdk {

LocalLocalNotifications::LocalLocalNotifications(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

void LocalLocalNotifications::UpdateConfig(int64_t pushTimeMs, std::string pushText, int64_t timeFromOpenMs,
                                           int64_t pushIntervalMs) {
    config_ = LocalNotificationConfig{pushTimeMs, std::move(pushText), timeFromOpenMs, pushIntervalMs};
    Save();
}

void LocalLocalNotifications::UpdateLastOpened() {
    const auto now = clock_ ? clock_() : std::chrono::system_clock::now();
    lastOpenedMs_ = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    Save();
}

void LocalLocalNotifications::Save() const {
    // An empty folder path means the values stay in memory only.
    if (dataDir_.empty()) return;
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    if (config_) {
        doc["push_time_ms"] = config_->pushTimeMs;
        doc["push_text"] = config_->pushText;
        doc["time_from_open_ms"] = config_->timeFromOpenMs;
        doc["push_interval_ms"] = config_->pushIntervalMs;
    }
    // A half not set yet is left out, not written as zero.
    if (lastOpenedMs_) doc["last_opened_ms"] = *lastOpenedMs_;
    WriteFileAtomically(dataDir_ / FILE_NAME, DumpLine(doc) + "\n");
}

} // namespace sdk
