#pragma once
// A marker with the zigzag lift's direction flag; it does nothing itself.
#include "engine/core/Behaviour.h"

class ZigzagUtils : public engine::Behaviour {
 public:
  bool isLeft = false;
};
