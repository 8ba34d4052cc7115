#pragma once

#include <deque>
#include <thread>

#include "sdk/IAppFramework.h"

namespace sdk {

// App framework for tests: the status is scripted and checks wait until the
// test completes them, from a worker thread or from the test's own thread.
class FakeAppFramework : public IAppFramework {
public:
    DependencyStatus status = DependencyStatus::Available;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
        ++checkCalls;
        waiting_.push_back(std::move(done));
    }
    std::shared_ptr<const AppInstance> DefaultInstance() override {
        ++defaultInstanceCalls;
        return app_;
    }

    // Answers every waiting check from a fresh worker thread and returns once
    // that thread has finished; the callbacks have run, off this thread.
    void CompleteOnWorkerThread();
    // Answers every waiting check right here, on the caller's thread.
    void CompleteInline();

    std::size_t WaitingChecks() const { return waiting_.size(); }
    int checkCalls = 0;
    int defaultInstanceCalls = 0;

private:
    std::deque<std::function<void(DependencyStatus)>> waiting_;
    std::shared_ptr<const AppInstance> app_ = std::make_shared<AppInstance>(AppInstance{"[DEFAULT]"});
};

} // namespace sdk
