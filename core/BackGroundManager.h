#pragma once
// The level's background layers (stand-in until the backgrounds land).
#include "engine/core/Behaviour.h"

class BackGroundManager : public engine::Behaviour {
 public:
  static inline BackGroundManager* Instance = nullptr;
  void Awake() override;
  void OnDestroy() override;
  void MoveBgCheckPoint();
  void MoveBgRevive();
  void MoveBGParent();
};
