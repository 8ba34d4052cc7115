#include "enemies/EnemyBase.h"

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
