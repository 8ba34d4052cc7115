#pragma once
// One piece of a broken brick: it flies an arc 0.8 units sideways.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class BrokenBlock : public engine::Behaviour {
 public:
  static constexpr float SPAN = 0.8f;
  static constexpr float LIFE = 1.5f;
  int dir = 1;
  bool isUp = false;
  int index = 0;
  std::vector<std::string> spr;
  float hopHeight = 1.55f;
  bool hopping = false;

  void Start() override;
  void Update() override;
  // Height of the arc above the straight line at progress t.
  float ArcOffset(float t) const;

 private:
  engine::Vec3 from_, to_;
  float t_ = 0, duration_ = 1, wait_ = 0;
};
