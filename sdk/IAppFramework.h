#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

// The app framework's default instance, shared by analytics, remote settings and push.
struct AppInstance {
    std::string name;
};

// The app framework that the analytics, remote-settings and push services share.
class IAppFramework {
public:
    virtual ~IAppFramework() = default;

    // Checks (and where it can, fixes) what the services need. `done` runs on
    // a worker thread, never inside this call: wrap it with
    // ContinueWithOnMainThread<DependencyStatus>(...) to go on on the main thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;

    virtual std::shared_ptr<const AppInstance> DefaultInstance() = 0;
};

} // namespace sdk
