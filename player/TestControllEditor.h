#pragma once
// The hero's steering from keys and touch buttons (stand-in until the hero lands).
#include "engine/core/Behaviour.h"

class TestControllEditor : public engine::Behaviour {
 public:
  static inline TestControllEditor* Instance = nullptr;
  void Awake() override;
  void OnDestroy() override;
  // Lets go of every held direction.
  void MoveCancel();
};
