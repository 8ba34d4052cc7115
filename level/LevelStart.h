#pragma once
// The level's start marker: where the hero begins an attempt.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class LevelStart : public engine::Behaviour {
 public:
  // The start of the level in play (the first start marker); empty without one.
  static std::optional<engine::Vec3> Position();
  // Puts the hero (the object tagged "TamsoPlayer") on the level's start;
  // false when there is no hero or no start.
  static bool PlaceHero();
};
