#pragma once
// The hero's pickups of coins, diamonds and the magnet, and the end of the
// mushroom-eating animation.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class PlayerAnim : public engine::Behaviour {
 public:
  static constexpr int DIAMOND_COINS = 20;
  engine::Ref<engine::GameObject> hat;
  engine::Ref<engine::Transform> handPlayer;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void ResumeGame();

 private:
  void Coin(engine::GameObject& g);
  void TakeDiamond(engine::GameObject& g);
  void TakeMagnet(engine::GameObject& g);
};
