/*
 * Settles a meeting of two enemies by their shell states when another enemy's collider enters the
 * parent's head trigger.
 */
#include "enemies/Head.h"

#include "core/Layers.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

using namespace engine;
using T = Enemy::TURBOR_BOOTS;

void Head::OnTriggerEnter(Collider* other) {
  if (!other || !other->gameObject()->CompareTag(Tags::ENEMY)) return;
  Enemy* them = other->gameObject()->GetComponent<Enemy>();
  Enemy* parent = transform()->parent() ? transform()->parent()->gameObject()->GetComponent<Enemy>() : nullptr;
  if (!them || !parent || them == parent) return;
  if (parent->turboBoots == T::ACTIVE) them->Die2();
  // A resting shell acts like a wall, so only the parent turns. A sliding parent that knocks off a
  // NORMAL walker matches neither branch and keeps its direction.
  if (them->turboBoots == T::BOOTS || them->turboBoots == T::DEACTIVE) {
    parent->CheckTurnBack(them->transform());
  } else if (parent->turboBoots == T::NORMAL && them->turboBoots == T::NORMAL) {
    parent->CheckTurnBack(them->transform());
    them->CheckTurnBack(parent->transform());
  }
}
