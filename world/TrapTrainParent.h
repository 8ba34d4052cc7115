#pragma once
// The three-car train's holder: the first time the hero enters its trigger
// it lines the cars up at `posStart`, heading for `posEnd`, and starts them
// half a second later. It runs once.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}
class TrapTrain;

class TrapTrainParent : public engine::Behaviour {
 public:
  // Game seconds between the hero's first contact and the cars' start.
  static constexpr float START_DELAY = 0.5f;

  engine::Ref<TrapTrain> train1, train2, train3;
  engine::Ref<engine::Transform> posStart, posEnd;

  // Worked out.
  engine::Vec3 direct;     // posEnd - posStart
  float minDistance = 0;   // half of train1's sprite width + the gap
  bool fristContactPlayer = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;

  // Lines the cars up and starts them after START_DELAY (once).
  void Depart();
};
