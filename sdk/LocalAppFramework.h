#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "sdk/IAppFramework.h"
#include "sdk/Lifetime.h"

namespace sdk {

// App framework for play: the dependency check answers a set status from a
// worker thread, the way the real one does. The worker is held until the
// next main-thread pump and that pump waits for its answer, so the answer
// lands at the same frame however the threads are scheduled (a headless run
// plays many frames in the time a thread takes to start).
class LocalAppFramework : public IAppFramework {
public:
    explicit LocalAppFramework(DependencyStatus status = DependencyStatus::Available);
    ~LocalAppFramework() override;
    LocalAppFramework(const LocalAppFramework&) = delete;
    LocalAppFramework& operator=(const LocalAppFramework&) = delete;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    std::shared_ptr<const AppInstance> DefaultInstance() override;

    // Lets every check started so far answer, and waits until they have.
    void WaitForWorkers();

private:
    // Holds a worker until it is let go.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        void Open();
        void Wait();
    };
    struct Worker {
        std::shared_ptr<Gate> gate;
        std::thread thread;
    };

    DependencyStatus status_;
    std::shared_ptr<const AppInstance> app_;
    std::mutex mutex_;
    std::vector<Worker> workers_;
    Lifetime lifetime_;
};

} // namespace sdk
