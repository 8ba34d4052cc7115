#pragma once
// A physics body on a GameObject. Colliders on the object and on children
// without a body of their own move with it. Field changes apply before the
// next physics step; velocity, forces and impulses apply at once.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

namespace physics_detail { struct BodyRec; }

class RigidBody : public Behaviour {
 public:
  RigidBody();
  ~RigidBody() override;

  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;
  float mass = 1;
  float drag = 0;           // linear damping
  float angularDrag = 0.05f;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  bool simulated = true;    // false: no contacts, no motion, not seen by queries

  // Units per second. A body at rest reads exactly zero.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);
  // Moves the body to `p` during the next step, sweeping through contacts
  // (meant for kinematic bodies).
  void MovePosition(Vec2 p);

  // The body's pose in the physics world (the transform follows after each step).
  Vec2 position() const;
  float rotation() const;  // degrees
  bool IsSleeping() const;
  void WakeUp();

  void Awake() override;
  void OnEnable() override;
  // Disabled (or on an inactive object) the body is out of the world like an
  // unsimulated one; its contacts end at once.
  void OnDisable() override;

  // Internal: the physics world's record of this body.
  physics_detail::BodyRec* Rec();

 private:
  std::unique_ptr<physics_detail::BodyRec> rec_;
};

}  // namespace engine
