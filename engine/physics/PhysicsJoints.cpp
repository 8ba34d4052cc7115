// The hinges of the physics world: Box2D revolute joints made and taken apart
// at a sync, following the hinge components and the bodies they join.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

using namespace physics_detail;

JointRec::~JointRec() { PhysicsWorld::Get().RemoveJoint(this); }

void PhysicsWorld::AddJoint(JointRec* j) {
  ++epoch_;
  // Each record keeps its own index, so RemoveJoint can take it out without a search.
  j->at = joints_.size();
  joints_.push_back(j);
}

void PhysicsWorld::RemoveJoint(JointRec* j) {
  ++epoch_;
  if (j->joint) DestroyJoint(j);
  if (j->at < joints_.size() && joints_[j->at] == j) {
    // The last record fills the gap and takes over its index: removing index 1 of 4 moves record 3
    // to index 1.
    JointRec* last = joints_.back();
    joints_[j->at] = last;
    last->at = j->at;
    joints_.pop_back();
  }
}

void PhysicsWorld::DestroyJoint(JointRec* j) {
  if (j->joint) {
    // The bodies are read first, as the joint can no longer be asked once it is destroyed.
    b2Body* a = j->joint->GetBodyA();
    b2Body* b = j->joint->GetBodyB();
    j->joint->GetUserData().pointer = 0;
    world_->DestroyJoint(j->joint);
    a->SetAwake(true);
    b->SetAwake(true);
  }
  j->joint = nullptr;
  j->own = j->other = nullptr;
}

// Box2D calls this when a joint dies along with one of its bodies. The record must drop the
// pointer, or the next sync would use a freed joint.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  if (auto* j = reinterpret_cast<JointRec*>(joint->GetUserData().pointer)) {
    j->joint = nullptr;
    j->own = j->other = nullptr;
  }
}

b2Body* PhysicsWorld::Ground() {
  if (!ground_) {
    b2BodyDef d;
    d.type = b2_staticBody;
    ground_ = world_->CreateBody(&d);
    worldUsed_ = true;
  }
  return ground_;
}

void PhysicsWorld::SyncJoints() {
  for (size_t i = 0; i < joints_.size(); ++i) SyncJoint(joints_[i]);
}

void PhysicsWorld::SyncJoint(JointRec* j) {
  HingeJoint* h = j->hinge;
  GameObject* obj = h->gameObject();
  bool want = h->isActiveAndEnabled() && !obj->IsDestroyed() && !j->broken;
  RigidBody* rb = want ? obj->GetComponent<RigidBody>() : nullptr;
  BodyRec* own = rb ? rb->Rec() : nullptr;
  if (want && !own) {
    if (!j->noBodyReported)
      Log::Error("hinge on '" + obj->name + "' has no body of its own to turn; it does nothing");
    j->noBodyReported = true;
  }
  if (!own || !own->body) want = false;
  RigidBody* otherRb = want ? h->connectedBody.get() : nullptr;
  BodyRec* other = otherRb ? otherRb->Rec() : nullptr;
  if (other == own) other = nullptr;  // a body hinged to itself: pin it to the world
  if (other && !other->body) want = false;  // waits for the other body to exist

  if (j->joint) {
    // The connected body went: the hinge is broken, not re-pinned to the world.
    if (want && j->other && !other) {
      // Marking it broken keeps the next sync from seeing no connected body and pinning the hinge
      // to the world.
      DestroyJoint(j);
      j->broken = true;
      return;
    }
    // The bodies, anchor and collision flag are fixed when a Box2D joint is made, so a change
    // there needs a new joint; limits are updated in place.
    bool same = want && j->own == own && j->other == other && j->collide == h->enableCollision &&
                j->anchor == h->anchor;
    if (!same) {
      DestroyJoint(j);
    } else {
      // The limits may be given in either order: 30 and -10 become the range -10 to 30.
      float lo = std::fmin(h->lowerAngle, h->upperAngle) * DEG2RAD;
      float hi = std::fmax(h->lowerAngle, h->upperAngle) * DEG2RAD;
      if (j->joint->IsLimitEnabled() != h->useLimits) j->joint->EnableLimit(h->useLimits);
      if (j->joint->GetLowerLimit() != lo || j->joint->GetUpperLimit() != hi) j->joint->SetLimits(lo, hi);
      return;
    }
  }
  if (!want) return;

  Vec3 w = obj->transform()->TransformPoint(Vec3{h->anchor.x, h->anchor.y, 0});
  if (!std::isfinite(w.x) || !std::isfinite(w.y)) {
    Log::ErrorOnce("hinge on '" + obj->name + "' has an anchor that is not a number");
    return;
  }
  b2RevoluteJointDef d;
  // This object's body goes in as body B, so the joint's angle is its turn relative to the other
  // one, counted from the poses of this moment.
  d.Initialize(other ? other->body : Ground(), own->body, b2Vec2(w.x, w.y));
  d.collideConnected = h->enableCollision;
  d.enableLimit = h->useLimits;
  d.lowerAngle = std::fmin(h->lowerAngle, h->upperAngle) * DEG2RAD;
  d.upperAngle = std::fmax(h->lowerAngle, h->upperAngle) * DEG2RAD;
  d.userData.pointer = reinterpret_cast<uintptr_t>(j);
  j->joint = static_cast<b2RevoluteJoint*>(world_->CreateJoint(&d));
  j->own = own;
  j->other = other;
  j->anchor = h->anchor;
  j->collide = h->enableCollision;
  // Box2D does not wake bodies when a joint is created.
  own->body->SetAwake(true);
  Wake(own);
}

}  // namespace engine
