/*
 * Answers position questions for the bump blocks from the finish object, the hero and the current
 * map state.
 */
#include "world/BlockRules.h"

#include "core/GameData.h"
#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

namespace BlockRules {

bool RightOfFinish(float x) {
  if (GameData::typeMap == 7) return false;
  GameObject* finish = GameObject::FindWithTag(Tags::FINISH);
  return finish && x > finish->transform()->position().x;
}

bool LeftBehind(const Transform* block, float distance, bool envBlock) {
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  // A block in the other part of the level is never left behind, however far off it is.
  if (!hero || envBlock != GameData::inSecretMap) return false;
  return hero->transform()->position().x - block->position().x > distance;
}

bool FromBelow(const Transform* block, const Transform* hero) {
  // For a block at y 3 the hero's centre must be under 2.5.
  return hero->position().y < block->position().y - 0.5f;
}

}  // namespace BlockRules
