#pragma once
// The hinged platform: held still until the hero lands on it from above, then
// its hinge takes hold and it swings down under him; a second later it is
// damped so it settles hanging. It stays down.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider;
class HingeJoint;
class RigidBody;
}  // namespace engine

class Collapsed : public engine::Behaviour {
 public:
  static constexpr float SETTLE_DELAY = 1;
  static constexpr float SETTLED_ANGULAR_DRAG = 10;

  engine::Ref<engine::RigidBody> rigidBody;
  engine::Ref<engine::HingeJoint> hingeJoint;
  engine::Ref<engine::BoxCollider> boxCollider;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  bool swung() const { return swung_; }

 private:
  bool swung_ = false;
};
