#pragma once
// The parent of a level's revive-point markers: builds the sorted revive list.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class LoadRevivalPos : public engine::Behaviour {
 public:
  static inline LoadRevivalPos* Instance = nullptr;
  // Whether the hero has left the secret area at least once in this level;
  // the secret-area code sets it. Unset reads as false.
  static inline std::function<bool()> exitMapHidden;

  engine::Ref<engine::Transform> finish;
  engine::Vec2 startPosition;
  engine::Vec3 checkPoint;
  float middleTrunk = 0;

  void Start() override;
  void OnDestroy() override;
  // Appends the level's points to GameData::lstRevival and sorts it.
  void LoadPosRevive();

  // The x where the secret area joins the main level.
  static float JoiningX();
  // Whether a point at this x lies inside the secret area: the level has a
  // secret entrance and the x is beyond the finish.
  static bool InSecretArea(float x);
};
