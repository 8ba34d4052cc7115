#pragma once
// The head trigger on a child of an Enemy: what an enemy that runs into its
// parent meets. A sliding parent knocks it off; walkers part ways.
#include "engine/core/Behaviour.h"

class Head : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
};
