#pragma once
// The level camera (stand-in until the camera lands).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class CameraFollow : public engine::Behaviour {
 public:
  static inline CameraFollow* Instance = nullptr;
  bool stop = false;  // the camera holds still

  void Awake() override;
  void OnDestroy() override;
  void SetCameraHiddenMap();
  void SetCamMeetBoss(engine::Vec2 pos);
  void SetCamFinish();
  void Shake(float duration, float magnitude);
};
