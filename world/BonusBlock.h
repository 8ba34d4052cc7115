#pragma once
// A bump block that holds a bonus. Level building marks it visible or hidden;
// a hidden block's box collider is a trigger until the hero reveals it.
#include "engine/core/Behaviour.h"

class BonusBlock : public engine::Behaviour {
 public:
  bool isHiddenBlock = false;
};
