#include "services/RemoteConfigManager.h"

bool RemoteConfigManager::GetBool(std::string_view key) {
  if (key == "x2_bullet_enabled") return true;
  return false;
}
