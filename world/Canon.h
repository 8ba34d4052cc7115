#pragma once
// The cannon: while the hero is within 8 units its timer runs, and every 3 s
// its shooting animation plays, whose event InitBullet fires one shot from
// the muzzle. Far from the hero the timer holds.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace engine {
class Animator;
}

class Canon : public engine::Behaviour {
 public:
  static constexpr float NEAR_HERO = 8;
  static constexpr float PERIOD = 3;
  static constexpr float SHOT_LIFE = 8;  // a shot that meets nothing is gone after this

  engine::Ref<engine::Transform> gBullet;  // the muzzle
  engine::TemplateRef gBulletPre;
  bool isShoot = false;
  float timeShootAgain = 0;
  engine::Ref<engine::Animator> anim;

  void Awake() override;
  void Update() override;
  void InitBullet();

 private:
  bool reported_ = false;
};
