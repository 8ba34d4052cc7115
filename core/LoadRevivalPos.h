#pragma once
// The parent of a level's revive-point markers: builds the sorted revive list.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class LoadRevivalPos : public engine::Behaviour {
 public:
  static inline LoadRevivalPos* Instance = nullptr;
  engine::Ref<engine::Transform> finish;
  engine::Vec2 startPosition;
  engine::Vec3 checkPoint;
  float middleTrunk = 0;

  void Start() override;
  void OnDestroy() override;
  // Appends the level's points to GameData::lstRevival and sorts it.
  void LoadPosRevive();
};
