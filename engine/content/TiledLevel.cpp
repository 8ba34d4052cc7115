/*
 * Walks the map's layers in order and turns each tile layer or object group into a child of root.
 * Tile layers get their renderer first, then colliders, then their hook; object groups call their
 * hooks before, during and after making the children. Hooks that are not set are skipped.
 */
#include "engine/content/TiledLevel.h"

#include "engine/content/TiledOutlines.h"
#include "engine/core/GameObject.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/render/TilemapRenderer.h"

namespace engine {

Vec2 TiledObjectAnchor(const TiledMap& map, const TiledObject& object) {
  bool hasArea = object.IsTile() || object.width > 0 || object.height > 0;
  // Polygons and polylines anchor at (x, y) even when they have a size, because their points are
  // relative to it.
  if (object.point || !hasArea || !object.polygon.empty() || !object.polyline.empty())
    return object.WorldPosition(map);
  return object.WorldCenter(map);
}

namespace {

void BuildTileLayer(const TiledMap& map, const TiledTileLayer& layer, GameObject& root, const TiledBuildHooks& hooks) {
  GameObject* obj = GameObject::Create(layer.name, root.transform());
  std::pair<std::string, int> sorting = hooks.tileSorting ? hooks.tileSorting(layer) : std::pair<std::string, int>{"Default", 0};
  const float top = map.WorldTop();
  const float ox = static_cast<float>(layer.offsetX / map.tileWidth);
  // Offsets are pixels with y down, so dividing by the tile size gives world units and y is
  // subtracted from the top: 16 pixels on 32-pixel tiles with top 6 puts the grid's top at 5.5.
  const float oy = static_cast<float>(layer.offsetY / map.tileHeight);
  // Sprite names per gid, looked up once per distinct tile.
  std::vector<std::pair<uint32_t, std::string>> names;
  // Empty names are remembered too, so the hook runs at most once per gid in a layer. The returned
  // reference lasts only until the next new gid grows the vector.
  auto nameOf = [&](uint32_t gid) -> const std::string& {
    for (auto& n : names)
      if (n.first == gid) return n.second;
    std::string s;
    if (const TiledTileset* ts = map.TilesetFor(gid); ts && hooks.tileSprite)
      s = hooks.tileSprite(map, *ts, gid - ts->firstGid);
    names.emplace_back(gid, std::move(s));
    return names.back().second;
  };
  // One renderer draws the whole layer.
  TilemapRenderer* tiles = nullptr;
  // Visibility is tested here rather than by an early return, so a hidden layer still reaches the
  // collider step below.
  for (int row = 0; layer.visible && row < layer.height; ++row) {
    for (int col = 0; col < layer.width; ++col) {
      uint32_t gid = layer.GidAt(col, row);
      if (gid == 0) continue;
      const std::string& sprite = nameOf(gid);
      if (sprite.empty()) continue;
      // Created at the first drawn tile, so a layer with none gets no renderer.
      if (!tiles) {
        tiles = obj->AddComponent<TilemapRenderer>();
        tiles->SetGrid(layer.width, layer.height, Vec2(ox, top - oy));
        tiles->SetSortingLayerName(sorting.first);
        tiles->sortingOrder = sorting.second;
      }
      uint8_t flips = layer.FlipsAt(col, row);
      tiles->SetTile(col, row, sprite, (flips & TILED_FLIP_H) != 0, (flips & TILED_FLIP_V) != 0);
    }
  }
  if (hooks.isSolid && hooks.isSolid(layer)) {
    for (std::vector<Vec2>& loop : SolidOutlines(layer, map)) obj->AddComponent<EdgeCollider>(std::move(loop), true);
  }
  if (hooks.onTileLayer) hooks.onTileLayer(*obj, layer);
}

void BuildObjectGroup(const TiledMap& map, const TiledObjectGroup& group, GameObject& root, const TiledBuildHooks& hooks) {
  GameObject* obj = GameObject::Create(group.name, root.transform());
  if (hooks.onObjectGroup) hooks.onObjectGroup(*obj, group);
  for (const TiledObject& o : group.objects) {
    GameObject* child = GameObject::Create(o.name.empty() ? o.type : o.name, obj->transform());
    Vec2 at = TiledObjectAnchor(map, o);
    child->transform()->SetLocalPosition(Vec3(at.x, at.y, 0));
    // WorldAngle flips the sign: 90 degrees clockwise in Tiled becomes -90 here.
    if (o.rotation != 0) child->transform()->SetLocalEulerAngles(Vec3(0, 0, o.WorldAngle()));
    if (hooks.onObject) hooks.onObject(*child, o, group);
  }
  if (hooks.afterObjectGroup) hooks.afterObjectGroup(*obj, group);
}

}  // namespace

void BuildTiledTree(const TiledMap& map, GameObject& root, const TiledBuildHooks& hooks) {
  for (const TiledLayer& layer : map.layers) {
    // Image layers match neither branch and get no object.
    if (const TiledTileLayer* t = layer.AsTileLayer()) BuildTileLayer(map, *t, root, hooks);
    else if (const TiledObjectGroup* g = layer.AsObjectGroup()) BuildObjectGroup(map, *g, root, hooks);
  }
}

}  // namespace engine
