#pragma once
// Every physics layer and tag the game uses, and the collision matrix it starts
// with. Templates and level files name layers and tags from this table.
#include <string>
#include <string_view>
#include <vector>

namespace Layers {

// Layer numbers. Some are fixed by the game's rules (the hero, the enemies,
// dead objects, airborne enemies, the layers that hurt the hero); the named
// ones ("Map", "Platform", "Bonus", ...) are looked up by name.
constexpr int DEFAULT = 0;
constexpr int HERO = 8;              // "Player": the hero
constexpr int BULLET = 9;            // the hero's bullets
constexpr int MAP = 10;              // "Map": the ground
constexpr int BOSS = 11;             // bosses that hurt on contact
constexpr int ENEMY = 12;            // tile-map enemies on the ground
constexpr int PLATFORM = 13;         // "Platform": platforms and lifts
constexpr int BONUS = 14;            // "Bonus": the flag-pole segments
constexpr int BLOCK = 15;            // "Block": bump, hidden and destroyable blocks
constexpr int ENEMY_PART = 16;       // an enemy's hit boxes after blinking
constexpr int CAMERA_BORDER = 17;    // the walls that keep the hero in view
constexpr int FOE = 18;              // mid-size enemies
constexpr int OBSTACLE = 19;         // obstacles the balloon flight passes
constexpr int BOSS_STONE = 20;       // sea bombs and boss stones
constexpr int ITEM = 21;             // pickups: coins, mushrooms, stars
constexpr int CONTACT_HAZARD = 22;   // contact hazards
constexpr int DEAD = 23;             // dead objects: collide with nothing
constexpr int TRIGGER = 24;          // level markers with a trigger: checkpoints, the castle door
constexpr int AIR_ENEMY = 25;        // airborne tile-map enemies
constexpr int ENEMY_SHOT = 26;       // enemy projectiles (the shield ignores them)

struct LayerName {
  const char* name;
  int number;
};
// Every layer by name, in number order.
const std::vector<LayerName>& All();
// The number of a layer name; -1 when there is none.
int NameToLayer(std::string_view name);
// The name of a layer number; empty when it has none.
std::string_view LayerToName(int layer);
// The mask bit of a named layer (0 for an unknown name).
int MaskOf(std::string_view name);

// Sets the collision matrix the game starts with (all pairs colliding, then
// the pairs listed in Layers.cpp switched off).
void ApplyStartingCollisions();

}  // namespace Layers

namespace Tags {

constexpr const char* UNTAGGED = "Untagged";
constexpr const char* MAIN_CAMERA = "MainCamera";
constexpr const char* PLAYER = "TamsoPlayer";        // the hero's object
constexpr const char* BODY_PLAYER = "bodyPlayer";    // the hero's body collider
constexpr const char* FINISH = "finish";             // the flag pole at the level's end
constexpr const char* POS_GROUND_FINISH = "posGroundFinish";
constexpr const char* ENEMIES_OBSTACLES = "EnemiesObstacles";  // the boss arena entry
constexpr const char* CAMERA_BORDER = "CameraBorder";
constexpr const char* GROUND = "TiledPhysic";        // the level's ground
constexpr const char* PLATFORM = "Platform";
constexpr const char* BLOCK = "Block";
constexpr const char* BONUS = "Bonus";
constexpr const char* COIN = "Coin";
constexpr const char* DIAMOND = "diamond";
constexpr const char* MAGNET = "magnet";
constexpr const char* STAR = "star";
constexpr const char* TRAP = "Trap";
constexpr const char* ENEMY = "Enemy";
constexpr const char* BOSS = "BOSS";
constexpr const char* BULLET = "Bullet";
constexpr const char* BOSS_STONE = "elementBossStone";
constexpr const char* SEA_BOMB = "sea_bomb";
constexpr const char* TRUNK = "trunk";
constexpr const char* TRUNK_EXIT = "trunkExit";
constexpr const char* POS_CENTER_HIDDEN_MAP = "posCenterHiddenMap";
constexpr const char* MUTIL = "mutil";
constexpr const char* BUTTON_CONTROL = "ButtonControl";

// Every tag above.
const std::vector<std::string_view>& All();
bool IsKnown(std::string_view tag);

}  // namespace Tags

// The sorting layers of the game's renderers, back to front.
namespace SortingLayerNames {
const std::vector<std::string>& All();
void Register();
}  // namespace SortingLayerNames
