/*
 * Changes the body from kinematic to dynamic on the hero's first landing and damps it later
 * through a delayed routine. swung_ makes this happen once.
 */
#include "world/Collapsed.h"

#include "core/Helper.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "world/PlatformRide.h"

using namespace engine;

void Collapsed::Start() {
  rigidBody = GetComponent<RigidBody>();
  hingeJoint = GetComponent<HingeJoint>();
  boxCollider = GetComponent<BoxCollider>();
  if (RigidBody* b = rigidBody.get()) b->bodyType = BodyType::Kinematic;
}

void Collapsed::OnCollisionEnter(const Collision& c) {
  if (swung_ || !PlatformRide::IsHero(c.gameObject)) return;
  // Touching from the side or below, with his centre no higher than the platform's, doesn't set it
  // off.
  if (c.gameObject->transform()->position().y <= transform()->position().y) return;
  swung_ = true;
  if (HingeJoint* h = hingeJoint.get()) h->SetEnabled(true);
  if (RigidBody* b = rigidBody.get()) b->bodyType = BodyType::Dynamic;
  // The routine holds its own reference and checks it again after the delay, when the body may be
  // gone.
  Ref<RigidBody> body = rigidBody;
  StartRoutine(Helper::StartAction([body] {
    if (RigidBody* b = body.get()) b->angularDrag = SETTLED_ANGULAR_DRAG;
  }, SETTLE_DELAY));
}
