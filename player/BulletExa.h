#pragma once
// The straight bullet: it flies along dir, spinning its picture.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "player/Bullet.h"

class BulletExa : public Bullet {
 public:
  float speed = 1;
  engine::Vec2 dir{1, 0};
  engine::Ref<engine::Transform> Sprite;
  void Update() override;
};
