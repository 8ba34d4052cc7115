#pragma once

#include <map>

#include "sdk/IRemoteSettings.h"

namespace sdk {

// The client side shared by the local and fake remote settings: defaults,
// the fetched and the activated answer, the last status and the typed reads.
// Subclasses decide how a fetch is answered.
class RemoteSettingsStore : public IRemoteSettings {
public:
    using ValueMap = std::map<std::string, Value, std::less<>>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    void SetDefaults(const std::vector<std::pair<std::string, Value>>& defaults) override;
    bool ActivateFetched() override;

    bool GetBool(std::string_view key) const override;
    int64_t GetLong(std::string_view key) const override;
    double GetDouble(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    bool LastConversionFailed() const override { return lastConversionFailed_; }

    bool HasValue(std::string_view key) const override;
    ValueSource GetSource(std::string_view key) const override;

    FetchStatus LastFetchStatus() const override { return lastStatus_; }
    std::optional<std::chrono::system_clock::time_point> LastFetchTime() const override { return lastSuccess_; }

    // The wall clock used for fetch times and the cache lifetime (tests set it).
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    const ValueMap& Defaults() const { return defaults_; }
    const ValueMap& Activated() const { return activated_; }

protected:
    std::chrono::system_clock::time_point Now() const;

    void MarkPending() { lastStatus_ = FetchStatus::Pending; }
    // Records a server answer: a success replaces the fetched answer (to be
    // activated), a failure keeps everything as it was.
    void ReceiveAnswer(FetchStatus status, ValueMap values);
    // Records a success answered from the cache: nothing new to activate.
    void ReceiveCachedAnswer();

private:
    const Value* Find(std::string_view key) const;
    template <typename T, typename Convert>
    T Read(std::string_view key, Convert convert) const;

    ValueMap defaults_;
    ValueMap fetched_;
    ValueMap activated_;
    bool fetchedWaiting_ = false;
    FetchStatus lastStatus_ = FetchStatus::Failure;
    std::optional<std::chrono::system_clock::time_point> lastSuccess_;
    Clock clock_;
    mutable bool lastConversionFailed_ = false;
};

} // namespace sdk
