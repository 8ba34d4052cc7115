#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/Param.h"

namespace sdk {

struct LoginResult {
    bool cancelled = false;
    std::string error;        // empty unless the login failed
    std::string userId;       // set on success
    std::string accessToken;  // set on success
    bool Succeeded() const { return !cancelled && error.empty() && !userId.empty(); }
};

// The social network: initialise, app activation, app events and login.
// Callbacks run on the main thread at a later pump. Main thread only.
class ISocial {
public:
    virtual ~ISocial() = default;

    // `onHideGame(gameShown)` runs when the SDK shows its own screens over the
    // game (false) and when the game is back (true).
    virtual void Init(std::function<void()> onInit, std::function<void(bool gameShown)> onHideGame = {}) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                             std::vector<AppEventParam> params = {}) = 0;
    // Analytics parameters carry over as they are.
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum, const std::vector<Param>& params) {
        LogAppEvent(name, valueToSum, ToAppEventParams(params));
    }

    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(LoginResult)> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
};

} // namespace sdk
