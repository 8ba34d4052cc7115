#pragma once
// The hero's death: he stops, loses his powers and his tag, hops up and
// falls through the ground, and the level goes to game over.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider;
class CircleCollider;
}  // namespace engine

class PlayerDie : public engine::Behaviour {
 public:
  // The level scene's copy; set at start (and at wake-up), cleared when it goes.
  static inline PlayerDie* Instance = nullptr;

  engine::Ref<engine::BoxCollider> boxHeadPlayer, boxBody;
  engine::Ref<engine::CircleCollider> boxFoot;
  bool die = false;
  float jumpDieHeight = 1.5f;
  float wCheckJumpDie = 0.5f;
  float timeDieJump = 0.55f;
  engine::Vec3 destDie;
  bool isDieJumping = false, checkJumpPlayer = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Kills the hero; safe to call again (later calls do nothing). `what` names
  // what killed him for the event log ("trap", "saw", ...; empty: not said).
  void Die(std::string_view what = {});

  // Coins collected in the attempt and not yet logged as earned; marks them
  // logged. Death, restart and the way to the map log through it, so each
  // coin is logged once.
  static int TakeUnloggedCoins();
  // The level start forgets what earlier attempts logged.
  static void ResetLoggedCoins() { coinsLogged = 0; }
  static inline int coinsLogged = 0;

 private:
  engine::Routine DieJump();
};
