#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "sdk/IAds.h"
#include "sdk/IAnalytics.h"
#include "sdk/IAppFramework.h"
#include "sdk/ILocalNotifications.h"
#include "sdk/IPush.h"
#include "sdk/IRemoteSettings.h"
#include "sdk/ISocial.h"

namespace sdk {

class FakeRemoteSettings;
class FakeAnalytics;
class FakeAppFramework;
class FakePush;
class FakeSocial;
class FakeLocalNotifications;
class FakeAds;

// How the local services behave in play.
struct LocalOptions {
    bool remoteFail = false;     // every remote-settings fetch fails
    int remoteDelayFrames = 0;   // extra frames before a fetch completes
    bool echoToStdout = false;   // analytics lines are printed on stdout too
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    std::string pushToken = "local-push-token";
    bool socialFakeUser = false; // social login succeeds as a stand-in user
    bool adsCloseThemselves = true; // a stand-in ad closes when its countdown ends (headless)
};

struct FakeServices {
    std::shared_ptr<FakeRemoteSettings> remoteSettings;
    std::shared_ptr<FakeAnalytics> analytics;
    std::shared_ptr<FakeAppFramework> appFramework;
    std::shared_ptr<FakePush> push;
    std::shared_ptr<FakeSocial> social;
    std::shared_ptr<FakeLocalNotifications> localNotifications;
    std::shared_ptr<FakeAds> ads;
};

// The installed implementation of each outside service. Until something is
// installed, each is a local one without a data folder: it writes nothing and
// fails politely (remote fetches fail). Install from the main thread.
class Services {
public:
    static IRemoteSettings& RemoteSettings();
    static IAnalytics& Analytics();
    static IAppFramework& AppFramework();
    static IPush& Push();
    static ISocial& Social();
    static ILocalNotifications& LocalNotifications();
    static IAds& Ads();

    // A null pointer puts back the harmless default.
    static void InstallRemoteSettings(std::shared_ptr<IRemoteSettings> service);
    static void InstallAnalytics(std::shared_ptr<IAnalytics> service);
    static void InstallAppFramework(std::shared_ptr<IAppFramework> service);
    static void InstallPush(std::shared_ptr<IPush> service);
    static void InstallSocial(std::shared_ptr<ISocial> service);
    static void InstallLocalNotifications(std::shared_ptr<ILocalNotifications> service);
    static void InstallAds(std::shared_ptr<IAds> service);

    // The local services for play, writing into dataDir.
    static void InstallLocal(const std::filesystem::path& dataDir, const LocalOptions& options = {});
    // Fresh fakes for a test.
    static FakeServices InstallFakes();
    // Back to the harmless defaults.
    static void Reset();
};

} // namespace sdk
