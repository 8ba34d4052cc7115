/*
 * Ties a component to its Box2D body through a BodyRec that Rec() creates on first need and hands
 * to PhysicsWorld. Setters check their input, fetch the record and wake it, then act on the live
 * b2Body if there is one; velocities and forces given without one wait in the record. Getters
 * never create the record and fall back to pending values, zero or the transform. Angles are
 * degrees for callers and radians in Box2D.
 */
#include "engine/physics/RigidBody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::BodyRec;

namespace {
// A NaN or infinite value would poison the whole Box2D world.
bool Usable(Vec2 v, const RigidBody* rb) {
  // Callers return on false before they reach Rec(), so a rejected value neither creates a record
  // nor wakes the body.
  if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
  Log::ErrorOnce("physics body on '" + rb->gameObject()->name + "' was given a velocity or force that is not a number");
  return false;
}
bool Usable(float f, const RigidBody* rb) { return Usable(Vec2{f, 0}, rb); }
}  // namespace

RigidBody::RigidBody() = default;
// Defined here because unique_ptr needs the complete BodyRec to delete it, and the header only
// forward-declares that type.
RigidBody::~RigidBody() { rec_.reset(); }

BodyRec* RigidBody::Rec() {
  if (!rec_) {
    rec_ = std::make_unique<BodyRec>();
    // Both back links are set before AddBody, so the world never receives a half-filled record. It
    // gets a raw pointer; rec_ keeps the ownership.
    rec_->rb = this;
    rec_->obj = gameObject();
    PhysicsWorld::Get().AddBody(rec_.get());
  }
  return rec_.get();
}

void RigidBody::Awake() { Rec(); }

void RigidBody::OnEnable() { PhysicsWorld::Get().OnBodyEnabled(Rec()); }

void RigidBody::OnDisable() {
  // Tests rec_ instead of calling Rec(), so disabling never creates a record.
  if (rec_) PhysicsWorld::Get().OnBodyDisabled(rec_.get());
}

Vec2 RigidBody::velocity() const {
  if (rec_ && rec_->body) {
    b2Vec2 v = rec_->body->GetLinearVelocity();
    return {v.x, v.y};
  }
  return rec_ ? rec_->pendingVelocity : Vec2{};
}

void RigidBody::SetVelocity(Vec2 v) {
  if (!Usable(v, this)) return;
  BodyRec* r = Rec();
  PhysicsWorld::Get().Wake(r);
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
  if (!Usable(degreesPerSecond, this)) return;
  BodyRec* r = Rec();
  PhysicsWorld::Get().Wake(r);
  if (r->body) {
    r->body->SetAngularVelocity(degreesPerSecond * DEG2RAD);
  } else {
    // Stored in radians like Box2D's own value, so angularVelocity() converts both alike: 180 is
    // kept as about 3.14.
    r->pendingAngular = degreesPerSecond * DEG2RAD;
    r->hasPendingAngular = true;
  }
}

void RigidBody::AddForce(Vec2 force, ForceMode mode) {
  if (!Usable(force, this)) return;
  BodyRec* r = Rec();
  PhysicsWorld::Get().Wake(r);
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
    // An impulse changes velocity by impulse / mass: 6 on a mass of 2 adds 3. The floor of 1e-4
    // keeps a zero mass from dividing by zero. Other body types ignore impulses, as they do in
    // Box2D.
    r->pendingVelocity += force / std::max(mass, 1e-4f);
    r->hasPendingVelocity = true;
  }
}

void RigidBody::AddTorque(float torque, ForceMode mode) {
  if (!Usable(torque, this)) return;
  BodyRec* r = Rec();
  PhysicsWorld::Get().Wake(r);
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
  if (!Usable(p, this)) return;
  BodyRec* r = Rec();
  PhysicsWorld::Get().Wake(r);
  // Only notes the target; a later call replaces one that has not been used yet.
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
  if (rec_ && rec_->body) {
    rec_->body->SetAwake(true);
    PhysicsWorld::Get().Wake(rec_.get());
  }
}

}  // namespace engine
