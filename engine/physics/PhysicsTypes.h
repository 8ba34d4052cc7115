#pragma once
// Plain records shared by bodies, colliders, contacts and queries.
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class RigidBody;

enum class BodyType { Dynamic, Kinematic, Static };

// Force: spread over the next physics step. Impulse: changes the velocity at once.
enum class ForceMode { Force, Impulse };

enum class RigidbodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezeRotation = 4,
  FreezePosition = 3,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(unsigned(a) | unsigned(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(unsigned(a) & unsigned(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (unsigned(set) & unsigned(flag)) != 0;
}

struct PhysicsMaterial {
  float friction = 0.4f;
  float bounciness = 0;
  bool operator==(const PhysicsMaterial&) const = default;
};


struct ContactPoint {
  Vec2 point;
  Vec2 normal;       // points from the other collider towards the receiving one
  float separation = 0;  // negative while overlapping
};

// What a solid contact callback receives. `collider` and `gameObject` are the
// other party; `otherCollider` is the receiving object's own collider.
struct Collision {
  Collider* collider = nullptr;
  Collider* otherCollider = nullptr;
  GameObject* gameObject = nullptr;
  RigidBody* rigidbody = nullptr;  // the other party's body, null for a bare collider
  std::vector<ContactPoint> contacts;  // empty in OnCollisionExit
  Vec2 normal;            // from the other collider towards the receiving one
  Vec2 relativeVelocity;  // the other body's velocity minus the receiving body's
  int contactCount() const { return int(contacts.size()); }
};

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  RigidBody* rigidbody = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;  // 0 when the cast starts inside the collider
  float fraction = 0;  // distance over the cast's length
};

}  // namespace engine
