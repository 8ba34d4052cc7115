/*
 * Counts hits down to a single death; isDie is set before OnDie, so nested calls return.
 */
#include "enemies/BossBase.h"

#include "enemies/KillBookkeeping.h"
#include "engine/core/GameObject.h"

void BossBase::Hurt() {
  if (isDie) return;
  if (--health <= 0) Die();
}

void BossBase::Die() {
  if (isDie) return;
  isDie = true;
  OnDie();
}

void BossBase::OnDie() { KillBookkeeping::CreditQuest(*gameObject(), TypeQuest::kill_boss); }
