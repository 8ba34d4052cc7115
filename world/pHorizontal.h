#pragma once
// The horizontal shuttle: runs back and forth across posX either side of its
// start while the hero is near, and carries him while he touches it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "world/PlatformRide.h"

class pHorizontal : public engine::Behaviour {
 public:
  enum TypeMove { left = 0, right = 1, none = 2 };
  static constexpr float WAKE_RANGE = 15;

  float posX = 2;  // half the travel
  float speedMove = 1;
  TypeMove typeMove = right;
  float issRound = 1;  // the sign of the motion
  float startRound = 1;
  engine::Vec3 vCurrentPos;
  engine::Vec2 direct;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionStay(const engine::Collision& c) override;
  void OnCollisionExit(const engine::Collision& c) override;

 private:
  engine::Ref<engine::Transform> player_;
  PlatformRide::HeroTouch touch_;
};
