#pragma once
// Makes the level buttons of one map page: maxLevel buttons from minLevel on,
// laid out in rows under posSpawn; a page of exactly ten levels is filled up
// with ten empty places.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}
class MapScroll;

class LevelLoadController : public engine::Behaviour {
 public:
  int minLevel = 1;
  int maxLevel = 20;
  engine::Ref<engine::Transform> posSpawn;
  engine::Ref<MapScroll> map;

  // Buttons per row and the distance between their centres (canvas units).
  static constexpr int COLUMNS = 5;
  static constexpr float CELL_X = 190, CELL_Y = 132;

  // Builds the buttons; called by the map when it builds its pages.
  void Build();

 private:
  void Place(engine::GameObject* item, int index) const;
  bool built_ = false;
};
