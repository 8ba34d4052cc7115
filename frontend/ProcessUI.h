#pragma once
// The progress bar at the top of the level: how far the hero is along the
// course, as a fill and a marker.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class Image;
class RectLayout;
}  // namespace engine

class ProcessUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imgProcessFill;
  engine::Ref<engine::RectLayout> imgPlayer;
  float posStart = -444;  // the marker's x at 0 and 100 percent
  float posEnd = -3.7f;

  void Start() override;
  void FixedUpdate() override;

  // The course length and the hero's share of it (0 to 1).
  float TotalDistance() const { return totatDistance; }
  float Progress() const { return t_; }

 private:
  int Environment() const;
  void ComputeTotal();
  void ComputePosition(float heroX);
  void Apply();
  engine::Transform* Hero() const;

  float totatDistance = 0;
  engine::Ref<engine::Transform> finish;
  engine::Ref<engine::Transform> cam_;
  float tempPos = 0;
  float t_ = 0;
};
