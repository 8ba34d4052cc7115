/*
 * Records calls and passes them on to the store, with fetches answered from the test's script at a
 * time it chooses.
 */
#include "sdk/FakeRemoteSettings.h"

namespace sdk {

void FakeRemoteSettings::SetDefaults(const std::vector<std::pair<std::string, Value>>& defaults) {
    defaultsCalls.push_back(defaults);
    RemoteSettingsStore::SetDefaults(defaults);
}

void FakeRemoteSettings::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> done) {
    fetchCalls.push_back(cacheExpiration);
    MarkPending();
    switch (completion) {
    case Completion::NextPump: Answer(std::move(done)); break;
    case Completion::OnComplete: waiting_.push_back(std::move(done)); break;
    // The callback is dropped, so the fetch stays pending.
    case Completion::Never: break;
    }
}

bool FakeRemoteSettings::ActivateFetched() {
    ++activateCalls;
    return RemoteSettingsStore::ActivateFetched();
}

bool FakeRemoteSettings::Complete() {
    if (waiting_.empty()) return false;
    auto done = std::move(waiting_.front());
    waiting_.pop_front();
    Answer(std::move(done));
    return true;
}

void FakeRemoteSettings::Answer(std::function<void(FetchStatus)> done) {
    lifetime_.Post([this, done = std::move(done)]() {
        // The script is read here, at the pump, so later edits to it still count. The store
        // receives the answer before done runs, which lets done activate it.
        ReceiveAnswer(answerStatus, answerValues);
        if (done) done(answerStatus);
    });
}

} // namespace sdk
