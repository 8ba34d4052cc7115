/*
 * Builds the level in play while waking: level 7 loads "LevelObject/Level7", or "NoelLevel/Level7"
 * when isNoel is set. A missing template or failed instance returns early, leaving loaded and the
 * GameData types untouched.
 */
#include "core/LoadLevelObject.h"

#include <string>

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/MapLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

void LoadLevelObject::Awake() {
  std::string path = (GameData::isNoel ? "NoelLevel/Level" : "LevelObject/Level") + std::to_string(GameData::level);
  engine::TemplateRef t = engine::Resources::LoadTemplate(path);
  if (!t) {
    engine::Log::Error("level template missing: " + path);
    return;
  }
  engine::GameObject* root = engine::Instantiate(t, posMap.get());
  if (!root) return;
  root->SetActive(true);
  // MapBackGround::Start reads both types, so they must be set before it runs.
  if (MapLevel* m = root->GetComponent<MapLevel>()) {
    GameData::typeMap = m->typeMap;
    GameData::typeUnderMap = m->mapHidden;
  }
  if (GameController::Instance) GameController::Instance->curLevel = GameData::level;
  loaded = true;
}
