#pragma once
// The base of the hero's bullets: a hit ends the bullet (a short explosion,
// then back to the pool), except for the boomerang, which only its return ends.
#include "engine/core/Behaviour.h"

class Bullet : public engine::Behaviour {
 public:
  static constexpr float EXPLODE_TIME = 0.1f;
  static constexpr int BOOMERANG_ID = 2;
  int lmMap = 0;
  int id = 0;
  bool pause = false;
  float hopHeight = 2;
  float dirSign = 1;  // the hero's facing when it was fired

  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnTriggerEnter(engine::Collider* other) override;
  // Ends the bullet; foes call it on the bullet that touched them.
  void Explore();
};

// The arcing bullet: it hops off the ground in the direction it was fired.
class BulletBomb : public Bullet {
 public:
  float heigh = 0.3f;
  float force = 1.5f;
  void OnEnable() override;
  void FixedUpdate() override;
};
