#include "core/Layers.h"

#include "engine/render/SortingLayers.h"
#include "engine/physics/Physics.h"

namespace Layers {

const std::vector<LayerName>& All() {
  static const std::vector<LayerName> all = {
      {"Default", DEFAULT},        {"Player", HERO},     {"Bullet", BULLET},
      {"Map", MAP},                {"Boss", BOSS},            {"Enemy", ENEMY},
      {"Platform", PLATFORM},      {"Bonus", BONUS},          {"Block", BLOCK},
      {"EnemyPart", ENEMY_PART},   {"CameraBorder", CAMERA_BORDER}, {"Foe", FOE},
      {"Obstacle", OBSTACLE},      {"BossStone", BOSS_STONE}, {"Item", ITEM},
      {"ContactHazard", CONTACT_HAZARD}, {"Dead", DEAD},      {"Trigger", TRIGGER},
      {"AirEnemy", AIR_ENEMY},     {"EnemyShot", ENEMY_SHOT},
  };
  return all;
}

int NameToLayer(std::string_view name) {
  for (const LayerName& l : All())
    if (name == l.name) return l.number;
  return -1;
}

std::string_view LayerToName(int layer) {
  for (const LayerName& l : All())
    if (l.number == layer) return l.name;
  return {};
}

int MaskOf(std::string_view name) {
  int n = NameToLayer(name);
  return n < 0 ? 0 : 1 << n;
}

void ApplyStartingCollisions() {
  using engine::Physics;
  Physics::ResetLayerCollisions();
  // Dead objects fall out of the level through everything.
  for (int i = 0; i < 32; ++i) Physics::SetLayerCollision(DEAD, i, false);
  // The camera's walls hold the hero only.
  for (int l : {BULLET, ENEMY, AIR_ENEMY, FOE, BOSS, ITEM, ENEMY_SHOT, BOSS_STONE, PLATFORM, MAP, BLOCK})
    Physics::SetLayerCollision(CAMERA_BORDER, l, false);
  // The flag pole is for the hero.
  for (int l : {BULLET, ENEMY, AIR_ENEMY, FOE, ITEM, ENEMY_SHOT})
    Physics::SetLayerCollision(BONUS, l, false);
  // Level markers with triggers react to the hero only.
  for (int i = 0; i < 32; ++i)
    if (i != HERO) Physics::SetLayerCollision(TRIGGER, i, false);
  // Pickups pass through enemies and bullets.
  for (int l : {BULLET, ENEMY, AIR_ENEMY, FOE, ENEMY_SHOT}) Physics::SetLayerCollision(ITEM, l, false);
  // The hero's bullets and enemy shots pass each other.
  Physics::SetLayerCollision(BULLET, BULLET, false);
  Physics::SetLayerCollision(BULLET, ENEMY_SHOT, false);
  Physics::SetLayerCollision(BULLET, HERO, false);
}

}  // namespace Layers

namespace Tags {

const std::vector<std::string_view>& All() {
  static const std::vector<std::string_view> all = {
      UNTAGGED, MAIN_CAMERA, PLAYER,   BODY_PLAYER, FINISH,     POS_GROUND_FINISH, ENEMIES_OBSTACLES,
      CAMERA_BORDER, GROUND, PLATFORM, BLOCK,       BONUS,      COIN,              DIAMOND,
      MAGNET,   STAR,        TRAP,     ENEMY,       BOSS,       BULLET,            BOSS_STONE,
      SEA_BOMB, TRUNK,       TRUNK_EXIT, POS_CENTER_HIDDEN_MAP, MUTIL,             BUTTON_CONTROL,
  };
  return all;
}

bool IsKnown(std::string_view tag) {
  for (std::string_view t : All())
    if (t == tag) return true;
  return false;
}

}  // namespace Tags

namespace SortingLayerNames {

const std::vector<std::string>& All() {
  // Backdrops, the level's ground and platforms, what lies on them, the
  // characters, then what is drawn over them.
  static const std::vector<std::string> names = {"Background", "Default", "Map",        "Ground",
                                                 "Platform",   "Items",   "Enemy",      "TamsoPlayer",
                                                 "Player",     "Effect",  "Foreground", "UI"};
  return names;
}

void Register() { engine::SortingLayers::SetNames(All()); }

// Named before anything is built, so every renderer of every template and
// test finds the game's layers.
const bool registered = (Register(), true);

}  // namespace SortingLayerNames
