#pragma once
// The level-complete panel: pays the first-clear reward when it opens.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class LevelComplete : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> sprStars;
  engine::Ref<engine::Text> txtCoins;
  engine::Ref<engine::GameObject> btnReward, particleReward1, particleReward2;

  void OnEnable() override;
};
