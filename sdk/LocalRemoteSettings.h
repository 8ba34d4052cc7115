#pragma once

#include <filesystem>

#include "sdk/Lifetime.h"
#include "sdk/RemoteSettingsStore.h"

namespace sdk {

// Remote settings for play: `remote_settings.json` in the data folder (an
// object of key -> scalar) stands for the server's answer. A missing file is
// an empty answer; a malformed one is a failed fetch. Without a data folder
// there is no server and every fetch fails quietly.
struct LocalRemoteSettingsOptions {
    bool fail = false;     // every fetch fails, as without a network
    int delayFrames = 0;   // extra pumps before a fetch completes
};

class LocalRemoteSettings : public RemoteSettingsStore {
public:
    static constexpr const char* FILE_NAME = "remote_settings.json";
    using Options = LocalRemoteSettingsOptions;

    explicit LocalRemoteSettings(std::filesystem::path dataDir = {}, Options options = {});

    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> done) override;

    // Reads the file now: the status a fetch would get and its values.
    FetchStatus ReadServerAnswer(ValueMap& values) const;

private:
    void Deliver(int framesLeft, FetchStatus status, ValueMap values, bool fromCache,
                 std::function<void(FetchStatus)> done);

    std::filesystem::path dataDir_;
    Options options_;
    Lifetime lifetime_;
};

} // namespace sdk
