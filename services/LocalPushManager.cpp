/*
 * Forwards both calls unchanged to whichever local-notification service is installed at that
 * moment, keeping no schedule or state of its own.
 */
#include "services/LocalPushManager.h"

#include "sdk/Services.h"

void LocalPushManager::UpdatePushConfig(int64_t pushTime, const std::string& pushText, int64_t timeFromOpen,
                                        int64_t pushInterval) {
  sdk::Services::LocalNotifications().UpdateConfig(pushTime, pushText, timeFromOpen, pushInterval);
}

void LocalPushManager::updateLastOpen() { sdk::Services::LocalNotifications().UpdateLastOpened(); }
