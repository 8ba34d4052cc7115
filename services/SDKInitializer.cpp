/*
 * Starts the social SDK from Awake and requests the dependency check, whose answer comes back on
 * the main thread and starts the remaining services. From then on push drives the code: each token
 * goes to a static handler, which stores it and moves the device to the topic of its current
 * timezone. The push flag and the pending offset are static, so they belong to the run and not to
 * one object.
 */
#include "services/SDKInitializer.h"

#include <cmath>

#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "sdk/MainThread.h"
#include "sdk/Services.h"
#include "core/GameData.h"
#include "services/RemoteConfigManager.h"

void SDKInitializer::Awake() {
  StartSocial();

  // The check answers on a worker thread; go on on the main thread.
  engine::Ref<SDKInitializer> self(this);
  // The callback holds a Ref and not a bare this, because the object may be destroyed before the
  // answer comes.
  sdk::Services::AppFramework().CheckAndFixDependenciesAsync(
      sdk::ContinueWithOnMainThread<sdk::DependencyStatus>([self](sdk::DependencyStatus status) {
        // Should the object be gone by now, the services still start.
        auto app = StartServicesAfterCheck(status);
        if (SDKInitializer* alive = self.get()) {
          alive->app = std::move(app);
          alive->isFirebaseInitialized = true;
        }
      }));

  engine::DontDestroyOnLoad(gameObject());
}

void SDKInitializer::StartSocial() {
  sdk::ISocial& social = sdk::Services::Social();
  if (social.IsInitialized()) {
    social.ActivateApp();
    return;
  }
  // The first callback runs when Init is done and has to ask again whether it worked; the second
  // stops game time while the game is hidden.
  social.Init(
      []() {
        sdk::ISocial& s = sdk::Services::Social();
        if (s.IsInitialized()) {
          s.ActivateApp();
        } else {
          engine::Log::Info("Failed to Initialize the social SDK");
        }
      },
      [](bool gameShown) { engine::Time::timeScale = gameShown ? 1.0f : 0.0f; });
}

std::shared_ptr<const sdk::AppInstance> SDKInitializer::StartServicesAfterCheck(sdk::DependencyStatus status) {
  std::shared_ptr<const sdk::AppInstance> app;
  // A bad status costs only the default instance: app stays null, and the services below start all
  // the same.
  if (status != sdk::DependencyStatus::Available) {
    engine::Log::Error("Could not resolve all service dependencies: " +
                       std::string(sdk::DependencyStatusName(status)));
  } else {
    app = sdk::Services::AppFramework().DefaultInstance();
  }
  engine::Log::Info("Starting the outside services");
  if (!GameData::IsFirstTime()) InitFirebaseMessaging();
  RemoteConfigManager::InitRemoteConfig();
  return app;
}

void SDKInitializer::InitFirebaseMessaging() {
  if (isFirebaseFCMInitialized) return;
  sdk::IPush& push = sdk::Services::Push();
  // Both handlers are set before Start, so a token that arrives at once finds its receiver.
  push.SetTokenReceived([](std::string token) { OnTokenReceived(token); });
  push.SetMessageReceived([](const sdk::PushMessage& message) { OnMessageReceived(message); });
  push.Start();
  isFirebaseFCMInitialized = true;
}

std::string SDKInitializer::TimezoneTopic(int offsetHours) { return "timezone_utc" + std::to_string(offsetHours); }

int SDKInitializer::CurrentTimezoneOffsetHours() {
  // Both times come from one clock reading, so their difference is the zone offset alone.
  engine::DateTime utc = engine::Clocks::TamperResistant()->UtcNow();
  engine::DateTime local = utc.ToLocalTime();
  return static_cast<int>(std::trunc((local - utc).TotalHours()));
}

void SDKInitializer::OnTokenReceived(const std::string& token) {
  if (token != GameData::GetFcmToken() || !GameData::GetFcmTokenReported()) {
    GameData::SetFcmToken(token);
    GameData::SetFcmTokenReported(false);
  }

  const int offset = CurrentTimezoneOffsetHours();
  const int saved = GameData::GetCurrentTimezoneOffset();
  // With 2 saved and 3 current, topic timezone_utc2 is left and timezone_utc3 requested; another
  // token before the answer finds 3 pending and stops here.
  if (offset == saved || pendingOffset == offset) return;

  sdk::IPush& push = sdk::Services::Push();
  if (saved != NO_TIMEZONE_OFFSET) push.UnsubscribeAsync(TimezoneTopic(saved));

  // The offset is saved only once the subscription has gone through, so a
  // failed one is tried again with the next token.
  pendingOffset = offset;
  push.SubscribeAsync(TimezoneTopic(offset), [offset](bool ok) {
    // A later token may have put another offset in place, which this answer must not clear.
    // Clearing on failure too is what allows the retry.
    if (pendingOffset == offset) pendingOffset.reset();
    if (ok) {
      GameData::SetCurrentTimezoneOffset(offset);
    } else {
      engine::Log::Warning("push topic subscription failed: " + TimezoneTopic(offset));
    }
  });
}

void SDKInitializer::OnMessageReceived(const sdk::PushMessage&) {}

void SDKInitializer::ResetRunState() {
  isFirebaseFCMInitialized = false;
  pendingOffset.reset();
}
