#pragma once
// The boomerang: it flies out `distance` units, then back to the hero, and
// passes through everything on the way.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "player/Bullet.h"

class Boomerang : public Bullet {
 public:
  float speed = 1;
  float distance = 5;
  engine::Ref<engine::Transform> boomerang;
  float _distance = 0;
  bool back = false, check = false;
  engine::Vec2 dir{1, 0};

  void OnEnable() override;
  void Update() override;
  void Shoot(engine::Vec2 d);
};
