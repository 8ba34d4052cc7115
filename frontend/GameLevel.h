#pragma once
// One level button of the map: its number, a lock, a castle on every tenth
// level and up to three stars. A tap asks the map to start the level.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MapScroll;

class GameLevel : public engine::Behaviour {
 public:
  std::string sprUnlock = "ui_level_unlocked";
  std::string sprNotYetUnlock = "ui_level_locked";
  std::string sprStarUnlock = "ui_star_on";
  std::string sprStarNotYetUnlock = "ui_star_off";
  std::string unlockCastle = "ui_castle_unlocked";
  int levelIndex = 0;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Image> castle;
  engine::Ref<engine::GameObject> objLock;
  engine::Ref<engine::GameObject> gStar1, gStar2, gStar3;
  engine::Ref<MapScroll> map;

  void InitLevel(int level, MapScroll* scroll);
  void OnClick();
};
