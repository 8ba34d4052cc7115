#pragma once
// The hero's secret-area component (stand-in until the secret areas land):
// the flags the camera and the hero read, and the pipe entry the down button
// tries.
#include "engine/core/Behaviour.h"

class MapHidden : public engine::Behaviour {
 public:
  bool check = false;  // an exit sequence runs; the camera holds meanwhile
  bool checkSitSDowmTrunk = false;  // the hero sinks into a pipe
  // The down button is held: enters a pipe the hero stands on (none yet).
  void SitDown() {}
};
