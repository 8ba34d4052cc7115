/*
 * Turns a group of enemy markers into live enemies. Start launches BuildAll, which lists the
 * active child markers and hands them one by one to BuildMarker. That method gets a template name
 * from ResolveName, instantiates the template and adds the enemy to GameController's list. A
 * failure is logged for that marker alone, and the marker is deactivated on every path.
 */
#include "level/LoadTiledEnemy.h"

#include <charconv>
#include <vector>

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/Layers.h"
#include "level/MapObject.h"
#include "level/MapObjectActive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "player/TamsoPlayerController.h"
#include "world/ThreeChain.h"

using namespace engine;

namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  // A blank string has to leave here, because substr throws when its start is npos.
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

Transform* Hero() {
  // Instance can still point at a hero already destroyed; the tag search then takes over.
  if (TamsoPlayerController::Instance && !TamsoPlayerController::Instance->IsDestroyed())
    return TamsoPlayerController::Instance->transform();
  GameObject* g = GameObject::FindWithTag(Tags::PLAYER);
  return g ? g->transform() : nullptr;
}

}  // namespace

std::optional<LoadTiledEnemy::EnemyName> LoadTiledEnemy::ResolveName(const std::string& mapObjType,
                                                                   const std::string& mapObjHealth,
                                                                   std::string* error) {
  EnemyName out;
  if (mapObjHealth.empty()) {
    out.templateName = Trim(mapObjType);
    out.bossNumber = NO_BOSS;
  } else {
    std::string digits = Trim(mapObjHealth);
    int n = 0;
    // from_chars accepts a leading minus but no plus, and reports overflow through ec. The end
    // test refuses trailing text, so "3" and "-2" pass while "3a" and "+3" fail.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
      if (error) *error = "boss number '" + mapObjHealth + "' is not a whole number";
      return std::nullopt;
    }
    out.templateName = mapObjType;
    out.bossNumber = n;
  }
  // The skeleton marker with a boss number stands for one of the four bosses;
  // the remainder keeps the number's sign.
  if (out.bossNumber != NO_BOSS && Contains(out.templateName, "skeleton"))
    out.templateName = "boss" + std::to_string(out.bossNumber % 4);
  // For a type containing "skeleton", number 6 gives "boss2", 4 gives "boss0" and -5 gives
  // "boss-1"; bossNumber itself keeps the full value.
  return out;
}

void LoadTiledEnemy::Start() { StartRoutine(BuildAll()); }

Routine LoadTiledEnemy::BuildAll() {
  // Gathered before the first build, so that building and deactivating cannot disturb the walk
  // over the children.
  std::vector<GameObject*> markers;
  // Markers the level builder put away (bad ones, stacked copies) were reported there.
  for (Transform* ch : transform()->children())
    if (ch->gameObject()->activeSelf()) markers.push_back(ch->gameObject());
  for (GameObject* m : markers) BuildMarker(*m);
  co_await WaitForNextFrame{};
}

GameObject* LoadTiledEnemy::BuildMarker(GameObject& marker) {
  GameObject* made = nullptr;
  auto* data = marker.GetComponent<MapObject>();
  if (!data) {
    Log::Error("enemy marker '" + marker.name + "' has no MapObject; skipped");
  } else {
    std::string error;
    std::optional<EnemyName> name = ResolveName(data->mapObjType, data->mapObjHealth, &error);
    // A failed name skips the lookup and also leaves t null, so name has to be tested before t
    // below.
    TemplateRef t = name ? Resources::FindTemplate(ENEMY_PREFIX + name->templateName) : nullptr;
    if (!name) {
      Log::Error("enemy marker '" + marker.name + "': " + error + "; skipped");
    } else if (!t) {
      Log::Error("enemy marker '" + marker.name + "': template '" + ENEMY_PREFIX + name->templateName +
                 "' does not exist; skipped");
    } else {
      Vec3 at = marker.transform()->position();
      if (Contains(data->mapObjType, "shoot_fire") && GameData::shootFireHasRespawn) {
        // Met before in this attempt: it comes back just behind the hero.
        if (Transform* hero = Hero()) at.x = hero->position().x - 6.5f;
      }
      made = Instantiate(t, at, nullptr);
      if (made) {
        // The enemy carries the marker's own text, not the resolved template name: one made from
        // "boss2" keeps its "skeleton" type as its name.
        made->name = data->mapObjType;
        if (Contains(data->mapObjType, "chain3") && !made->GetComponent<ThreeChain>()) {
          auto* chain = made->AddComponent<ThreeChain>();
          // For a chain the number's value is not used; its mere presence reverses the direction.
          if (!data->mapObjHealth.empty()) chain->speed = -chain->speed;
        }
        auto* active = made->AddComponent<MapObjectActive>();
        // Holds only until MapObjectActive::Start clears it.
        active->isActive = made->activeSelf();
        active->isEnemy = true;
        if (GameController::Instance) GameController::Instance->lstEnemies.emplace_back(made);
      }
    }
  }
  marker.SetActive(false);
  return made;
}
