#pragma once
// The fire jet: the first time the hero comes near it starts its cycle of
// flame and pause, in game time; once the hero is far away the cycle ends at
// its next turn and the flame keeps its last state. The flame carries the
// hurting trigger; its sparks are a particle system.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class TrapFire : public engine::Behaviour {
 public:
  enum class TypeStart { fire = 0, notFire = 1 };

  // The hero starts the cycle within this many units, and ends it beyond FAR.
  static constexpr float NEAR = 5;
  static constexpr float FAR = 10;
  // The cycles, in game seconds.
  static constexpr float BURN_FIRE = 1, PAUSE_FIRE = 4.5f;                          // starts burning
  static constexpr float FIRST_OFF = 1.5f, BURN_NOT_FIRE = 1.5f, PAUSE_NOT_FIRE = 2.5f;  // starts off

  engine::Ref<engine::GameObject> fire;    // the flame with its hurting trigger
  engine::Ref<engine::GameObject> fxFire;  // the flame's sparks (a particle system)
  TypeStart type = TypeStart::fire;
  bool meet = false;
  bool stop = false;

  void Start() override;
  void FixedUpdate() override;

  // Shows or hides the flame and starts or stops its sparks.
  void ShowFlame(bool on);
  bool burning() const;

 private:
  engine::Routine Cycle();
};
