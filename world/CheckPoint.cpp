/*
 * Saves position and score together in GameData, so a later checkpoint replaces both values of an
 * earlier one.
 */
#include "world/CheckPoint.h"

#include "core/GameData.h"
#include "engine/physics/Collider.h"

void CheckPoint::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->CompareTag("TamsoPlayer")) return;
  GameData::isCheckPoint = true;
  GameData::curScore = GameData::scores;
  GameData::vCheckPointPos = transform()->position();
}
