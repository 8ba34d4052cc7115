#include "core/GameData.h"

#include "engine/clock/Clock.h"
#include "services/RemoteConfigManager.h"

void GameData::Awake() {
  enablex2Bullet = RemoteConfigManager::GetBool("x2_bullet_enabled");
  // The first bullet skin is always owned.
  if (GetSkin(0) != 1) SetSkin(0, 1);
}

void GameData::ResetCacheData() {
  if (hasUseRevival && !isReplayClick) {
    inSecretMap = true;
    // The camera takes its secret-area framing once it exists in the scene.
  } else {
    inSecretMap = false;
  }
  maxX = 0;
  minX = 0;
  curMinX = 0;
  playerHasSheild = false;
}

std::string GameData::RECoin(long long coins) {
  if (coins >= 1000000000LL) return std::to_string(coins / 1000000000LL) + "b";
  if (coins >= 1000000LL) return std::to_string(coins / 1000000LL) + "m";
  if (coins >= 100000LL) return std::to_string(coins / 1000LL) + "k";
  return std::to_string(coins);
}

int GameData::GetTime(const engine::DateTime& date) {
  engine::TimeSpan span = engine::Clocks::Device()->Now() - date;
  return int(span.TotalMinutes());
}
