#pragma once
// On a released item: rises its parent 0.5 units out of the block, then bobs
// between two points 0.2 apart.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ItemMoveUp : public engine::Behaviour {
 public:
  static constexpr float RISE_SPEED = 1.5f;
  static constexpr float BOB_SPEED = 0.5f;
  engine::Vec3 vDes;
  std::vector<engine::Vec3> lstPosLeft;
  int indexL = 0;
  bool isMoveUp = false;

  void OnEnable() override;
  void Update() override;

 private:
  engine::Transform* Mover() const;
};
