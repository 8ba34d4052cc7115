/*
 * Overlays a tester's JSON file on the caller's options, all or nothing. ReadServiceSwitches
 * parses the file and passes it to Apply, which sends each section to its own function. Those
 * functions return a problem text, where empty means success, and the first problem stops the
 * walk. The edits go to a copy of the options, so sections applied before a bad one leave no trace
 * in the result.
 */
#include "sdk/ServiceSwitches.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace sdk {

namespace {

constexpr int FRAMES_PER_SECOND = 60;

// Applies one section; returns what is wrong with it, empty when nothing is.
std::string ApplyRemote(const nlohmann::json& s, LocalOptions& o) {
    for (const auto& [key, v] : s.items()) {
        if (key == "fail") {
            if (!v.is_boolean()) return "\"remote_settings.fail\" must be true or false";
            o.remoteFail = v.get<bool>();
        } else if (key == "delay_seconds") {
            // The type test must come first, because reading a non-number as double throws. The
            // upper bound also keeps the frame count small: 3600 seconds make 216000 frames, well
            // within an int.
            if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 3600)
                return "\"remote_settings.delay_seconds\" must be a number of seconds from 0 to 3600";
            // Rounds to the nearest frame: 0.5 seconds give 30 frames, and 0.01 seconds give 0.6,
            // which becomes 1.
            o.remoteDelayFrames = static_cast<int>(std::lround(v.get<double>() * FRAMES_PER_SECOND));
        } else {
            return "unknown key \"remote_settings." + key + "\"";
        }
    }
    return {};
}

std::string ApplyDependency(const nlohmann::json& s, LocalOptions& o) {
    for (const auto& [key, v] : s.items()) {
        if (key == "fail") {
            if (!v.is_boolean()) return "\"dependency_check.fail\" must be true or false";
            // False is not a no-op: it sets Available over whatever status the caller passed in.
            // The JSON object is walked in key order, so when both keys are present "status" comes
            // after "fail" and wins.
            o.dependencyStatus = v.get<bool>() ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
        } else if (key == "status") {
            bool known = false;
            if (v.is_string()) {
                // Finds the status by comparing names over the values 0 to UnavailableOther. A
                // status numbered above UnavailableOther would not be recognised, so keep that one
                // last when adding others.
                for (int i = 0; i <= static_cast<int>(DependencyStatus::UnavailableOther); ++i) {
                    auto status = static_cast<DependencyStatus>(i);
                    if (DependencyStatusName(status) == v.get<std::string>()) {
                        o.dependencyStatus = status;
                        known = true;
                    }
                }
            }
            if (!known) return "\"dependency_check.status\" must name a status, such as \"UnavailableMissing\"";
        } else {
            return "unknown key \"dependency_check." + key + "\"";
        }
    }
    return {};
}

std::string ApplySocial(const nlohmann::json& s, LocalOptions& o) {
    for (const auto& [key, v] : s.items()) {
        if (key == "fake_user") {
            if (!v.is_boolean()) return "\"social.fake_user\" must be true or false";
            o.socialFakeUser = v.get<bool>();
        } else {
            return "unknown key \"social." + key + "\"";
        }
    }
    return {};
}

std::string Apply(const nlohmann::json& doc, LocalOptions& o) {
    // Valid JSON can still be an array or a bare number. An empty object passes and changes
    // nothing.
    if (!doc.is_object()) return "the file must hold one JSON object";
    for (const auto& [section, body] : doc.items()) {
        if (!body.is_object()) return "\"" + section + "\" must be an object";
        std::string problem;
        if (section == "remote_settings") problem = ApplyRemote(body, o);
        else if (section == "dependency_check") problem = ApplyDependency(body, o);
        else if (section == "social") problem = ApplySocial(body, o);
        else problem = "unknown section \"" + section + "\"";
        if (!problem.empty()) return problem;
    }
    return {};
}

} // namespace

LocalOptions ReadServiceSwitches(const std::filesystem::path& dataDir, LocalOptions options, std::ostream& err) {
    if (dataDir.empty()) return options;
    const std::filesystem::path path = dataDir / SERVICE_SWITCHES_FILE;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return options;

    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Catches a file that could not be opened. An empty file gets past this point and is reported
    // as invalid JSON below.
    if (!in) {
        err << "service switches: cannot read " << path.string() << "; ignored\n";
        return options;
    }
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
        err << "service switches: " << path.string() << " is not valid JSON; ignored\n";
        return options;
    }
    LocalOptions changed = options;
    const std::string problem = Apply(doc, changed);
    if (!problem.empty()) {
        err << "service switches: " << path.string() << ": " << problem << "; the file is ignored\n";
        return options;
    }
    return changed;
}

} // namespace sdk
