#pragma once
// Keeps its object level with another object's x (height and depth stay),
// at the horizontal offset they had when it started.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class FollowPlayer : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;  // the object to follow

  void Start() override;
  void LateUpdate() override;

 private:
  void TakeOffset();
  engine::Vec3 offset;
  bool hasOffset_ = false;  // a target set after the start is measured on its first frame
};
