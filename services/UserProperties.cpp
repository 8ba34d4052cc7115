#include "services/UserProperties.h"

#include <string>

#include "sdk/Services.h"
#include "services/ProgressBridge.h"

void UserProperties::SetLevelUnlock(int level) {
  if (level < progress_bridge::GetLevelUnlock()) return;
  sdk::Services::Analytics().SetUserProperty("level", std::to_string(level));
}
