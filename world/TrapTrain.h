#pragma once
// One car of the three-car train. Its parent lines the cars up and starts
// them; each car then runs once along its waypoints and stops at its own end
// point, car 3 in front and the others behind it. The hero rides a car while
// he touches it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

class TrapTrain : public engine::Behaviour {
 public:
  // The gap between cars beyond their half widths.
  static constexpr float GAP = 0.6f;

  std::vector<engine::Ref<engine::Transform>> posDirect;  // the waypoints, at least two
  float speedMove = 3;                                     // units per second
  int index = 1;                                           // 1, 2 or 3: the car's place, 3 in front

  // Worked out.
  std::vector<engine::Vec3> vtDirect;
  int lenght = 0;
  float distance = 0;
  engine::Vec3 finishDirect;  // the last path segment
  float minDistance = 0;      // half the car's sprite width + GAP

  void Awake() override;
  void Start() override;
  void OnCollisionStay(const engine::Collision& c) override;
  void OnCollisionExit(const engine::Collision& c) override;

  // Half the car sprite's width plus the gap (GAP alone without a sprite).
  float SpacingFromSprite() const;
  // The run: through waypoints 2 .. n-1 to the car's end point.
  void Run();
  bool running() const { return run_ && run_->isActive(); }
  bool hasRun() const { return ran_; }

 private:
  engine::TweenPtr run_;
  bool ran_ = false;
};
