#pragma once
// A level file made in the Tiled editor (JSON map, ".tmj"), read into plain
// data plus the conversions from Tiled's pixel space (y down) to world units
// (one tile is one unit, y up).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/content/TiledGeometry.h"
#include "engine/content/TiledProperties.h"

namespace engine {

class TiledMap;

// Flip flags carried in the top four bits of a global tile id.
constexpr uint32_t TILED_FLIP_HORIZONTAL_BIT = 0x80000000u;
constexpr uint32_t TILED_FLIP_VERTICAL_BIT = 0x40000000u;
constexpr uint32_t TILED_FLIP_DIAGONAL_BIT = 0x20000000u;
constexpr uint32_t TILED_ROTATE_HEX_120_BIT = 0x10000000u;
constexpr uint32_t TILED_FLIP_BITS = 0xF0000000u;

// The same flags packed into the low bits of one byte.
constexpr uint8_t TILED_FLIP_H = 1;
constexpr uint8_t TILED_FLIP_V = 2;
constexpr uint8_t TILED_FLIP_D = 4;
constexpr uint8_t TILED_ROTATE_120 = 8;

struct TiledGid {
  uint32_t id = 0;    // flip bits cleared; 0 is "no tile"
  uint8_t flips = 0;  // TILED_FLIP_* / TILED_ROTATE_120
};
TiledGid DecodeGid(uint32_t raw);

struct TiledPoint {
  double x = 0, y = 0;
};

// An axis-aligned box in world units (y up).
struct TiledWorldRect {
  Vec2 min, max;
  Vec2 Center() const { return Vec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f); }
  Vec2 Size() const { return Vec2(max.x - min.x, max.y - min.y); }
};

struct TiledObject {
  int id = 0;
  std::string name;
  std::string type;  // "type", or "class" as Tiled 1.9 writes it; a tile object
                     // without one takes its tile's type
  double x = 0, y = 0, width = 0, height = 0;  // pixels
  double rotation = 0;                          // degrees, clockwise on screen
  bool visible = true;
  uint32_t gid = 0;  // tile objects only, flip bits cleared
  uint8_t flips = 0;
  bool point = false;
  bool ellipse = false;
  std::vector<TiledPoint> polygon;   // pixels, relative to (x, y)
  std::vector<TiledPoint> polyline;  // pixels, relative to (x, y)
  TiledProperties properties;        // a tile object also gets its tile's
                                     // properties that it does not override
  double offsetX = 0, offsetY = 0;   // pixel offset of the layers holding it

  bool IsTile() const { return gid != 0; }
  // (x, y) in world units: the marker's world position. For a tile object
  // that is its bottom-left corner, for a rectangle its top-left corner.
  Vec2 WorldPosition(const TiledMap& map) const;
  // The centre of the rectangle or tile, rotation included.
  Vec2 WorldCenter(const TiledMap& map) const;
  Vec2 WorldSize(const TiledMap& map) const;
  // Counter-clockwise degrees in world space.
  float WorldAngle() const { return static_cast<float>(-rotation); }
  // The box covered by the rectangle or tile (the bounds of the rotated box
  // when rotated).
  TiledWorldRect WorldRect(const TiledMap& map) const;
  // The polygon's or polyline's points in world units, rotation included.
  std::vector<Vec2> WorldPoints(const TiledMap& map) const;
};

// What every layer has. Layers inside group layers are listed flat in file
// order; `path` is "group/child" for them (just the name at the top level),
// their offsets include the groups' and they are visible only when every
// enclosing group is.
struct TiledLayerBase {
  int id = 0;
  std::string name;
  std::string path;
  std::string type;  // the layer's class (Tiled 1.9 on), usually empty
  bool visible = true;
  double opacity = 1.0;
  double offsetX = 0, offsetY = 0;  // pixels
  TiledProperties properties;
};

struct TiledTileLayer : TiledLayerBase {
  int width = 0, height = 0;
  std::vector<uint32_t> gids;   // row-major, flip bits cleared, 0 empty
  std::vector<uint8_t> flips;   // per cell, TILED_FLIP_* bits

