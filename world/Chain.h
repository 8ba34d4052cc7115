#pragma once
// A rotating chain of fireballs: it turns only while the camera is near, the
// way it drew at start (about six chains in ten the minus way) unless
// `checkChain2` forces the minus way; touching it hurts like the plain trap.
#include "engine/core/Behaviour.h"

class Chain : public engine::Behaviour {
 public:
  static constexpr float NEAR_CAMERA = 8;

  float speed = 20;  // degrees per second
  bool checkChain2 = false;
  float x = 0;  // the angle turned so far, never wrapped
  float flipValue = 1;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
};
