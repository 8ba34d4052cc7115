#pragma once
// A festive gun's bullet: it flies along its own up axis while `attack` is
// set, harmless for its first 0.5 s (its collider comes on once, 0.5 s after
// the shot), and is spent after 8 s of flight or above height 0: hidden,
// without collider, where it is. A border or a trap deactivates it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider;
class RigidBody;
class SpriteRenderer;
}  // namespace engine

class TrapBulletNoel : public engine::Behaviour {
 public:
  static constexpr float ARM_DELAY = 0.5f;
  static constexpr float FLIGHT = 8;
  static constexpr float CEILING = 0;  // spent above this height

  float speed = 3;
  bool attack = false;
  float timer = 0;
  engine::Ref<engine::BoxCollider> box;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::Transform> forward;
  engine::Vec3 posStart;
  engine::Vec3 rotaStart;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  // Hidden, harmless and still: what a spent bullet is.
  void Spend();
  bool armed() const { return armed_; }

 private:
  void Show(bool on);
  engine::RoutineHandle arming_;
  bool armed_ = false;  // the collider's enabling has been started for this flight
  engine::Ref<engine::RigidBody> body_;
};
