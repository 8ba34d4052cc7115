#pragma once
// Starts the outside services at boot: the social network, then the app
// framework's dependency check, whose main-thread continuation starts push
// messaging (on runs after the first) and the remote settings. Kept alive
// across scene loads; the boot scene holds the only copy.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "sdk/IAppFramework.h"
#include "sdk/IPush.h"

class SDKInitializer : public engine::Behaviour {
 public:
  // No stored offset yet.
  static constexpr int NO_TIMEZONE_OFFSET = 999;

  // The app framework's default instance, once the check reports the
  // dependencies available.
  std::shared_ptr<const sdk::AppInstance> app;
  // The dependency-check continuation has run.
  bool isFirebaseInitialized = false;
  // Push messaging has been started in this run.
  static inline bool isFirebaseFCMInitialized = false;

  void Awake() override;

  // Starts push messaging; calls after the first in a run do nothing.
  static void InitFirebaseMessaging();

  // "timezone_utc" followed by the whole-hour offset ("timezone_utc-3").
  static std::string TimezoneTopic(int offsetHours);
  // The device's offset from UTC at tamper-resistant now, in whole hours
  // truncated towards zero (+5:30 gives 5, -3:30 gives -3).
  static int CurrentTimezoneOffsetHours();

  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const sdk::PushMessage& message);

  // Forgets this run's push state (tests).
  static void ResetRunState();

 private:
  void StartSocial();
  // The continuation's work: logs a bad status, starts push (after the
  // first run) and the remote settings; the default instance when available.
  static std::shared_ptr<const sdk::AppInstance> StartServicesAfterCheck(sdk::DependencyStatus status);

  // The offset whose subscription is on its way; saved once it succeeds.
  static inline std::optional<int> pendingOffset;
};
