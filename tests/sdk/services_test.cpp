/*
 * Checks the global service accessors in three states: nothing installed, fakes installed and
 * local services installed. Installing swaps the objects behind the accessors, so a reference
 * taken before an install must not be used after it. The fixture resets the services around each
 * test, because they are shared by the whole process.
 */
#include <optional>
#include <thread>

#include "sdk/FakeAnalytics.h"
#include "sdk/FakeAppFramework.h"
#include "sdk/FakeLocalNotifications.h"
#include "sdk/FakePush.h"
#include "sdk/FakeRemoteSettings.h"
#include "sdk/FakeSocial.h"
#include "sdk/LocalAppFramework.h"
#include "sdk/LocalRemoteSettings.h"
#include "sdk/Services.h"
#include "tests/sdk/sdk_test_support.h"

namespace sdk {
namespace {

using namespace std::chrono_literals;

class ServicesTest : public testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Runs after the base set-up, so the queue is empty and bound before the services are
        // reset.
        Services::Reset();
    }
    void TearDown() override {
        // Tear-down goes in reverse: the services go first, then the base clears whatever is left
        // in the queue.
        Services::Reset();
        SdkTest::TearDown();
    }
};

TEST_F(ServicesTest, DefaultsBeforeInstallDoNothingAndFailPolitely) {
    ::testing::internal::CaptureStderr();
    std::optional<FetchStatus> fetched;
    Services::RemoteSettings().FetchAsync(0s, [&](FetchStatus s) { fetched = s; });
    Services::Analytics().LogEvent("level_start", {{"level", int64_t{1}}});
    Services::Analytics().SetUserProperty("level", "1");
    Services::Push().Start();
    Services::Social().LogAppEvent("level_start", std::nullopt, std::vector<Param>{{"level", int64_t{1}}});
    Services::LocalNotifications().UpdateConfig(28800000, "", 28800000, 86400000);
    Services::LocalNotifications().UpdateLastOpened();
    MainThread::Pump();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // The default service still answers the fetch, so a caller waiting for the callback is not
    // left hanging.
    EXPECT_EQ(fetched, FetchStatus::Failure);
    EXPECT_EQ(Services::RemoteSettings().GetLong("level_duration"), 0);
}

TEST_F(ServicesTest, InstalledFakesAreWhatTheAccessorsReturn) {
    FakeServices fakes = Services::InstallFakes();
    // Compares addresses, which proves that the test and the game code share one object and not a
    // copy.
    EXPECT_EQ(&Services::RemoteSettings(), fakes.remoteSettings.get());
    EXPECT_EQ(&Services::Analytics(), fakes.analytics.get());
    EXPECT_EQ(&Services::AppFramework(), fakes.appFramework.get());
    EXPECT_EQ(&Services::Push(), fakes.push.get());
    EXPECT_EQ(&Services::Social(), fakes.social.get());
    EXPECT_EQ(&Services::LocalNotifications(), fakes.localNotifications.get());

    Services::Analytics().LogEvent("level_up", {{"level", int64_t{2}}});
    ASSERT_EQ(fakes.analytics->events.size(), 1u);

    FakeServices fresh = Services::InstallFakes();
    EXPECT_TRUE(fresh.analytics->events.empty()) << "each install gives fresh fakes";
}

TEST_F(ServicesTest, ReplacedServiceDropsItsPendingCallbacks) {
    testing::TempDir dir;
    Services::InstallLocal(dir.Path());
    bool called = false;
    // The fetch is left unpumped, so its answer is still outstanding when the service is replaced.
    Services::RemoteSettings().FetchAsync(0s, [&](FetchStatus) { called = true; });
    Services::InstallFakes();  // the local remote settings are destroyed here
    MainThread::Pump();
    // The pump must skip the answer of a destroyed service, or the callback would run on behalf of
    // an object that no longer exists.
    EXPECT_FALSE(called);
}

TEST_F(ServicesTest, LocalOptionsReachTheServices) {
    testing::TempDir dir;
    dir.Write(LocalRemoteSettings::FILE_NAME, R"({"level_duration": 200})");
    LocalOptions options;
    options.remoteFail = true;
    options.dependencyStatus = DependencyStatus::UnavailableDisabled;
    Services::InstallLocal(dir.Path(), options);

    std::optional<FetchStatus> fetched;
    Services::RemoteSettings().FetchAsync(0s, [&](FetchStatus s) { fetched = s; });
    std::optional<DependencyStatus> status;
    Services::AppFramework().CheckAndFixDependenciesAsync(
        ContinueWithOnMainThread<DependencyStatus>([&](DependencyStatus s) { status = s; }));
    // WaitForWorkers is called on the local class, so the cast also confirms that InstallLocal put
    // that class in place.
    auto* framework = dynamic_cast<LocalAppFramework*>(&Services::AppFramework());
    ASSERT_NE(framework, nullptr);
    // Must come before the pump. Otherwise the worker might post its result after the pump has
    // finished, and status would still be empty at the check.
    framework->WaitForWorkers();
    MainThread::Pump();
    EXPECT_EQ(fetched, FetchStatus::Failure);
    EXPECT_EQ(status, DependencyStatus::UnavailableDisabled);
}

} // namespace
} // namespace sdk
