#pragma once
// Builds an object tree from a Tiled map: one child per layer, each tile layer
// drawn by one tilemap renderer, solid tile layers outlined with edge chains,
// and one child per map object. What the objects and layers mean is the
// game's business: it answers through the hooks.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/TiledMap.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct TiledBuildHooks {
  // The sprite that draws a tile (empty: the tile is not drawn).
  std::function<std::string(const TiledMap&, const TiledTileset&, uint32_t localId)> tileSprite;
  // Whether a tile layer is solid (gets edge-chain colliders).
  std::function<bool(const TiledTileLayer&)> isSolid;
  // Sorting layer and order of a tile layer's renderer.
  std::function<std::pair<std::string, int>(const TiledTileLayer&)> tileSorting;
  // Called once per tile layer after its renderer and colliders were made.
  std::function<void(GameObject& layerObject, const TiledTileLayer&)> onTileLayer;
  // Called once per object group before its objects are made.
  std::function<void(GameObject& groupObject, const TiledObjectGroup&)> onObjectGroup;
  // Called for every object after its object was made and placed.
  std::function<void(GameObject& object, const TiledObject&, const TiledObjectGroup&)> onObject;
  // Called for every object group after all its objects were made.
  std::function<void(GameObject& groupObject, const TiledObjectGroup&)> afterObjectGroup;
};

// Where a map object stands in world units: its point for point objects and
// empty markers, the centre of its box for rectangles and tile objects.
Vec2 TiledObjectAnchor(const TiledMap& map, const TiledObject& object);

// Makes the tree under root: per layer in file order a child named after the
// layer (tile layers: a TilemapRenderer holding every drawn tile, none when
// no tile is drawn; object groups: a child per object, named after the
// object, or after its type when it has no name, placed at TiledObjectAnchor
// relative to root). A hidden tile layer is not drawn but keeps its
// colliders; hidden object groups are built as usual.
void BuildTiledTree(const TiledMap& map, GameObject& root, const TiledBuildHooks& hooks);

}  // namespace engine
