#pragma once
// The tilting platform: while the hero stands in its trigger (not below it)
// it tips toward his side, up to 30 degrees, and keeps its tilt when he goes.
// His body box gets the hero's standing material meanwhile.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class TamsoPlayerController;

class MotorNormal : public engine::Behaviour {
 public:
  static constexpr float TILT = 30;  // degrees
  static constexpr float BLEND = 6;  // per second

  bool isStay = false;

  void Update() override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  engine::Ref<engine::Transform> hero_;
};
