#pragma once
// The hero's sky-area component (stand-in until the secret areas land): the
// balloon flight's end hands over to it.
#include "engine/core/Behaviour.h"

class CloundMap : public engine::Behaviour {
 public:
  int moveCount = 0;  // how often the flight handed over (until the sky area lands)
  void MoveToSecretMap() { ++moveCount; }
};
