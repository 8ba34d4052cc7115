#pragma once
// A seat of the wheel: carries the hero while he touches it.
#include "engine/core/Behaviour.h"
#include "world/PlatformRide.h"

class PlatformMotor : public engine::Behaviour {
 public:
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionStay(const engine::Collision& c) override;
  void OnCollisionExit(const engine::Collision& c) override;
  void Update() override;

 private:
  PlatformRide::HeroTouch touch_;
};
