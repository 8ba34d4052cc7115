#pragma once
// A ball swinging on its rope between -80 and +80 degrees (period about
// 4.19 s of game time); its ball hurts through the hero's trigger hub.
#include "engine/core/Behaviour.h"

class Ball : public engine::Behaviour {
 public:
  float angle = 0;

  void Update() override;
};
