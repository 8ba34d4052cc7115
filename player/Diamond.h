#pragma once
// Added to a released diamond: it can be taken 0.5 s after it appears.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class Diamond : public engine::Behaviour {
 public:
  static constexpr float DELAY = 0.5f;
  void Start() override;

 private:
  engine::Routine Arm();
};
