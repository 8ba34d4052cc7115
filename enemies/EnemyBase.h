#pragma once
// The small base of the mid-size enemies. A subclass keeps its own motion
// and adds its death steps in OnDie; the base keeps the hit count and makes
// sure each death runs once, however many hits, stomps or touches reach it.
//
//   class Penguin : public EnemyBase {
//     void OnDie() override { EnemyBase::OnDie(); KillBookkeeping::AddScore(); ... }
//   };
#include <utility>
#include <vector>

#include "core/EventCallback.h"
#include "core/EventID.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "player/HurtRule.h"

namespace engine {
class RigidBody;
}
class TamsoPlayerController;

class EnemyBase : public engine::Behaviour {
 public:
  int total = 1;  // hits left
  engine::Ref<engine::RigidBody> rb;
  bool dieEnemy = false;

  // One hit off `total`; at 0 or below the enemy dies (once).
  virtual void Hurt();
  // Runs OnDie the first time; later calls do nothing.
  void Die();
  // What this enemy's touch does to the hero; the plain rule unless a kind
  // has its own variant.
  virtual HurtOutcome HurtPlayer(TamsoPlayerController* hero);

  // Removes what Listen registered; a subclass's OnDestroy calls it first.
  void OnDestroy() override;

 protected:
  // Listens on the scene's event bus until this enemy is destroyed.
  void Listen(EventID id, EventCallback callback);
  // The death's steps. The base's: a body falls (dynamic, gravity scale 2)
  // and the quest credit; no sound and no score.
  virtual void OnDie();

 private:
  std::vector<std::pair<EventID, EventCallback>> listeners_;
};
