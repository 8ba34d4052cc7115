#pragma once
// The level scene's loader: places the level template of GameData::level
// under posMap when it wakes.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class LoadLevelObject : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> posMap;  // the parent of the level template
  // Set once the template was placed; false when it was missing (reported
  // once, naming the path); the level controller then returns to the map.
  bool loaded = false;

  void Awake() override;
  // "LevelObject/Level<N>", or "NoelLevel/Level<N>" in the Christmas mode.
  static std::string LevelPath();
};
