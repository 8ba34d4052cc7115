#pragma once
// A hinge: this object's body turns about an anchor point that stays pinned
// to another body, or to the world when none is connected. The joint is made
// from the bodies' poses at the next sync after the component is enabled on
// an active object (so enabling it pins the body where it stands), and is
// taken apart when the component is disabled or either body goes.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

namespace physics_detail { struct JointRec; }

class RigidBody;

class HingeJoint : public Behaviour {
 public:
  HingeJoint();
  ~HingeJoint() override;

  // The body the hinge hangs on; empty: a fixed point of the world.
  Ref<RigidBody> connectedBody;
  // The hinge point in this object's local units.
  Vec2 anchor;
  // Limits of the turn, in degrees from the pose the joint was made in.
  bool useLimits = false;
  float lowerAngle = 0, upperAngle = 0;
  // Whether the two hinged bodies still collide with each other.
  bool enableCollision = false;

  // True while the joint exists in the physics world.
  bool IsConnected() const;
  // The body's turn about the hinge since the joint was made, in degrees
  // (counter-clockwise); 0 without a joint.
  float jointAngle() const;
  // The hinge point in world units, as the physics world holds it.
  Vec2 worldAnchor() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Internal: the physics world's record of this joint.
  physics_detail::JointRec* Rec();

 private:
  std::unique_ptr<physics_detail::JointRec> rec_;
};

}  // namespace engine
