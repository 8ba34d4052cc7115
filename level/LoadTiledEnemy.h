#pragma once
// Sits on the parent of a group of enemy markers. When it starts it replaces
// every marker by an enemy made from "Prefabs/Enemies/<name>", then
// deactivates the marker. A marker that cannot be built (no template, a boss
// number that is not a whole number) is reported and skipped alone.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class LoadTiledEnemy : public engine::Behaviour {
 public:
  static constexpr const char* ENEMY_PREFIX = "Prefabs/Enemies/";
  static constexpr int NO_BOSS = 100;

  // What a marker asks for: the template name and its boss number (NO_BOSS
  // without one).
  struct EnemyName {
    std::string templateName;
    int bossNumber = NO_BOSS;
  };
  // Empty, with the reason in `error`, when mapObjHealth is neither empty nor
  // a whole number.
  static std::optional<EnemyName> ResolveName(const std::string& mapObjType, const std::string& mapObjHealth,
                                              std::string* error = nullptr);

  void Start() override;
  // Builds the enemy for one marker and deactivates the marker; null when the
  // marker was skipped.
  engine::GameObject* BuildMarker(engine::GameObject& marker);

 private:
  engine::Routine BuildAll();
};
