#pragma once
// The zigzag lift: climbs 4.5 units in three slanted legs (1.5 up and 2 across
// each), then comes back down the same way, while the hero is near. It
// carries the hero.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "world/PlatformRide.h"

class Zigzag : public engine::Behaviour {
 public:
  static constexpr float WAKE_RANGE = 10;
  static constexpr float LEG_RISE = 1.5f;

  bool isLeft = false;  // the first leg goes to +1 in x when set, else to -1
  float speed = 3.5f;
  int indexL = 1;
  std::vector<engine::Vec3> lstPosLeft;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionExit(const engine::Collision& c) override;

 private:
  engine::Ref<engine::Transform> player_;
  PlatformRide::HeroTouch touch_;
};
