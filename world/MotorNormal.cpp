/*
 * Tips the platform toward a hero standing on it. The trigger callbacks keep isStay and hero_ and
 * swap his box material; Update blends the tilt while both are set.
 */
#include "world/MotorNormal.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "player/TamsoPlayerController.h"
#include "world/PlatformRide.h"

using namespace engine;

namespace {
void SetBoxMaterial(GameObject* hero, bool standing) {
  auto* c = hero->GetComponent<TamsoPlayerController>();
  if (!c) return;
  if (BoxCollider* box = c->_boxCollision.get()) box->material = standing ? c->pmStayMotor : c->pmCurmaterial;
}
}  // namespace

void MotorNormal::Update() {
  Transform* hero = hero_.get();
  if (!isStay || !hero) return;
  Transform* t = transform();
  // Positive z turns counterclockwise and lowers the left side: a hero at x 4 on a platform at 5
  // gives +30.
  float target = hero->position().x < t->position().x ? TILT : -TILT;
  Vec3 e = t->localEulerAngles();
  t->SetLocalEulerAngles({e.x, e.y, PlatformRide::BlendAngle(e.z, target, BLEND * Time::deltaTime)});
}

void MotorNormal::OnTriggerStay(Collider* other) {
  GameObject* g = other->gameObject();
  if (!PlatformRide::IsHero(g) || g->transform()->position().y < transform()->position().y) return;
  // Swapped only on the first stay step, before isStay is set.
  if (!isStay) SetBoxMaterial(g, true);
  isStay = true;
  hero_ = g->transform();
}

void MotorNormal::OnTriggerExit(Collider* other) {
  GameObject* g = other->gameObject();
  if (!PlatformRide::IsHero(g)) return;
  // A hero who only passed below never set isStay, so his material is left alone.
  if (isStay) SetBoxMaterial(g, false);
  isStay = false;
}
