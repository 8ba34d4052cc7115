#pragma once
// A block the hero can break, or one that releases its bonus after totalHit bumps.
#include <string>

#include "engine/core/Behaviour.h"

class DestroyableBlock : public engine::Behaviour {
 public:
  bool isCanDestroy = true;
  std::string bonusType;  // "coin", "mush", "diamond", "star"; empty when none
  int totalHit = 0;
};
