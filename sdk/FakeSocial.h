#pragma once

#include <deque>

#include "sdk/ISocial.h"
#include "sdk/Lifetime.h"

namespace sdk {

// Social network for tests: records every call; initialisation and login
// answers are scripted.
class FakeSocial : public ISocial {
public:
    struct AppEvent {
        std::string name;
        std::optional<double> valueToSum;
        std::vector<AppEventParam> params;
        bool operator==(const AppEvent&) const = default;
    };

    // Init completes at the next pump unless `holdInit`; then on CompleteInit().
    bool holdInit = false;
    bool initSucceeds = true;
    // Answer given to every login (at the next pump).
    LoginResult loginAnswer{true, "", "", ""};

    using ISocial::LogAppEvent;
    void Init(std::function<void()> onInit, std::function<void(bool gameShown)> onHideGame = {}) override;
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override { ++activateAppCalls; }
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                     std::vector<AppEventParam> params = {}) override {
        appEvents.push_back({std::string(name), valueToSum, std::move(params)});
    }
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(LoginResult)> done) override;
    bool IsLoggedIn() const override { return loggedIn; }
    void LogOut() override {
        ++logOutCalls;
        loggedIn = false;
    }

    // Finishes held initialisations at the next pump. False when none waits.
    bool CompleteInit();
    // Calls the hide-the-game handler at the next pump.
    void ShowOwnScreen(bool gameShown);

    std::vector<AppEvent> EventsNamed(std::string_view name) const;

    bool initialized = false;
    bool loggedIn = false;
    int initCalls = 0;
    int activateAppCalls = 0;
    int logOutCalls = 0;
    std::vector<AppEvent> appEvents;
    std::vector<std::vector<std::string>> loginPermissions;

private:
    void FinishInit(std::function<void()> onInit);

    std::deque<std::function<void()>> heldInits_;
    std::function<void(bool)> onHideGame_;
    Lifetime lifetime_;
};

} // namespace sdk
