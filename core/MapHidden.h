#pragma once
// The hero's secret-area component (stand-in until the secret areas land):
// only the flag the camera reads.
#include "engine/core/Behaviour.h"

class MapHidden : public engine::Behaviour {
 public:
  bool check = false;  // an exit sequence runs; the camera holds meanwhile
};
