#pragma once
// The laser beam: a line from the emitter to its end point (child 0), whose
// end keeps sweeping left at `speed`, held back by the map it meets. A hero
// on the beam is hurt unless invincible; the shield does not help.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class LineRenderer;
}

class LaserBeam : public engine::Behaviour {
 public:
  static constexpr float WIDTH = 0.5f;
  static constexpr float SWEEP = 3;  // the end aims this far to its left

  float speed = 3.5f;
  int lmMap = 0;
  int lmPlayer = 0;
  engine::Ref<engine::Transform> trVFXEnd;
  engine::Ref<engine::Transform> trEndPoint;
  engine::Vec3 startEndPoint;
  engine::Ref<engine::LineRenderer> line;

  void Awake() override;
  void Start() override;
  void Update() override;
  void ResetPos();
};
