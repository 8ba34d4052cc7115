/*
 * Serves a hinge's queries from the Box2D joint held in its record and passes changes on to the
 * physics world, which makes and destroys that joint. The record is created on first use, so each
 * query also handles its absence.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::JointRec;

HingeJoint::HingeJoint() = default;
HingeJoint::~HingeJoint() { rec_.reset(); }

JointRec* HingeJoint::Rec() {
  if (!rec_) {
    rec_ = std::make_unique<JointRec>();
    rec_->hinge = this;
    PhysicsWorld::Get().AddJoint(rec_.get());
  }
  return rec_.get();
}

void HingeJoint::Awake() { Rec(); }
void HingeJoint::OnEnable() { PhysicsWorld::Get().OnJointChanged(Rec()); }
void HingeJoint::OnDisable() {
  // Nothing to report without a record, so disabling does not create one.
  if (rec_) PhysicsWorld::Get().OnJointChanged(rec_.get());
}

bool HingeJoint::IsConnected() const { return rec_ && rec_->joint; }

float HingeJoint::jointAngle() const {
  if (!rec_ || !rec_->joint) return 0;
  return rec_->joint->GetJointAngle() * RAD2DEG;
}

Vec2 HingeJoint::worldAnchor() const {
  if (!rec_ || !rec_->joint) {
    Vec3 w = transform()->TransformPoint(Vec3{anchor.x, anchor.y, 0});
    return {w.x, w.y};
  }
  b2Vec2 a = rec_->joint->GetAnchorB();
  return {a.x, a.y};
}

}  // namespace engine
