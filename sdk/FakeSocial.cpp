/*
 * Plays the social network for tests, posting each init, login and hide-game callback through
 * lifetime_ so that none runs inside the call that caused it.
 */
#include "sdk/FakeSocial.h"

namespace sdk {

void FakeSocial::Init(std::function<void()> onInit, std::function<void(bool)> onHideGame) {
    ++initCalls;
    onHideGame_ = std::move(onHideGame);
    if (holdInit) {
        heldInits_.push_back(std::move(onInit));
    } else {
        FinishInit(std::move(onInit));
    }
}

void FakeSocial::FinishInit(std::function<void()> onInit) {
    lifetime_.Post([this, onInit = std::move(onInit)]() {
        // Set before onInit runs, so the callback sees the final state. With initSucceeds false,
        // onInit still runs but IsInitialized() keeps its earlier value.
        if (initSucceeds) initialized = true;
        if (onInit) onInit();
    });
}

bool FakeSocial::CompleteInit() {
    if (heldInits_.empty()) return false;
    while (!heldInits_.empty()) {
        FinishInit(std::move(heldInits_.front()));
        heldInits_.pop_front();
    }
    return true;
}

void FakeSocial::ShowOwnScreen(bool gameShown) {
    lifetime_.Post([this, gameShown]() {
        if (onHideGame_) onHideGame_(gameShown);
    });
}

void FakeSocial::LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(LoginResult)> done) {
    loginPermissions.push_back(std::move(permissions));
    // The answer is copied at the call, so changing loginAnswer afterwards affects only later
    // logins. A result that did not succeed leaves loggedIn as it was.
    lifetime_.Post([this, result = loginAnswer, done = std::move(done)]() {
        if (result.Succeeded()) loggedIn = true;
        if (done) done(result);
    });
}

std::vector<FakeSocial::AppEvent> FakeSocial::EventsNamed(std::string_view name) const {
    std::vector<AppEvent> found;
    for (const AppEvent& e : appEvents) {
        if (e.name == name) found.push_back(e);
    }
    return found;
}

} // namespace sdk
