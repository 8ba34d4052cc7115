#pragma once
// A hub of fireball chains turning about its object while the camera is near;
// a negative speed turns it the other way. Its fireballs hurt through the
// hero's trigger hub (they are tagged "Trap").
#include "engine/core/Behaviour.h"

class ThreeChain : public engine::Behaviour {
 public:
  static constexpr float NEAR_CAMERA = 10;

  float speed = 60;  // degrees per second
  float x = 0;       // the angle, back to 0 at 360

  void Update() override;
};
