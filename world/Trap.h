#pragma once
// The plain trap: touching it hurts the hero (invincible or shielded: nothing;
// small: death; big: small and invincible).
#include <string>

#include "engine/core/Behaviour.h"
#include "player/HurtRule.h"

class TamsoPlayerController;

class Trap : public engine::Behaviour {
 public:
  std::string what = "trap";  // for the event log's death line

  void OnTriggerEnter(engine::Collider* other) override;

  // The trap's hurt test, shared by the rotating chain: invincibility first,
  // then the shield; fire power is not asked. `log` writes the trap's debug lines.
  static HurtOutcome Hurt(const std::string& what, bool log);
  // The level's hero: the controller's gPlayer, else the scene's hero.
  static TamsoPlayerController* Hero();
  // Distance along x from the object to the hero, or a huge number without one.
  static float HeroDistanceX(const engine::Transform* from);
  // Distance along x from the object to the main camera (huge without one).
  static float CameraDistanceX(const engine::Transform* from);
};
