/*
 * Moves the bullet while `attack` is set and enables its collider through one delayed call per
 * flight. Start hides the bullet and turns its collider off; the first Update of a flight shows it
 * and schedules the enabling. Spend restores that resting state, so setting `attack` again begins
 * a new flight.
 */
#include "world/TrapBulletNoel.h"

#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

void TrapBulletNoel::Start() {
  posStart = transform()->position();
  rotaStart = transform()->eulerAngles();
  if (!box) box = GetComponent<BoxCollider>();
  if (!sprite) sprite = GetComponentInChildren<SpriteRenderer>();
  if (!forward) forward = transform();
  if (BoxCollider* b = box.get()) b->SetEnabled(false);
  if (SpriteRenderer* s = sprite.get()) s->SetEnabled(false);
  body_ = GetComponent<RigidBody>();
}

void TrapBulletNoel::Show(bool on) {
  if (SpriteRenderer* s = sprite.get()) s->SetEnabled(on);
}

void TrapBulletNoel::Update() {
  if (!attack) return;
  Show(true);
  // One enabling per flight: started with the first frame of flight and
  // cancelled when the bullet is spent, so a spent bullet stays harmless.
  if (!armed_) {
    armed_ = true;
    Ref<BoxCollider> b = box;
    arming_ = Invoke(
        [b] {
          if (BoxCollider* c = b.get()) c->SetEnabled(true);
        },
        ARM_DELAY);
  }
  Transform* f = forward ? forward.get() : transform();
  transform()->Translate(f->up() * (speed * Time::deltaTime));
  timer += Time::deltaTime;
  if (timer > FLIGHT || transform()->position().y > CEILING) Spend();
}

void TrapBulletNoel::Spend() {
  // A bullet spent 0.3 s into its flight would otherwise get its collider back 0.2 s later, while
  // hidden.
  StopRoutine(arming_);
  arming_ = {};
  armed_ = false;
  Show(false);
  if (BoxCollider* b = box.get()) b->SetEnabled(false);
  attack = false;
  timer = 0;
}

void TrapBulletNoel::OnTriggerEnter(Collider* other) {
  if (!attack || !other) return;
  const std::string& tag = other->gameObject()->tag;
  if (tag != Tags::CAMERA_BORDER && tag != Tags::TRAP) return;
  // Spending comes before deactivation, so a bullet activated again is at rest, with `attack` and
  // its timer cleared.
  Spend();
  gameObject()->SetActive(false);
}
