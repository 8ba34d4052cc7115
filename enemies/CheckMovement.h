#pragma once
// Marks an Enemy's sensor point. When it starts it picks its own mask and
// reach by the parent's kind; nothing reads them yet.
#include "engine/core/Behaviour.h"

class CheckMovement : public engine::Behaviour {
 public:
  int lmTurnBack = 0;  // for a swimmer
  int lsma = 0;        // for the others
  int mask = 0;
  float distance = 0;

  void Start() override;
};
