/*
 * Answers queries on a loaded Tiled map: where objects lie in the world, which tile a cell holds,
 * which tileset owns a gid and which layer has a given name. Object geometry is worked out in
 * pixels with y down, rotated about the object's origin, and only then passed through ToWorld,
 * which scales to tiles and turns y up. Tile lookups strip the flip bits first, then search
 * tilesets and tiles by bisection, so both lists must stay sorted.
 */
#include "engine/content/TiledMap.h"

#include <algorithm>
#include <cmath>

namespace engine {

TiledGid DecodeGid(uint32_t raw) {
  TiledGid g;
  // The flag bits must go before the id is compared with tileset ranges. Each flag is tested on
  // its own, so several can be set together.
  g.id = raw & ~TILED_FLIP_BITS;
  if (raw & TILED_FLIP_HORIZONTAL_BIT) g.flips |= TILED_FLIP_H;
  if (raw & TILED_FLIP_VERTICAL_BIT) g.flips |= TILED_FLIP_V;
  if (raw & TILED_FLIP_DIAGONAL_BIT) g.flips |= TILED_FLIP_D;
  if (raw & TILED_ROTATE_HEX_120_BIT) g.flips |= TILED_ROTATE_120;
  return g;
}

namespace {

// Rotates a pixel offset about the object's origin the way Tiled does
// (clockwise on screen, where y points down).
TiledPoint Rotate(double dx, double dy, double degrees) {
  // Unrotated offsets skip the trigonometry and stay exact. At 90 degrees (10, 0) becomes (0, 10),
  // which points down on screen.
  if (degrees == 0.0) return {dx, dy};
  double r = degrees * 3.14159265358979323846 / 180.0;
  double c = std::cos(r), s = std::sin(r);
  return {dx * c - dy * s, dx * s + dy * c};
}

}  // namespace

Vec2 TiledObject::WorldPosition(const TiledMap& map) const {
  return map.ToWorld(x + offsetX, y + offsetY);
}

Vec2 TiledObject::WorldCenter(const TiledMap& map) const {
  // A tile object hangs up from its origin, a rectangle down from it.
  double dy = IsTile() ? -height * 0.5 : height * 0.5;
  // Rotation turns about the origin, not the centre, so the centre itself moves. A 32 by 16
  // rectangle at 90 degrees has its centre offset go from (16, 8) to (-8, 16).
  TiledPoint d = Rotate(width * 0.5, dy, rotation);
  return map.ToWorld(x + offsetX + d.x, y + offsetY + d.y);
}

Vec2 TiledObject::WorldSize(const TiledMap& map) const {
  return Vec2(static_cast<float>(width / map.tileWidth),
              static_cast<float>(height / map.tileHeight));
}

// Gives the axis-aligned box around the rotated object. All four corners are converted before
// taking the extremes, because rotation and the y flip change which corner is lowest or leftmost.
TiledWorldRect TiledObject::WorldRect(const TiledMap& map) const {
  double top = IsTile() ? -height : 0.0;
  const TiledPoint corners[4] = {Rotate(0, top, rotation), Rotate(width, top, rotation),
                                 Rotate(width, top + height, rotation),
                                 Rotate(0, top + height, rotation)};
  TiledWorldRect r;
  for (int i = 0; i < 4; ++i) {
    Vec2 w = map.ToWorld(x + offsetX + corners[i].x, y + offsetY + corners[i].y);
    if (i == 0) {
      r.min = r.max = w;
    } else {
      r.min = Vec2(std::min(r.min.x, w.x), std::min(r.min.y, w.y));
      r.max = Vec2(std::max(r.max.x, w.x), std::max(r.max.y, w.y));
    }
  }
  return r;
}

std::vector<Vec2> TiledObject::WorldPoints(const TiledMap& map) const {
  // A polygon wins if both lists have points; with neither, the result is empty.
  const auto& pts = polygon.empty() ? polyline : polygon;
  std::vector<Vec2> out;
  out.reserve(pts.size());
  for (const auto& p : pts) {
    TiledPoint d = Rotate(p.x, p.y, rotation);
    out.push_back(map.ToWorld(x + offsetX + d.x, y + offsetY + d.y));
  }
  return out;
}

uint32_t TiledTileLayer::GidAt(int column, int row) const {
  if (column < 0 || row < 0 || column >= width || row >= height) return 0;
  // Cells are stored row by row: column 2, row 1 of a layer 10 wide is index 12. Widening before
  // the multiplication avoids int overflow, and a list shorter than the layer reads as 0 past its
  // end.
  size_t i = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
  return i < gids.size() ? gids[i] : 0;
}

uint8_t TiledTileLayer::FlipsAt(int column, int row) const {
  if (column < 0 || row < 0 || column >= width || row >= height) return 0;
  size_t i = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
  return i < flips.size() ? flips[i] : 0;
}

const TiledLayerBase& TiledLayer::Base() const {
  return std::visit([](const auto& l) -> const TiledLayerBase& { return l; }, content);
}

bool TiledTileset::Contains(uint32_t gid) const {
  gid &= ~TILED_FLIP_BITS;
  // Without this check the unsigned subtraction below would wrap to a huge local id.
  if (gid < firstGid) return false;
  uint32_t local = gid - firstGid;
  // A tileset cut from one image holds exactly tileCount tiles; an image
  // collection holds the ids it lists.
  if (!image.empty()) return tileCount <= 0 || local < static_cast<uint32_t>(tileCount);
  if (!tiles.empty()) return Tile(local) != nullptr;
  return tileCount <= 0 || local < static_cast<uint32_t>(tileCount);
}

const TiledTile* TiledTileset::Tile(uint32_t localId) const {
  // Needs tiles in ascending id order. The search stops at the first id not below localId, so
  // equality still has to be checked to tell a gap from a hit.
  auto it = std::lower_bound(tiles.begin(), tiles.end(), localId,
                             [](const TiledTile& t, uint32_t id) { return t.id < id; });
  return it != tiles.end() && it->id == localId ? &*it : nullptr;
}

float TiledMap::WorldTop() const {
  return static_cast<float>(properties.GetFloat("worldTop", DEFAULT_WORLD_TOP));
}

Vec2 TiledMap::ToWorld(double px, double py) const {
  // A missing or negative tile size falls back to 32, which also avoids dividing by zero. With
  // 16-pixel tiles and a world top of 10, pixel (24, 8) maps to (1.5, 9.5).
  double tw = tileWidth > 0 ? tileWidth : 32;
  double th = tileHeight > 0 ? tileHeight : 32;
  return Vec2(static_cast<float>(px / tw), static_cast<float>(WorldTop() - py / th));
}

const TiledTileset* TiledMap::TilesetFor(uint32_t gid) const {
  gid &= ~TILED_FLIP_BITS;
  if (gid == 0) return nullptr;
  // Tilesets are kept by ascending firstGid: the holder is the last one
  // starting at or below the gid.
  auto it = std::upper_bound(tilesets.begin(), tilesets.end(), gid,
                             [](uint32_t g, const TiledTileset& t) { return g < t.firstGid; });
  // The gid lies below the first tileset, so stepping back would leave the list. With tilesets
  // starting at 1 and 101, gid 150 picks the second, and Contains then rejects it if that tileset
  // is too short.
  if (it == tilesets.begin()) return nullptr;
  --it;
  return it->Contains(gid) ? &*it : nullptr;
}

std::optional<uint32_t> TiledMap::LocalId(uint32_t gid) const {
  const TiledTileset* ts = TilesetFor(gid);
  if (!ts) return std::nullopt;
  // The flip bits are stripped again because TilesetFor cleaned only its own copy of the gid.
  return (gid & ~TILED_FLIP_BITS) - ts->firstGid;
}

const TiledTile* TiledMap::TileFor(uint32_t gid) const {
  const TiledTileset* ts = TilesetFor(gid);
  return ts ? ts->Tile((gid & ~TILED_FLIP_BITS) - ts->firstGid) : nullptr;
}

namespace {

template <class T>
const T* FindLayer(const std::vector<TiledLayer>& layers, std::string_view key) {
  // Paths are tried over the whole list before names, so a path match beats an earlier layer that
  // merely has that name. Among equal names the first in the list wins.
  for (const auto& l : layers) {
    if (auto* t = std::get_if<T>(&l.content); t && t->path == key) return t;
  }
  for (const auto& l : layers) {
    if (auto* t = std::get_if<T>(&l.content); t && t->name == key) return t;
  }
  return nullptr;
}

template <class T>
std::vector<const T*> AllLayers(const std::vector<TiledLayer>& layers) {
  // The pointers refer into the layers vector, so they become invalid if it is resized or
  // destroyed.
  std::vector<const T*> out;
  for (const auto& l : layers) {
    if (auto* t = std::get_if<T>(&l.content)) out.push_back(t);
  }
  return out;
}

}  // namespace

const TiledTileLayer* TiledMap::FindTileLayer(std::string_view nameOrPath) const {
  return FindLayer<TiledTileLayer>(layers, nameOrPath);
}

const TiledObjectGroup* TiledMap::FindObjectGroup(std::string_view nameOrPath) const {
  return FindLayer<TiledObjectGroup>(layers, nameOrPath);
}

std::vector<const TiledTileLayer*> TiledMap::TileLayers() const {
  return AllLayers<TiledTileLayer>(layers);
}

std::vector<const TiledObjectGroup*> TiledMap::ObjectGroups() const {
  return AllLayers<TiledObjectGroup>(layers);
}

}  // namespace engine
