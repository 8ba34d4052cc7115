/*
 * Answers the queued dependency checks with the scripted status, either on a worker thread or on
 * the caller's.
 */
#include "sdk/FakeAppFramework.h"

namespace sdk {

void FakeAppFramework::CompleteOnWorkerThread() {
    std::deque<std::function<void(DependencyStatus)>> batch;
    // Swapped out first, so a check queued by a callback waits for the next completion.
    batch.swap(waiting_);
    std::thread worker([&batch, s = status]() {
        for (auto& done : batch) {
            if (done) done(s);
        }
    });
    worker.join();
}

void FakeAppFramework::CompleteInline() {
    std::deque<std::function<void(DependencyStatus)>> batch;
    batch.swap(waiting_);
    for (auto& done : batch) {
        if (done) done(status);
    }
}

} // namespace sdk
