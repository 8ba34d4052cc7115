#pragma once

#include <filesystem>

#include "sdk/DataFiles.h"
#include "sdk/ISocial.h"
#include "sdk/Lifetime.h"

namespace sdk {

// Social network for play: initialising succeeds; app activations and app
// events go to `social_events.jsonl` in the data folder:
//   {"activate_app":true}
//   {"event":"level_end","value_to_sum":1.5,"params":[{"name":"pass","value":true}]}
// Login is cancelled unless a stand-in user is enabled.
struct LocalSocialOptions {
    bool fakeUser = false;  // login succeeds as this user
    std::string userId = "local-user";
    std::string accessToken = "local-access-token";
};

class LocalSocial : public ISocial {
public:
    static constexpr const char* FILE_NAME = "social_events.jsonl";
    using Options = LocalSocialOptions;

    explicit LocalSocial(std::filesystem::path dataDir = {}, Options options = {});

    using ISocial::LogAppEvent;
    void Init(std::function<void()> onInit, std::function<void(bool gameShown)> onHideGame = {}) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                     std::vector<AppEventParam> params = {}) override;
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(LoginResult)> done) override;
    bool IsLoggedIn() const override { return loggedIn_; }
    void LogOut() override { loggedIn_ = false; }

private:
    JsonLinesFile file_;
    Options options_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    std::function<void(bool)> onHideGame_;
    Lifetime lifetime_;
};

} // namespace sdk
