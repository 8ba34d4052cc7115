#pragma once
// A chain of three fireballs turning about its object; a negative speed turns
// it the other way.
#include "engine/core/Behaviour.h"

class ThreeChain : public engine::Behaviour {
 public:
  float speed = 90;  // degrees per second
};
