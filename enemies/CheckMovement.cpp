/*
 * Sets a sensor's mask and reach once from its parent Enemy; without one, lsma and 0.2.
 */
#include "enemies/CheckMovement.h"

#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"

void CheckMovement::Start() {
  Enemy* e = GetComponentInParent<Enemy>();
  const bool swimmer = e && e->enemyType == Enemy::ENEMY_TYPE::SWIM;
  mask = swimmer ? lmTurnBack : lsma;
  distance = e && e->enemyType == Enemy::ENEMY_TYPE::JUMP ? 2.5f : 0.2f;
}
