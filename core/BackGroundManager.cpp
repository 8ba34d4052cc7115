#include "core/BackGroundManager.h"

void BackGroundManager::Awake() { Instance = this; }
void BackGroundManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
void BackGroundManager::MoveBgCheckPoint() {}
void BackGroundManager::MoveBgRevive() {}
void BackGroundManager::MoveBGParent() {}
