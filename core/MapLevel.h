#pragma once
// The root component of every level template: the level's theme and the kind
// of its secret area.
#include "engine/core/Behaviour.h"

class MapLevel : public engine::Behaviour {
 public:
  enum TypeMap {
    MAP_WINTER = 5,
    MAP_SPRING = 6,
    BOSS_MAP = 7,
    MAP_DUNGOEN = 9,
    MAP_DESERT = 10,
    MAP_GHOST_CASTLE = 11,
    MAP_WEDDING_CASTLE = 12,
    MAP_WINTER_NOEL = 13
  };
  enum TypeMapHidden { NONE_MAP = -2, UNDER_WATER_MAP = 2, UNDER_HIDDEN_MAP = 3, SKY_MAP = 4, HIDDEN_MAP = 8 };

  TypeMap typeMap = MAP_SPRING;
  TypeMapHidden mapHidden = NONE_MAP;
};
