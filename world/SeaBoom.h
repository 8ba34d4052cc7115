#pragma once
// The sea bomb: a hero bullet sets it off (its "isExplosive" animation, no
// more contact) and it is gone 1 s later. What it does to the hero is the
// hero's trigger hub's (its tag holds "sea_bomb").
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class CircleCollider;
}  // namespace engine

class SeaBoom : public engine::Behaviour {
 public:
  static constexpr float DESTROY_DELAY = 1;

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::CircleCollider> circle;
  bool isCanon = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void DestroyBomb();
};
