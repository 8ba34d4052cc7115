#pragma once
// Whether a level object behind the hero may be culled: objects of the
// secret area go only while the hero is in it, the others only while he is not.
#include "core/GameData.h"
#include "core/Layers.h"
#include "core/MapLevel.h"
#include "engine/core/GameObject.h"

namespace ZoneRule {

// Decided once at start: right of the flag pole is the secret area. On the
// boss map, or in a level without a flag pole, nothing belongs to it.
inline bool IsSecretAreaObject(float x) {
  if (GameData::typeMap == MapLevel::BOSS_MAP) return false;
  engine::GameObject* finish = engine::GameObject::FindWithTag(Tags::FINISH);
  return finish && x > finish->transform()->position().x;
}

inline bool MayCull(bool secretAreaObject) { return secretAreaObject == GameData::inSecretMap; }

}  // namespace ZoneRule
