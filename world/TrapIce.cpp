/*
 * Uses `fall` as a one-way latch: the first physics step with the hero under 1 unit away along x
 * shows the icicle and schedules the switch to a dynamic body. The height check counts only after
 * that.
 */
#include "world/TrapIce.h"

#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "world/Trap.h"

using namespace engine;

void TrapIce::FixedUpdate() {
  // Fallen out of the level without meeting a trap: it is done.
  if (fall && transform()->position().y < OUT_OF_LEVEL) gameObject()->SetActive(false);
  if (fall || Trap::HeroDistanceX(transform()) >= NEAR_HERO) return;
  fall = true;
  if (SpriteRenderer* s = sprite.get()) s->SetEnabled(true);
  // The collider is on from here, a second before the drop.
  if (BoxCollider* b = box.get()) b->SetEnabled(true);
  Invoke(
      [this] {
        if (RigidBody* b = body.get()) b->bodyType = BodyType::Dynamic;
      },
      FALL_DELAY);
}

void TrapIce::OnTriggerEnter(Collider* other) {
  if (other && other->gameObject()->tag == Tags::TRAP) gameObject()->SetActive(false);
}
