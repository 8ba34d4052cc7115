#pragma once
// The level-start popup with the level number and its two mission targets.
// It opens once per level load (the map and the next-level step ask for it)
// and the player closes it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PopupMission : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txtLevel;
  // The two targets' counts, "x" followed by the number.
  engine::Ref<engine::Text> txtCoinMission, txtEnemyMission;
  engine::Ref<engine::Image> imgM1, imgM2;
  engine::Ref<engine::GameObject> gMissionOnly, gHaveSaleOff, bgPanelmission;

  void OnEnable() override;
  void Start() override;
  // Bound to the popup's close button.
  void Close();
};
