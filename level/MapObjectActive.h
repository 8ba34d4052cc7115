#pragma once
// Added to every object level building makes from a marker.
#include "engine/core/Behaviour.h"

class MapObjectActive : public engine::Behaviour {
 public:
  bool isActive = false;  // active when made; cleared at start, set again when woken
  bool isEnemy = false;   // made from an enemy marker

  void Start() override { isActive = false; }
};
