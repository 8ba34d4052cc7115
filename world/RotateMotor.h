#pragma once
// The turning wheel: while the camera is near it turns a little every
// physics step, and its four seats stay level (each a PlatformMotor).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class RotateMotor : public engine::Behaviour {
 public:
  static constexpr float STEP_DEGREES = 0.5f;  // counter-clockwise, per physics step
  static constexpr float WAKE_RANGE = 10;      // from the main camera

  engine::Ref<engine::Transform> motor1, motor2, motor3, motor4;
  bool checkRotTrot = false;  // it turned in the last physics step

  void FixedUpdate() override;
};
