#include "core/CameraFollow.h"

void CameraFollow::Awake() { Instance = this; }
void CameraFollow::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
void CameraFollow::SetCameraHiddenMap() {}
void CameraFollow::SetCamMeetBoss(engine::Vec2) {}
void CameraFollow::SetCamFinish() {}
void CameraFollow::Shake(float, float) {}
