/*
 * Turns a wheel in fixed steps and lets its seats carry the hero. RotateMotor turns and levels the
 * seats, while PlatformMotor, on a seat, attaches the hero on contact and detaches him once
 * HeroTouch reports that he left.
 */
#include "world/RotateMotor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "world/PlatformMotor.h"
#include "world/PlatformRide.h"

using namespace engine;

void RotateMotor::FixedUpdate() {
  Camera* cam = Camera::main();
  checkRotTrot = cam && PlatformRide::DistanceX(cam->transform(), transform()) < WAKE_RANGE;
  if (!checkRotTrot) return;
  Transform* t = transform();
  t->Rotate({0, 0, STEP_DEGREES});
  // Levelled after the turn, so a seat attached to the wheel does not keep that step's half degree
  // of tilt.
  for (const Ref<Transform>* seat : {&motor1, &motor2, &motor3, &motor4})
    if (Transform* s = seat->get()) s->SetEulerAngles({0, 0, 0});
}

void PlatformMotor::OnCollisionEnter(const Collision& c) {
  if (!PlatformRide::IsHero(c.gameObject)) return;
  touch_.Enter();
  PlatformRide::Carry(c.gameObject->transform(), transform());
}

void PlatformMotor::OnCollisionStay(const Collision& c) {
  // Attaches him again if something else detached him while he is still touching; otherwise Carry
  // changes nothing.
  if (PlatformRide::IsHero(c.gameObject)) PlatformRide::Carry(c.gameObject->transform(), transform());
}

void PlatformMotor::OnCollisionExit(const Collision& c) {
  if (PlatformRide::IsHero(c.gameObject) && touch_.Exit(c.gameObject, transform()))
    PlatformRide::Release(c.gameObject->transform(), transform());
}

void PlatformMotor::Update() {
  if (GameObject* left = touch_.Lapsed(transform())) PlatformRide::Release(left->transform(), transform());
}
