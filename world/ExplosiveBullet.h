#pragma once
// A straight bullet, the child of its shooter: each time it is enabled it
// starts from the shooter's origin, then flies along its own up axis. It ends
// at a border or a trap, or after 3 s of flight, back at the origin and
// inactive until its shooter enables it again.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ExplosiveBullet : public engine::Behaviour {
 public:
  static constexpr float FLIGHT = 3;

  float speed = 3;
  engine::Vec3 posRot;
  float timer = 0;  // seconds of this flight

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  void Home();
};
