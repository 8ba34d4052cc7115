#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "sdk/IAppFramework.h"

namespace sdk {

// App framework for play: the dependency check answers a set status from a
// worker thread, the way the real one does.
class LocalAppFramework : public IAppFramework {
public:
    explicit LocalAppFramework(DependencyStatus status = DependencyStatus::Available);
    ~LocalAppFramework() override;
    LocalAppFramework(const LocalAppFramework&) = delete;
    LocalAppFramework& operator=(const LocalAppFramework&) = delete;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    std::shared_ptr<const AppInstance> DefaultInstance() override;

    // Waits for every check started so far to have answered.
    void WaitForWorkers();

private:
    DependencyStatus status_;
    std::shared_ptr<const AppInstance> app_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

} // namespace sdk
