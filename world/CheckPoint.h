#pragma once
// A checkpoint trigger: once touched, restarts begin there.
#include "engine/core/Behaviour.h"

class CheckPoint : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
};
