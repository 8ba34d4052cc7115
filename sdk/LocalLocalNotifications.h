#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "sdk/ILocalNotifications.h"

namespace sdk {

// Local notifications for play: keeps the last schedule and the last-opened
// time, and writes both to `local_notifications.json` in the data folder:
//   {"push_time_ms":..,"push_text":..,"time_from_open_ms":..,"push_interval_ms":..,"last_opened_ms":..}
class LocalLocalNotifications : public ILocalNotifications {
public:
    static constexpr const char* FILE_NAME = "local_notifications.json";
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit LocalLocalNotifications(std::filesystem::path dataDir = {});

    void UpdateConfig(int64_t pushTimeMs, std::string pushText, int64_t timeFromOpenMs,
                      int64_t pushIntervalMs) override;
    void UpdateLastOpened() override;

    const std::optional<LocalNotificationConfig>& Config() const { return config_; }
    std::optional<int64_t> LastOpenedMs() const { return lastOpenedMs_; }
    void SetClock(Clock clock) { clock_ = std::move(clock); }

private:
    void Save() const;

    std::filesystem::path dataDir_;
    std::optional<LocalNotificationConfig> config_;
    std::optional<int64_t> lastOpenedMs_;
    Clock clock_;
};

} // namespace sdk
