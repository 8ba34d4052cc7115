#pragma once
// The box lift: waits 2 s at its start, goes `distance` up or down, comes
// straight back and waits again.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class Box : public engine::Behaviour {
 public:
  enum Direction { UP = 0, DOWN = 1 };
  static constexpr float WAIT = 2;

  Direction dir = UP;
  float distance = 2;
  float speed = 1;
  bool isDes1 = true;  // going out
  bool isDes2 = true;  // coming back
  float time2Change = 0;

  void Start() override;
  void Update() override;

 private:
  engine::Vec3 start_;
};
