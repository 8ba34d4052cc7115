#pragma once
// A collectible star of the level. The level counts at most three; a star
// taken before a death stays taken after the revive.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class StarCollect : public engine::Behaviour {
 public:
  static constexpr int MAX_STARS = 3;
  int id = 0;
  engine::Ref<engine::GameObject> starImg;

  static std::string Key(int id) { return "star_collected_ingame" + std::to_string(id); }

  // Numbers every star of the scene in the order the engine lists them.
  static void NumberStars();

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  bool taken_ = false;
};
