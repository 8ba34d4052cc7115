#pragma once
// The falling icicle: hidden until the hero first comes within 1 unit, then
// shown and, 1 s of game time later, dropped. It hurts through the hero's
// trigger hub and goes when it meets anything tagged "Trap" or falls out
// of the level.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider;
class RigidBody;
class SpriteRenderer;
}  // namespace engine

class TrapIce : public engine::Behaviour {
 public:
  static constexpr float NEAR_HERO = 1;
  static constexpr float FALL_DELAY = 1;
  static constexpr float OUT_OF_LEVEL = -9;

  bool fall = false;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::BoxCollider> box;
  engine::Ref<engine::RigidBody> body;

  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider* other) override;
};
