#pragma once
// Base of the box, circle and edge colliders. Enable or disable through
// Behaviour::SetEnabled; sizes and offsets are in the object's local units
// (its scale applies, a negative scale mirrors the offset).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

namespace physics_detail { struct ColliderRec; }

// A collider's geometry in its object's local space.
struct ShapeDesc {
  enum class Kind { Box, Circle, Chain };
  Kind kind = Kind::Box;
  Vec2 offset;
  Vec2 size;
  float radius = 0;
  std::vector<Vec2> points;
  bool loop = false;
  bool operator==(const ShapeDesc&) const = default;
};

class Collider : public Behaviour {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger = false;
  Vec2 offset;
  PhysicsMaterial material;

  // The body this collider moves with (its own object's or the nearest
  // ancestor's), or null when it stands on its own static body.
  RigidBody* attachedRigidbody() const;
  // World-space box around the collider (empty at its position while disabled).
  Bounds bounds() const;
  // True while the collider covers the world point.
  bool OverlapPoint(Vec2 p) const;
  // Contacts as the callbacks last announced them (entered and not exited).
  bool IsTouching(const Collider* other) const;
  bool IsTouchingLayers(int layerMask = -1) const;

  virtual void Describe(ShapeDesc& out) const = 0;
  // Whether Describe would give `d`, without building a copy (checked on
  // every collider before each step).
  virtual bool Matches(const ShapeDesc& d) const = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Internal: the physics world's record of this collider.
  physics_detail::ColliderRec* Rec();

 private:
  std::unique_ptr<physics_detail::ColliderRec> rec_;
};

}  // namespace engine
