#pragma once
// A level marker's two texts. For an enemy marker: the enemy template's name
// and an optional boss number. For a destroyable block: its sprite index and
// the bonus it holds.
#include <string>

#include "engine/core/Behaviour.h"

class MapObject : public engine::Behaviour {
 public:
  std::string mapObjType;
  std::string mapObjHealth;
};
