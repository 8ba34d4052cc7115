/*
 * Sends a reached level to analytics as text; levels below the saved unlock send nothing.
 */
#include "services/UserProperties.h"

#include <string>

#include "sdk/Services.h"
#include "core/GameData.h"

void UserProperties::SetLevelUnlock(int level) {
  if (level < GameData::GetLevelUnlock()) return;
  sdk::Services::Analytics().SetUserProperty("level", std::to_string(level));
}
