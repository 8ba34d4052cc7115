#pragma once
// An arrow marker pointing the way; it does nothing by itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class Arrow : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> gDestination;
};