  // 0 outside the layer.
  uint32_t GidAt(int column, int row) const;
  uint8_t FlipsAt(int column, int row) const;
};

struct TiledObjectGroup : TiledLayerBase {
  std::vector<TiledObject> objects;  // file order
};

struct TiledImageLayer : TiledLayerBase {
  std::string image;                // as written
  std::filesystem::path imagePath;  // resolved against the map's folder
};

struct TiledLayer {
  std::variant<TiledTileLayer, TiledObjectGroup, TiledImageLayer> content;

  const TiledLayerBase& Base() const;
  const TiledTileLayer* AsTileLayer() const { return std::get_if<TiledTileLayer>(&content); }
  const TiledObjectGroup* AsObjectGroup() const { return std::get_if<TiledObjectGroup>(&content); }
  const TiledImageLayer* AsImageLayer() const { return std::get_if<TiledImageLayer>(&content); }
};

struct TiledTile {
  uint32_t id = 0;  // local id in its tileset
  std::string type;
  TiledProperties properties;
  std::string image;                // image-collection tilesets only
  std::filesystem::path imagePath;  // resolved against the tileset's folder
};

struct TiledTileset {
  uint32_t firstGid = 1;
  std::string name;
  int tileWidth = 0, tileHeight = 0;
  int tileCount = 0;
  int columns = 0;
  int margin = 0, spacing = 0;
  std::string image;                // as written
  std::filesystem::path imagePath;  // resolved against the tileset's folder
  int imageWidth = 0, imageHeight = 0;
  std::filesystem::path source;     // the external file, empty when embedded
  TiledProperties properties;
  std::vector<TiledTile> tiles;     // only tiles with data, by id

  // Whether the cleared gid names a tile of this set.
  bool Contains(uint32_t gid) const;
  const TiledTile* Tile(uint32_t localId) const;
};

class TiledMap {
 public:
  static constexpr float DEFAULT_WORLD_TOP = 6.0f;

  std::filesystem::path path;  // absolute when loaded from a file
  int width = 0, height = 0;   // tiles
  int tileWidth = 32, tileHeight = 32;
  std::string orientation = "orthogonal";
  std::string type;  // the map's class (Tiled 1.9 on), usually empty
  std::string tiledVersion;
  TiledProperties properties;
  std::vector<TiledLayer> layers;      // file order, groups flattened
  std::vector<TiledTileset> tilesets;  // by firstGid

  // World y of the map's top edge: the map property "worldTop", 6 by default.
  float WorldTop() const;
  // Pixel position to world units: (px / tile width, worldTop - py / tile height).
  Vec2 ToWorld(double px, double py) const;

  // The tileset holding a gid (flip bits are cleared first); null for 0 or
  // a gid no tileset holds.
  const TiledTileset* TilesetFor(uint32_t gid) const;
  std::optional<uint32_t> LocalId(uint32_t gid) const;
  // The tile's extra data (type, properties), null when it has none.
  const TiledTile* TileFor(uint32_t gid) const;

  // By path ("group/child") or, failing that, the first with that name.
  const TiledTileLayer* FindTileLayer(std::string_view nameOrPath) const;
  const TiledObjectGroup* FindObjectGroup(std::string_view nameOrPath) const;
  std::vector<const TiledTileLayer*> TileLayers() const;
  std::vector<const TiledObjectGroup*> ObjectGroups() const;

  // Reads a map file, or returns the copy parsed before from the same
  // absolute path. On failure returns null and puts a message naming the file
  // and the place in `error`; failures are not cached.
  static std::shared_ptr<const TiledMap> Load(const std::filesystem::path& file,
                                              std::string* error);
  // Parses map text; `file` names it in messages and anchors relative paths
  // (external tilesets, images). Not cached.
  static std::shared_ptr<const TiledMap> Parse(std::string_view text,
                                               const std::filesystem::path& file,
                                               std::string* error);
  static void ClearCache();
};

}  // namespace engine
