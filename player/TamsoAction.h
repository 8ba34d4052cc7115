#pragma once
// The hero's trigger hub. For now it handles the level's traps (the kill zone
// under the pits); the pickups, the flag pole and the other rows come with
// the level objects.
#include "engine/core/Behaviour.h"

class TamsoAction : public engine::Behaviour {
 public:
  static inline TamsoAction* instance = nullptr;
  bool check = false;  // the hero has reached the boss arena

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider* other) override;
};
