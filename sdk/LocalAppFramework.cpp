/*
 * Answers dependency checks from worker threads whose timing is tied to the main-thread pump. Each
 * check starts a thread that blocks on its own gate and posts a call to WaitForWorkers, which
 * opens the gates and joins the threads. The destructor runs the same routine, so a check that no
 * pump has reached is still answered. The mutex guards only the list of workers and is not held
 * while a callback runs.
 */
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

void LocalAppFramework::Gate::Open() {
    {
        // Setting the flag under the mutex keeps a worker from missing the wake-up between testing
        // it and going to sleep.
        std::lock_guard lock(mutex);
        open = true;
    }
    opened.notify_all();
}

void LocalAppFramework::Gate::Wait() {
    std::unique_lock lock(mutex);
    // The predicate covers a gate opened before the worker got here, and spurious wake-ups.
    opened.wait(lock, [this] { return open; });
}

void LocalAppFramework::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    auto gate = std::make_shared<Gate>();
    {
        std::lock_guard lock(mutex_);
        // The gate, status and callback are captured by value, so the worker itself touches no
        // member of this object.
        workers_.push_back(Worker{gate, std::thread([gate, status = status_, done = std::move(done)]() {
            gate->Wait();
            if (!done) return;
            // An exception that left the thread's function would end the program through
            // std::terminate.
            try {
                done(status);
            } catch (const std::exception& e) {
                std::cerr << "app framework: dependency check callback threw: " << e.what() << '\n';
            } catch (...) {
                std::cerr << "app framework: dependency check callback threw\n";
            }
        })});
    }
    // The next pump lets the worker answer and waits for it.
    lifetime_.Post([this] { WaitForWorkers(); });
}

std::shared_ptr<const AppInstance> LocalAppFramework::DefaultInstance() { return app_; }

void LocalAppFramework::WaitForWorkers() {
    std::vector<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        // Taking the list out frees the mutex before the joins, so a callback can start another
        // check without a deadlock.
        workers.swap(workers_);
    }
    for (Worker& w : workers) w.gate->Open();
    for (Worker& w : workers) {
        if (w.thread.get_id() == std::this_thread::get_id()) {
            w.thread.detach();  // the last owner let go from inside its own callback
        } else if (w.thread.joinable()) {
            w.thread.join();
        }
    }
}

} // namespace sdk
