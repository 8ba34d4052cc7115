#pragma once
// The rectangle trap: once the hero comes near it runs through its waypoints
// in order, again and again (a closed loop when the last waypoint is the
// first), each round lasting the path's length over `speedMove` seconds. A
// round that would start with the hero far ahead stops it for good.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

class TrapMoveRectangle : public engine::Behaviour {
 public:
  static constexpr float NEAR = 9;

  std::vector<engine::Ref<engine::Transform>> posDirect;  // the waypoints, at least two
  float speedMove = 3;                                     // units per second

  // Worked out.
  std::vector<engine::Vec3> vtDirect;
  int lenght = 0;
  float distance = 0;
  bool meet = false;

  void Start() override;
  void Update() override;

  int legCount() const { return legs_; }
  bool stopped() const { return stopped_; }

 private:
  void StartLeg();
  engine::TweenPtr leg_;
  int legs_ = 0;
  bool stopped_ = false;
};
