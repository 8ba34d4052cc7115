/*
 * Stands in for a social network: activations and app events are appended to a JSON Lines file,
 * while initialisation and login change flags and answer at a later pump. The work posted by Init
 * must have run before a login can succeed, but events are written either way.
 */
#include "sdk/LocalSocial.h"

namespace sdk {

LocalSocial::LocalSocial(std::filesystem::path dataDir, Options options)
    : file_(dataDir, FILE_NAME), options_(std::move(options)) {}

void LocalSocial::Init(std::function<void()> onInit, std::function<void(bool)> onHideGame) {
    onHideGame_ = std::move(onHideGame);
    lifetime_.Post([this, onInit = std::move(onInit)]() {
        initialized_ = true;
        if (onInit) onInit();
    });
}

void LocalSocial::ActivateApp() {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["activate_app"] = true;
    file_.Append(line);
}

void LocalSocial::LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                              std::vector<AppEventParam> params) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["event"] = std::string(name);
    // Leaving the key out tells an event without a sum from one whose sum is 0.
    if (valueToSum) line["value_to_sum"] = *valueToSum;
    line["params"] = ParamsToJson(params);
    file_.Append(line);
}

void LocalSocial::LogInWithReadPermissions(std::vector<std::string>, std::function<void(LoginResult)> done) {
    LoginResult result;
    // The outcome is settled at the call, so a login made right after the first Init, before a
    // pump, gets this error.
    if (!initialized_) {
        result.error = "the social network is not initialised";
    } else if (!options_.fakeUser) {
        result.cancelled = true;
    } else {
        result.userId = options_.userId;
        result.accessToken = options_.accessToken;
    }
    lifetime_.Post([this, result, done = std::move(done)]() {
        // The flag is set before the callback, which therefore already sees the user as logged in.
        if (result.Succeeded()) loggedIn_ = true;
        if (done) done(result);
    });
}

} // namespace sdk
