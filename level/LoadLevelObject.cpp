#include "level/LoadLevelObject.h"

#include <filesystem>
#include <string>

#include "core/GameController.h"
#include "core/GameData.h"
#include "level/LevelBuilder.h"
#include "level/LevelStart.h"
#include "core/MapLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

std::string LoadLevelObject::LevelPath() {
  return (GameData::isNoel ? "NoelLevel/Level" : "LevelObject/Level") + std::to_string(GameData::level);
}

void LoadLevelObject::Awake() {
  LevelBuilder::RegisterProvider();
  loaded = false;
  std::string path = LevelPath();
  // Level 0 (or below) names no level; the template look-up would only fail.
  engine::TemplateRef t = GameData::level > 0 ? engine::Resources::FindTemplate(path) : nullptr;
  if (!t) {
    std::error_code ec;
    std::filesystem::path file = LevelBuilder::LevelFile(path);
    bool unreadable = GameData::level > 0 && !file.empty() && std::filesystem::exists(file, ec);
    engine::Log::Error("level template '" + path + (unreadable ? "' could not be read from " + file.string()
                                                               : "' does not exist") +
                       "; the level scene has no level");
    return;
  }
  // The secret-area markers of the last level played must not lead anywhere in this one.
  GameData::fallDownPos = GameData::enterPos = GameData::spawnPos = GameData::exitPos = {};
  engine::GameObject* root = engine::Instantiate(t, posMap.get());
  if (!root) return;
  root->SetActive(true);
  if (MapLevel* m = root->GetComponent<MapLevel>()) {
    GameData::typeMap = m->typeMap;
    GameData::typeUnderMap = m->mapHidden;
  }
  // The hero begins on the level's start marker (restarts and revives move
  // him on from there when the level starts).
  LevelStart::PlaceHero();
  if (GameController::Instance) GameController::Instance->curLevel = GameData::level;
  loaded = true;
}
