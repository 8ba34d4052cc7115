#pragma once
// The castle ending on the big boss levels: the princess drops in, speaks,
// and the level-complete dialog follows.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class Text;
}

class Princess : public engine::Behaviour {
 public:
  static inline Princess* instance = nullptr;

  engine::Ref<engine::GameObject> princess, parent, canvasText, FadePanel;
  engine::Ref<engine::Transform> endPos;
  engine::Ref<engine::Text> txtContent;
  std::vector<std::string> content;
  std::vector<engine::Ref<engine::GameObject>> objPricess;
  std::string str;
  engine::Vec2 posPrincessLevelBoss;

  // The castle levels, in the order of content and objPricess.
  static constexpr int CASTLE_LEVELS[5] = {10, 30, 50, 80, 110};

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ShowPrincess();

 private:
  void Speak();
};
