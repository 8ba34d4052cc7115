#pragma once

#include <filesystem>

#include "sdk/DataFiles.h"
#include "sdk/IAnalytics.h"

namespace sdk {

// Analytics for play: one JSON object per line in `analytics.jsonl` in the
// data folder, in the order logged:
//   {"event":"level_start","params":[{"name":"level","value":3}]}
//   {"user_property":"level","value":"3"}
// Events that break the services' documented limits are still written, and
// each broken limit is reported on stderr and counted.
class LocalAnalytics : public IAnalytics {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit LocalAnalytics(std::filesystem::path dataDir = {}, bool echoToStdout = false);

    void LogEvent(std::string_view name, std::vector<Param> params = {}) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    int ViolationCount() const { return violationCount_; }
    const std::filesystem::path& Path() const { return file_.Path(); }

private:
    void Report(const std::vector<std::string>& problems);
    void Write(const nlohmann::ordered_json& line);

    JsonLinesFile file_;
    bool echoToStdout_;
    int violationCount_ = 0;
};

} // namespace sdk
