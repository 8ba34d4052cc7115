/*
 * Passes velocity, force and pose calls to the Box2D body, or parks them in a record until the
 * physics world has built that body. Setters go through Rec(), which creates the record on first
 * use, while const getters read what exists and otherwise report the parked value or the
 * transform. The interface speaks degrees; the record and Box2D hold radians.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::BodyRec;

// Constructor and destructor sit here because the header only forward-declares BodyRec, and
// unique_ptr needs the full type to delete it.
RigidBody::RigidBody() = default;
RigidBody::~RigidBody() { rec_.reset(); }

// The world gets a raw pointer; ownership stays with rec_.
BodyRec* RigidBody::Rec() {
  if (!rec_) {
    rec_ = std::make_unique<BodyRec>();
    rec_->rb = this;
    rec_->obj = gameObject();
    PhysicsWorld::Get().AddBody(rec_.get());
  }
  return rec_.get();
}

void RigidBody::Awake() { Rec(); }

Vec2 RigidBody::velocity() const {
  if (rec_ && rec_->body) {
    b2Vec2 v = rec_->body->GetLinearVelocity();
    return {v.x, v.y};
  }
  return rec_ ? rec_->pendingVelocity : Vec2{};
}

void RigidBody::SetVelocity(Vec2 v) {
  BodyRec* r = Rec();
  if (r->body) {
    r->body->SetLinearVelocity(b2Vec2(v.x, v.y));
  } else {
    r->pendingVelocity = v;
    r->hasPendingVelocity = true;
  }
}

float RigidBody::angularVelocity() const {
  if (rec_ && rec_->body) return rec_->body->GetAngularVelocity() * RAD2DEG;
  return rec_ ? rec_->pendingAngular * RAD2DEG : 0.0f;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
  BodyRec* r = Rec();
  if (r->body) {
    r->body->SetAngularVelocity(degreesPerSecond * DEG2RAD);
  } else {
    r->pendingAngular = degreesPerSecond * DEG2RAD;
    r->hasPendingAngular = true;
  }
}

void RigidBody::AddForce(Vec2 force, ForceMode mode) {
  BodyRec* r = Rec();
  if (mode == ForceMode::Force) {
    // Box2D clears forces after each step, so a force acts over exactly one step.
    if (r->body)
      r->body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    else
      r->pendingForce += force;
    return;
  }
  if (r->body) {
    r->body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
  } else if (bodyType == BodyType::Dynamic) {
    // An impulse changes velocity by impulse / mass: 6 on a mass of 2 adds 3 units per second. The
    // floor keeps a zero mass from dividing by zero.
    r->pendingVelocity += force / std::max(mass, 1e-4f);
    r->hasPendingVelocity = true;
  }
}

void RigidBody::AddTorque(float torque, ForceMode mode) {
  BodyRec* r = Rec();
  if (mode == ForceMode::Force) {
    if (r->body)
      r->body->ApplyTorque(torque, true);
    else
      r->pendingTorque += torque;
    return;
  }
  if (r->body) r->body->ApplyAngularImpulse(torque, true);
}

void RigidBody::MovePosition(Vec2 p) {
  // Only the latest target is kept if this is called twice before a step.
  BodyRec* r = Rec();
  r->hasMoveTarget = true;
  r->moveTarget = p;
}

Vec2 RigidBody::position() const {
  if (rec_ && rec_->body) {
    b2Vec2 p = rec_->body->GetPosition();
    return {p.x, p.y};
  }
  return transform()->position();
}

float RigidBody::rotation() const {
  if (rec_ && rec_->body) return rec_->body->GetAngle() * RAD2DEG;
  return transform()->eulerAngles().z;
}

bool RigidBody::IsSleeping() const { return rec_ && rec_->body && !rec_->body->IsAwake(); }

void RigidBody::WakeUp() {
  if (rec_ && rec_->body) rec_->body->SetAwake(true);
}

}  // namespace engine
