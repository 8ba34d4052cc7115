#pragma once
// What moves the swimmer and the jumper, whose Enemy sets no velocity of its
// own: while the hero is near and the enemy runs, a swimmer swims the way it
// faces and a jumper hops straight up from the ground every `hopEvery` seconds.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Enemy;

class EnemyDrive : public engine::Behaviour {
 public:
  enum class Mode { Swim, Hop };
  Mode mode = Mode::Swim;
  float hopSpeed = 5;
  float hopEvery = 1.6f;

  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Ref<Enemy> enemy;
  float sinceHop = 0;
};
