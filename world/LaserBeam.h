#pragma once
// The laser beam: a line from the emitter to its end point (child 0), whose
// end keeps sweeping left at `speed` once the camera comes near, held back by
// the map it meets. A hero on the beam is hurt unless invincible; the shield
// does not help.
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

  // The sweep starts once the camera is no more than this far to the
  // emitter's left (in a secret area, within this either side): until then
  // the beam stands where it was aimed, so it is still to come when the hero
  // gets there.
  static constexpr float WAKE_AHEAD = 10;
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
  bool sweeping() const { return sweeping_; }

 private:
  bool sweeping_ = false;
};
