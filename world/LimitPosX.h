#pragma once
// A level's left or right limit (isMax): the camera and the revive points read them.
#include "engine/core/Behaviour.h"

class LimitPosX : public engine::Behaviour {
 public:
  bool isMax = false;

  void Awake() override;
};
