#pragma once
// The life of a moving cannon's shot: it hides after 6 s, at the camera
// border or a trap, and hurts the hero once by the plain rule. Hidden, it is
// back where it was enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ShotLife : public engine::Behaviour {
 public:
  static constexpr float LIFE = 6;

  float timeToHide = LIFE;
  bool checkAttack = false;
  engine::Vec3 curPosStart;
  const char* what = "moving_canon";  // for the event log's death line

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
};
