#pragma once

#include <deque>

#include "sdk/Lifetime.h"
#include "sdk/RemoteSettingsStore.h"

namespace sdk {

// Remote settings for tests: the test scripts the server's answer and when a
// fetch completes, and sees every call.
class FakeRemoteSettings : public RemoteSettingsStore {
public:
    enum class Completion {
        NextPump,    // the fetch completes at the next pump
        OnComplete,  // the fetch stays pending until Complete()
        Never,       // the fetch never completes
    };

    // The scripted answer, read when a fetch completes.
    ValueMap answerValues;
    FetchStatus answerStatus = FetchStatus::Success;
    Completion completion = Completion::NextPump;

    void SetAnswer(ValueMap values, FetchStatus status = FetchStatus::Success) {
        answerValues = std::move(values);
        answerStatus = status;
    }

    void SetDefaults(const std::vector<std::pair<std::string, Value>>& defaults) override;
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> done) override;
    bool ActivateFetched() override;

    // Answers the oldest waiting fetch with the scripted answer; its callback
    // runs at the next pump. False when no fetch is waiting.
    bool Complete();
    std::size_t WaitingFetches() const { return waiting_.size(); }

    // What the code under test did.
    std::vector<std::vector<std::pair<std::string, Value>>> defaultsCalls;
    std::vector<std::chrono::seconds> fetchCalls;  // cache lifetime of each fetch
    int activateCalls = 0;

private:
    void Answer(std::function<void(FetchStatus)> done);

    std::deque<std::function<void(FetchStatus)>> waiting_;
    Lifetime lifetime_;
};

} // namespace sdk
