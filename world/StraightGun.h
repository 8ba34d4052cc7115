#pragma once
// The shooter of a straight bullet: whenever its bullet (child 0) has ended,
// it fires it again `interval` seconds later (scaled time).
#include "engine/core/Behaviour.h"

class StraightGun : public engine::Behaviour {
 public:
  float interval = 1;
  float time = 0;  // seconds the bullet has been waiting

  void Update() override;
};
