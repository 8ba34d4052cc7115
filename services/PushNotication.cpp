/*
 * Hands the class's fixed times, with an empty text, to LocalPushManager.
 */
#include "services/PushNotication.h"

#include "services/LocalPushManager.h"

void PushNotication::PushNoticationGame() {
  LocalPushManager::UpdatePushConfig(PUSH_TIME_MS, "", TIME_FROM_OPEN_MS, PUSH_INTERVAL_MS);
}
