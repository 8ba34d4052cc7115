#pragma once
// The companion of a shelled Enemy: its sliding shell hurts the hero it runs
// into, shield or not.
#include "engine/core/Behaviour.h"

class Snail : public engine::Behaviour {
 public:
  static constexpr float PROBE_DROP = 0.2f, PROBE_AHEAD = 0.4f;
  int lmPlayer = 0;

  void FixedUpdate() override;
};
