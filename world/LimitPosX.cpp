/*
 * Publishes this object's x at Awake as the level's shared right or left bound.
 */
#include "world/LimitPosX.h"

#include "core/GameData.h"
#include "engine/core/Transform.h"

void LimitPosX::Awake() {
  float x = transform()->position().x;
  if (isMax) {
    GameData::maxX = x;
    GameData::trMaxX = engine::Ref<engine::Transform>(transform());
  } else {
    GameData::minX = x;
  }
}
