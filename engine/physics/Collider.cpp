/*
 * Ties each collider to a physics record that it owns, registers with the physics world on first
 * need, and reads back to answer queries. Bounds and point tests sync the physics world before
 * touching the fixture, while the touch tests go straight to its contact data.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

using physics_detail::ColliderRec;

Collider::Collider() = default;
Collider::~Collider() { rec_.reset(); }

// The record's col pointer is set before AddCollider receives it.
ColliderRec* Collider::Rec() {
  if (!rec_) {
    rec_ = std::make_unique<ColliderRec>();
    rec_->col = this;
    PhysicsWorld::Get().AddCollider(rec_.get());
  }
  return rec_.get();
}

void Collider::Awake() { Rec(); }
void Collider::OnEnable() { PhysicsWorld::Get().OnColliderEnabled(Rec()); }
void Collider::OnDisable() {
  // Tests rec_ instead of calling Rec(), so disabling never creates a record.
  if (rec_) PhysicsWorld::Get().OnColliderDisabled(rec_.get());
}

RigidBody* Collider::attachedRigidbody() const { return gameObject()->GetComponentInParent<RigidBody>(); }

Bounds Collider::bounds() const {
  PhysicsWorld::Get().Sync();
  if (!rec_ || !rec_->fixture || !PhysicsWorld::Live(rec_.get())) return {transform()->position(), {}};
  const b2Shape* shape = rec_->fixture->GetShape();
  const b2Transform& xf = rec_->fixture->GetBody()->GetTransform();
  b2AABB box;
  shape->ComputeAABB(&box, xf, 0);
  // Child 0 is already in the box; a chain has one child per edge, so the others are merged here.
  for (int i = 1; i < shape->GetChildCount(); ++i) {
    b2AABB child;
    shape->ComputeAABB(&child, xf, i);
    box.Combine(child);
  }
  // Polygons carry a thin skin in Box2D; the game's bounds are the shape itself.
  if (shape->GetType() == b2Shape::e_polygon) {
    // ComputeAABB widened the box by m_radius on each side: with r = 0.01, a width of 1 came back
    // as 1.02.
    float r = shape->m_radius;
    box.lowerBound += b2Vec2(r, r);
    box.upperBound -= b2Vec2(r, r);
  }
  b2Vec2 c = box.GetCenter();
  b2Vec2 e = box.GetExtents();
  // Box2D extents are half sizes, hence the doubling.
  return {{c.x, c.y}, {2 * e.x, 2 * e.y}};
}

bool Collider::OverlapPoint(Vec2 p) const {
  PhysicsWorld::Get().Sync();
  return rec_ && rec_->fixture && PhysicsWorld::Live(rec_.get()) && rec_->fixture->TestPoint(b2Vec2(p.x, p.y));
}

bool Collider::IsTouching(const Collider* other) const {
  if (!rec_ || !other) return false;
  return PhysicsWorld::Get().AnyTouching(rec_.get(), [other](const Collider* c) { return c == other; });
}

bool Collider::IsTouchingLayers(int layerMask) const {
  if (!rec_) return false;
  return PhysicsWorld::Get().AnyTouching(rec_.get(), [layerMask](const Collider* c) {
    // Clamping keeps the shift within 32 bits, so layer 40 is tested as layer 31.
    int layer = std::clamp(c->gameObject()->layer, 0, 31);
    return ((uint32_t(layerMask) >> layer) & 1u) != 0;
  });
}

}  // namespace engine
