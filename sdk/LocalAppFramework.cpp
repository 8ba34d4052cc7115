#include "sdk/LocalAppFramework.h"

#include <exception>
#include <iostream>

namespace sdk {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

LocalAppFramework::LocalAppFramework(DependencyStatus status)
    : status_(status), app_(std::make_shared<AppInstance>(AppInstance{"[DEFAULT]"})) {}

LocalAppFramework::~LocalAppFramework() { WaitForWorkers(); }

void LocalAppFramework::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    std::lock_guard lock(mutex_);
    workers_.emplace_back([status = status_, done = std::move(done)]() {
        if (!done) return;
        try {
            done(status);
        } catch (const std::exception& e) {
            std::cerr << "app framework: dependency check callback threw: " << e.what() << '\n';
        } catch (...) {
            std::cerr << "app framework: dependency check callback threw\n";
        }
    });
}

std::shared_ptr<const AppInstance> LocalAppFramework::DefaultInstance() { return app_; }

void LocalAppFramework::WaitForWorkers() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (std::thread& t : workers) {
        if (t.get_id() == std::this_thread::get_id()) {
            t.detach();  // the last owner let go from inside its own callback
        } else if (t.joinable()) {
            t.join();
        }
    }
}

} // namespace sdk
