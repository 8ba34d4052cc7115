/*
 * Turns each analytics call into one JSON object and appends it to a JSON Lines file, after
 * checking the call against the limits in Param.h. Broken limits do not stop the write: Report
 * only prints and counts them.
 */
#include "sdk/LocalAnalytics.h"

#include <iostream>

namespace sdk {

LocalAnalytics::LocalAnalytics(std::filesystem::path dataDir, bool echoToStdout)
    : file_(dataDir, FILE_NAME), echoToStdout_(echoToStdout) {}

void LocalAnalytics::Report(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) {
        std::cerr << "analytics: " << problem << '\n';
        // Counts broken limits, not events: one event with a 41-character name and 26 parameters
        // adds 2.
        ++violationCount_;
    }
}

void LocalAnalytics::Write(const nlohmann::ordered_json& line) {
    const std::string text = file_.Append(line);
    if (echoToStdout_) std::cout << text << std::endl;
}

void LocalAnalytics::LogEvent(std::string_view name, std::vector<Param> params) {
    Report(CheckEventLimits(name, params));
    // An ordered_json keeps keys as inserted, so the event name comes before its parameters.
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["event"] = std::string(name);
    line["params"] = ParamsToJson(params);
    Write(line);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    Report(CheckUserPropertyLimits(name, value));
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["user_property"] = std::string(name);
    line["value"] = std::string(value);
    Write(line);
}

} // namespace sdk
