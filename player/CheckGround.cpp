/*
 * Handles the hero's stomp: when the sensor touches an enemy, the hero bounces and the enemy is
 * either killed or, if it has boots and armor, moved on through its shell states by JumpUpSnail.
 */
#include "player/CheckGround.h"

#include "core/GameData.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "player/TamsoPlayerController.h"

using namespace engine;
using T = Enemy::TURBOR_BOOTS;

void CheckGround::Start() { player = GetComponentInParent<TamsoPlayerController>(); }

void CheckGround::OnTriggerEnter(Collider* other) {
  if (!other || other->gameObject()->layer != Enemy::LAYER_GROUND) return;
  TamsoPlayerController* hero = player.get();
  if (!hero) {
    hero = GetComponentInParent<TamsoPlayerController>();
    player = hero;
  }
  Enemy* e = other->gameObject()->GetComponent<Enemy>();
  if (!e || !hero) return;
  if (e->haveBoots == Enemy::HAVE_BOOTS::YES && e->armorType == Enemy::ARMOR_TYPE::HAVE) {
    hero->JumpEnemy();
    e->isJumpUp = true;
    JumpUpSnail(*e, hero);
  } else if (e->haveBoots == Enemy::HAVE_BOOTS::NO) {
    hero->JumpEnemy();
    hero->StompKill(*e);
  }
  // One enemy contact uses up the sensor, even when neither branch applied; it must be activated
  // again before the next stomp.
  gameObject()->SetActive(false);
}

namespace {
// A stomped shell stops where it is.
void Stop(Enemy& e) {
  // Keeps the vertical speed, so a shell in the air goes on falling.
  if (RigidBody* b = e.rig.get()) b->SetVelocity({0, b->velocity().y});
}
}  // namespace

void CheckGround::JumpUpSnail(Enemy& e, TamsoPlayerController* hero) {
  if (!e.isJumpUp) return;
  e.isJumpUp = false;
  --e.totalHit;
  // From totalHit 2, the first stomp leaves 1 and sets BOOTS, and the second leaves 0 and sets
  // ACTIVE.
  if (e.totalHit >= 1) {
    if (e.turboBoots != T::ACTIVE) {
      if (Animator* a = e.anim.get()) {
        a->SetEnabled(true);
        a->Play("die");
      }
      e.turboBoots = T::BOOTS;
      Stop(e);
    }
  } else if (e.totalHit == 0) {
    if (e.turboBoots == T::ACTIVE) {
      e.turboBoots = T::DEACTIVE;
      // Restores the count, so the next stomp starts again with BOOTS.
      e.totalHit = 2;
      Stop(e);
    } else if (e.turboBoots == T::BOOTS) {
      if (hero) e.CheckTurnBack(hero->transform());
      e.turboBoots = T::ACTIVE;
    }
  }
}
