/*
 * Counts hits down to one death, runs that death's steps through the virtual OnDie, and unhooks
 * the enemy's event listeners when it is destroyed.
 */
#include "enemies/EnemyBase.h"

#include "core/EventDispatcher.h"
#include "enemies/KillBookkeeping.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"

using namespace engine;

void EnemyBase::Hurt() {
  --total;
  if (total <= 0 && !dieEnemy) Die();
}

void EnemyBase::Die() {
  if (dieEnemy) return;
  // Set before OnDie, so a Hurt or Die call made from within the death steps cannot start them
  // again.
  dieEnemy = true;
  OnDie();
}

void EnemyBase::OnDie() {
  if (RigidBody* b = rb.get()) {
    b->bodyType = BodyType::Dynamic;
    b->gravityScale = 2;
  }
  KillBookkeeping::CreditQuest(*gameObject());
}

HurtOutcome EnemyBase::HurtPlayer(TamsoPlayerController* hero) { return HurtHero(hero); }

void EnemyBase::Listen(EventID id, EventCallback callback) {
  EventDispatcher::Instance()->RegisterListener(id, callback, this);
  listeners_.emplace_back(id, std::move(callback));
}

void EnemyBase::OnDestroy() {
  if (EventDispatcher::HasInstance())
    for (const auto& [id, cb] : listeners_) EventDispatcher::Instance()->RemoveListener(id, cb);
  // Emptied so a second call removes nothing twice.
  listeners_.clear();
}
