#pragma once
// The festive gun: once the hero first comes within 6 units it turns 45
// degrees every 2 `timer`s and fires a ring of bullets (one per muzzle) at
// the end of each turn; it stops for good once the hero is more than 10
// units away (outside a secret area, or on map type 3).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"

namespace engine {
class Skeleton;
}

class TrapGun : public engine::Behaviour {
 public:
  static constexpr float MEET = 6;
  static constexpr float LOSE = 10;
  static constexpr float TURN = 45;
  static constexpr float TURN_TIME = 1;
  static constexpr float FIRE_DELAY = 0.25f;

  std::vector<engine::Ref<engine::Transform>> trapBullet;
  float timer = 2;
  float z = 0;
  engine::Ref<engine::Skeleton> anim;
  std::string idle = "idle", attack = "attack";
  engine::TemplateRef bulletNoel;
  bool meet = false;
  bool stop = false;

  void Start() override;
  void Update() override;
  void Attack();

 private:
  engine::Routine Turning();
  void Fire();
  bool reported_ = false;
};
