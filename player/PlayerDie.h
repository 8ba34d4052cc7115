#pragma once
// The hero's death (stand-in until the hero lands).
#include "engine/core/Behaviour.h"

class PlayerDie : public engine::Behaviour {
 public:
  static inline PlayerDie* Instance = nullptr;
  bool die = false;

  void Awake() override;
  void OnDestroy() override;
  void Die();
};
