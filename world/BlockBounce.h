#pragma once
// The bounce both bump blocks share: up 0.3 units and back at 2.5 units per
// second, landing exactly where it started.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

struct BlockBounce {
  static constexpr float HEIGHT = 0.3f;
  static constexpr float SPEED = 2.5f;
  engine::Vec3 curPos;
  std::vector<engine::Vec3> lstPos;
  int indexPos = 0;
  bool isMoveBlock = false;

  void Build(engine::Vec3 start) {
    curPos = start;
    lstPos = {start + engine::Vec3{0, HEIGHT, 0}, start};
  }
  // One frame of the bounce; returns true on the frame it ends.
  bool Step(engine::Transform* t, float dt);
};
