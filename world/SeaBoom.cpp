/*
 * Lets a bullet set off the bomb once: the hit stops further contact, starts the animation, hides
 * the bullet and schedules the removal.
 */
#include "world/SeaBoom.h"

#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Animator.h"

using namespace engine;

void SeaBoom::Start() {
  anim = GetComponent<Animator>();
  circle = GetComponent<CircleCollider>();
}

void SeaBoom::OnTriggerEnter(Collider* other) {
  if (!other || other->gameObject()->tag != Tags::BULLET) return;
  if (CircleCollider* c = circle.get()) {
    if (!c->enabled()) return;  // already set off
    // The disabled circle is also the record of the hit, so a second bullet cannot schedule
    // another removal.
    c->SetEnabled(false);
  }
  if (Animator* a = anim.get()) a->SetBool("isExplosive", true);
  other->gameObject()->SetActive(false);
  Invoke([this] { DestroyBomb(); }, DESTROY_DELAY);
}

void SeaBoom::DestroyBomb() { Destroy(gameObject()); }
