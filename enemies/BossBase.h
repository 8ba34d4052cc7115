#pragma once
// Stand-in for the base of the scripted bosses: hit points and a death that
// runs once with the boss's quest credit. The life cycle comes with the bosses.
#include "engine/core/Behaviour.h"

class BossBase : public engine::Behaviour {
 public:
  int health = 3;
  bool isDie = false;

  virtual void Hurt();
  // Runs OnDie the first time; later calls do nothing.
  void Die();

 protected:
  virtual void OnDie();
};
