#pragma once
// The endless elevator: a column of platforms moving up or down together.
// A platform that reaches the "mutil" box jumps to the far end of the column
// (PlatformMultiple), so the column loops. A down elevator carries the hero.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider;
}

class PlatformMutil : public engine::Behaviour {
 public:
  enum TypeMove { up = 0, down = 1 };
  static constexpr float WAKE_RANGE = 15;
  static constexpr float DOWN_RIDE_GRAVITY = 1.5f;  // the hero on a down elevator
  static constexpr float HERO_GRAVITY = 3;          // given back when he leaves

  // The platforms, first to last from the top (at least two).
  std::vector<engine::Ref<engine::Transform>> posPlatform;
  TypeMove type = up;
  float speedMove = 1;
  engine::Vec2 tempPos;  // where a platform re-enters, worked out at start
  engine::Ref<engine::BoxCollider> box;

  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Ref<engine::Transform> player_;
};
