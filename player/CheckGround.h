#pragma once
// The hero's foot trigger, on a child of the hero: a tile-map enemy on the
// enemies' layer that it meets is stomped (a shelled one goes through the
// shell step). It switches itself off at its stomp; the hero arms it again
// on the ground.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Enemy;
class TamsoPlayerController;

class CheckGround : public engine::Behaviour {
 public:
  int lmMap = 0, lmPlayer = 0;  // set on the template; not read

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;

  // The stomp on a shell, while the enemy's isJumpUp is set.
  static void JumpUpSnail(Enemy& e, TamsoPlayerController* hero);

 private:
  engine::Ref<TamsoPlayerController> player;
};
