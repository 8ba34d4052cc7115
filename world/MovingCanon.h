#pragma once
// The moving cannon: its barrel always lies on the line to its target (the
// hero unless set), and while the hero is within 7 units it fires every
// `timeToShoot` seconds toward him. The space key fires too, from any range.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

class MovingCanon : public engine::Behaviour {
 public:
  static constexpr float NEAR_HERO = 7;
  static constexpr float SHOT_FORCE = 250;

  engine::Ref<engine::Transform> trTarget;
  engine::Ref<engine::Transform> gGunBarrel;
  engine::TemplateRef gBullet_;
  float timeToShoot = 2;
  engine::Ref<engine::Transform> posSpawn;
  float timeShootAgain = 0;
  bool isShoot = false;
  engine::Vec3 vTargetAngel;
  float rotation_z = 0;

  void Start() override;
  void Update() override;
  void Shoot();

 private:
  bool reported_ = false;
};
