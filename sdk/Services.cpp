/*
 * Keeps one slot for each outside service and hands out references to what the slots hold. The
 * accessors go through Get, which fills an empty slot with a local default on first use. The
 * Install functions replace a slot's pointer, and InstallLocal and InstallFakes use them to swap
 * the whole set. The slots are shared by the whole process, so a test that installs something
 * affects later code until Reset or another install.
 */
#include "sdk/Services.h"

#include "sdk/FakeAds.h"
#include "sdk/FakeAnalytics.h"
#include "sdk/FakeAppFramework.h"
#include "sdk/FakeLocalNotifications.h"
#include "sdk/FakePush.h"
#include "sdk/FakeRemoteSettings.h"
#include "sdk/FakeSocial.h"
#include "sdk/LocalAds.h"
#include "sdk/LocalAnalytics.h"
#include "sdk/LocalAppFramework.h"
#include "sdk/LocalLocalNotifications.h"
#include "sdk/LocalPush.h"
#include "sdk/LocalRemoteSettings.h"
#include "sdk/LocalSocial.h"

namespace sdk {

namespace {

// A null member means that nothing is chosen yet; the matching accessor then builds the default.
struct Installed {
    std::shared_ptr<IRemoteSettings> remoteSettings;
    std::shared_ptr<IAnalytics> analytics;
    std::shared_ptr<IAppFramework> appFramework;
    std::shared_ptr<IPush> push;
    std::shared_ptr<ISocial> social;
    std::shared_ptr<ILocalNotifications> localNotifications;
    std::shared_ptr<IAds> ads;
};

// Built on the first call, so the slots exist even when another static initialiser asks for a
// service.
Installed& Current() {
    static Installed installed;
    return installed;
}

// The default stays in the slot, so later calls return the same object with its state. The
// reference does not own the service: replacing the slot can destroy it, so ask again after an
// install rather than keep an old reference.
template <typename I, typename Default>
I& Get(std::shared_ptr<I>& slot) {
    if (!slot) slot = std::make_shared<Default>();
    return *slot;
}

} // namespace

IRemoteSettings& Services::RemoteSettings() { return Get<IRemoteSettings, LocalRemoteSettings>(Current().remoteSettings); }
IAnalytics& Services::Analytics() { return Get<IAnalytics, LocalAnalytics>(Current().analytics); }
IAppFramework& Services::AppFramework() { return Get<IAppFramework, LocalAppFramework>(Current().appFramework); }
IPush& Services::Push() { return Get<IPush, LocalPush>(Current().push); }
ISocial& Services::Social() { return Get<ISocial, LocalSocial>(Current().social); }
ILocalNotifications& Services::LocalNotifications() {
    return Get<ILocalNotifications, LocalLocalNotifications>(Current().localNotifications);
}

IAds& Services::Ads() { return Get<IAds, LocalAds>(Current().ads); }

void Services::InstallRemoteSettings(std::shared_ptr<IRemoteSettings> service) {
    Current().remoteSettings = std::move(service);
}
void Services::InstallAnalytics(std::shared_ptr<IAnalytics> service) { Current().analytics = std::move(service); }
void Services::InstallAppFramework(std::shared_ptr<IAppFramework> service) {
    Current().appFramework = std::move(service);
}
void Services::InstallPush(std::shared_ptr<IPush> service) { Current().push = std::move(service); }
void Services::InstallSocial(std::shared_ptr<ISocial> service) { Current().social = std::move(service); }
void Services::InstallLocalNotifications(std::shared_ptr<ILocalNotifications> service) {
    Current().localNotifications = std::move(service);
}

void Services::InstallAds(std::shared_ptr<IAds> service) { Current().ads = std::move(service); }

void Services::InstallLocal(const std::filesystem::path& dataDir, const LocalOptions& options) {
    // The braces fill the options in declaration order, fail and then delayFrames; reordering that
    // struct would change what is passed here.
    InstallRemoteSettings(std::make_shared<LocalRemoteSettings>(
        dataDir, LocalRemoteSettings::Options{options.remoteFail, options.remoteDelayFrames}));
    InstallAnalytics(std::make_shared<LocalAnalytics>(dataDir, options.echoToStdout));
    InstallAppFramework(std::make_shared<LocalAppFramework>(options.dependencyStatus));
    InstallPush(std::make_shared<LocalPush>(options.pushToken));
    LocalSocial::Options social;
    // Only the login switch is taken from the caller; the user id and access token keep the
    // struct's defaults.
    social.fakeUser = options.socialFakeUser;
    InstallSocial(std::make_shared<LocalSocial>(dataDir, social));
    InstallLocalNotifications(std::make_shared<LocalLocalNotifications>(dataDir));
    LocalAds::Options ads = LocalAds::ReadOptions(dataDir);
    // Set after ReadOptions, so the caller's choice wins over any autoClose value that came back
    // from it.
    ads.autoClose = options.adsCloseThemselves;
    InstallAds(std::make_shared<LocalAds>(ads));
}

FakeServices Services::InstallFakes() {
    FakeServices fakes{std::make_shared<FakeRemoteSettings>(), std::make_shared<FakeAnalytics>(),
                       std::make_shared<FakeAppFramework>(),   std::make_shared<FakePush>(),
                       std::make_shared<FakeSocial>(),         std::make_shared<FakeLocalNotifications>(),
                       std::make_shared<FakeAds>()};
    // The returned struct and the slots share the same objects, so a test can drive and inspect
    // the very fakes that the game code reaches.
    InstallRemoteSettings(fakes.remoteSettings);
    InstallAnalytics(fakes.analytics);
    InstallAppFramework(fakes.appFramework);
    InstallPush(fakes.push);
    InstallSocial(fakes.social);
    InstallLocalNotifications(fakes.localNotifications);
    InstallAds(fakes.ads);
    return fakes;
}

// Builds nothing itself; each default is created at its next access. A fake that a test still
// holds through FakeServices outlives this call.
void Services::Reset() { Current() = Installed{}; }

} // namespace sdk
