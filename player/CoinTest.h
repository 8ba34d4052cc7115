#pragma once
// On every coin: while the hero holds a magnet, a coin within 4 units of him
// in x flies toward him.
#include "engine/core/Behaviour.h"

class CoinTest : public engine::Behaviour {
 public:
  static constexpr float PULL_RANGE = 4;
  static constexpr float PULL_RATE = 4;
  void FixedUpdate() override;
};
