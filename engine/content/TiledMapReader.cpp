// Reading Tiled JSON maps and tilesets into TiledMap, with a cache of parsed
// files. Every problem in a file becomes one message naming the file and the
// place; nothing thrown inside the reader leaves it.

#include <algorithm>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/TiledMap.h"
#include "engine/core/FileRead.h"

namespace engine {

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Turns the JSON text of a Tiled map into a TiledMap that callers share as read-only.
// TiledMap::Load resolves the path, consults the cache under one mutex and reads the file;
// TiledMap::Parse takes text directly and bypasses the cache. Both go through ParseMap, where a
// Reader walks the JSON from the root down, filling the map and throwing LoadError at the first
// problem, which ParseMap turns into a null result and a message. Inside the Reader the order
// matters: tilesets are read and sorted before layers, and tile ids are checked against them last,
// when both are complete.
struct LoadError {
  std::string message;
};

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// How far a group nests layers, and a custom class its members, before the
// file is taken as damaged.
constexpr int MAX_NESTING = 64;

// A short rendering of a JSON value for messages. Structured values are only
// named: dumping a damaged, deeply nested one could exhaust the stack.
std::string Show(const json& v) {
  if (v.is_array()) return "an array";
  if (v.is_object()) return "an object";
  std::string s = v.dump();
  if (s.size() > 40) s = s.substr(0, 37) + "...";
  return s;
}

// Maps and tilesets are outside files: regular files of a bounded size only.
bool ReadText(const fs::path& file, std::string& text, std::string& why) {
  return ReadRegularFile(file, MAX_CONTENT_FILE_BYTES, text, why);
}

// Whether a value nests deeper than `limit`, found without recursion.
bool NestsDeeperThan(const json& root, int limit) {
  std::vector<std::pair<const json*, int>> todo{{&root, 0}};
  while (!todo.empty()) {
    auto [v, depth] = todo.back();
    todo.pop_back();
    if (depth > limit) return true;
    if (v->is_structured()) {
      for (const json& child : *v) todo.push_back({&child, depth + 1});
    }
  }
  return false;
}

// The position part of a parse error: "line 3, column 7: syntax error ...".
std::string DescribeParseError(const json::parse_error& e) {
  std::string m = e.what();
  const std::string marker = "parse error at ";
  if (auto p = m.find(marker); p != std::string::npos) return m.substr(p + marker.size());
  if (auto p = m.find("] "); p != std::string::npos) return m.substr(p + 2);
  return m;
}

class Reader {
 public:
  Reader(std::string label, fs::path mapDir) : label_(std::move(label)), mapDir_(std::move(mapDir)) {}

  std::shared_ptr<TiledMap> ReadMap(std::string_view text) {
    json root = ParseJson(text, "");
    auto map = std::make_shared<TiledMap>();
    ReadMapFields(root, *map);
    return map;
  }

 private:
  std::string label_;
  fs::path mapDir_;

  // Builds "label: where: what", leaving out an empty place, as in: a.json: layer "ground": has no
  // "width". Since it never returns, callers can go on to use a value right after the check that
  // guards it.
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    std::string m = label_;
    if (!where.empty()) m += ": " + where;
    m += ": " + what;
    throw LoadError{std::move(m)};
  }

  json ParseJson(std::string_view text, const std::string& where) const {
    try {
      return json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
      Fail(where, "not valid JSON: " + DescribeParseError(e));
    }
  }

  // Null means the key is absent or o is not an object. A key written as an explicit JSON null
  // still gives a non-null pointer, so callers that treat null as missing test for it separately.
  // The pointer refers into the parsed document and must not outlive it.
  static const json* Find(const json& o, const char* key) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
  }

  // A missing or null key takes the default, or fails when there is none. A value of the wrong
  // kind fails even if a default exists, so a typing error in the file is not silently replaced.
  int64_t Int(const json& o, const char* key, const std::string& where,
              std::optional<int64_t> def = std::nullopt) const {
    const json* v = Find(o, key);
    if (!v || v->is_null()) {
      if (def) return *def;
      Fail(where, std::string("has no ") + Quote(key));
    }
    // The parser stores non-negative whole numbers as unsigned, and is_number_integer is true for
    // those too. The unsigned case must therefore come first, or a value above the int64_t maximum
    // would reach the signed read and wrap. A number written as 3.0 is a float and is refused
    // below.
    if (v->is_number_unsigned()) {
      uint64_t u = v->get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        Fail(where, Quote(key) + " is out of range: " + Show(*v));
      }
      return static_cast<int64_t>(u);
    }
    if (v->is_number_integer()) return v->get<int64_t>();
    Fail(where, Quote(key) + " must be a whole number, not " + Show(*v));
  }

  // Reads through 64 bits first, so a value such as 3000000000 is reported as out of range instead
  // of being narrowed to a wrong int. The default passes through the same range test, so it has to
  // be at least min.
  int SmallInt(const json& o, const char* key, const std::string& where, std::optional<int64_t> def,
               int64_t min) const {
    int64_t v = Int(o, key, where, def);
    if (v < min || v > std::numeric_limits<int>::max()) {
      Fail(where, Quote(key) + " is out of range: " + std::to_string(v));
    }
    return static_cast<int>(v);
  }

  double Number(const json& o, const char* key, const std::string& where,
                std::optional<double> def = std::nullopt) const {
    const json* v = Find(o, key);
    if (!v || v->is_null()) {
      if (def) return *def;
      Fail(where, std::string("has no ") + Quote(key));
    }
    if (!v->is_number()) Fail(where, Quote(key) + " must be a number, not " + Show(*v));
    return v->get<double>();
  }

  bool Bool(const json& o, const char* key, const std::string& where, bool def) const {
    const json* v = Find(o, key);
    if (!v || v->is_null()) return def;
    if (!v->is_boolean()) Fail(where, Quote(key) + " must be true or false, not " + Show(*v));
    return v->get<bool>();
  }

  std::string String(const json& o, const char* key, const std::string& where,
                     std::optional<std::string> def = std::nullopt) const {
    const json* v = Find(o, key);
    if (!v || v->is_null()) {
      if (def) return *def;
      Fail(where, std::string("has no ") + Quote(key));
    }
    if (!v->is_string()) Fail(where, Quote(key) + " must be text, not " + Show(*v));
    return v->get<std::string>();
  }

  // Tiled names an object's, tile's or layer's kind "type" up to 1.8 and
  // "class" in 1.9; read whichever is set.
  std::string TypeOrClass(const json& o, const std::string& where) const {
    // A non-empty "type" wins when both keys are set; an empty one counts as unset and lets
    // "class" speak.
    std::string t = String(o, "type", where, "");
    return t.empty() ? String(o, "class", where, "") : t;
  }

  // Accepts the full 32 bits, up to 4294967295, because Tiled keeps flip flags in the top bits of
  // a tile number. Negative numbers are stored as signed and fractions as floats, so the unsigned
  // test rejects both.
  uint32_t RawGid(const json& v, const std::string& where, const std::string& what) const {
    if (!v.is_number_unsigned() || v.get<uint64_t>() > 0xFFFFFFFFull) {
      Fail(where, what + " is not a tile id: " + Show(v));
    }
    return static_cast<uint32_t>(v.get<uint64_t>());
  }

  // The declared type decides how the value is read, and a value that does not fit it is an error
  // rather than a conversion. The one leniency is "float", which also takes whole numbers, since 3
  // is a valid way to write 3.0. A missing or null list gives an empty set.
  TiledProperties ReadProperties(const json& owner, const std::string& where) const {
    TiledProperties props;
    const json* arr = Find(owner, "properties");
    if (!arr || arr->is_null()) return props;
    if (!arr->is_array()) {
      Fail(where, "\"properties\" must be an array (the format Tiled writes since 1.2)");
    }
    size_t i = 0;
    for (const json& p : *arr) {
      std::string owned = (where.empty() ? "" : where + " ");
      if (!p.is_object()) Fail(owned + "property #" + std::to_string(i), "is not an object");
      TiledProperty prop;
      // Until the name is known, the property can be identified in messages by its index alone;
      // after this line pw names it.
      prop.name = String(p, "name", owned + "property #" + std::to_string(i));
      std::string pw = owned + "property " + Quote(prop.name);
      prop.type = String(p, "type", pw, "string");
      prop.propertyType = String(p, "propertytype", pw, "");
      const json* v = Find(p, "value");
      if (!v) Fail(pw, "has no value");
      auto mismatch = [&]() {
        Fail(pw, "declared " + Quote(prop.type) + " but its value is " + Show(*v));
      };
      if (prop.type == "string" || prop.type == "file" || prop.type == "color") {
        if (!v->is_string()) mismatch();
        prop.value = v->get<std::string>();
      } else if (prop.type == "int" || prop.type == "object") {
        // Same order as in Int: unsigned first, with values beyond int64_t refused before the cast
        // could turn them negative.
        if (v->is_number_unsigned()) {
          if (v->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            mismatch();
          }
          prop.value = static_cast<int64_t>(v->get<uint64_t>());
        } else if (v->is_number_integer()) {
          prop.value = v->get<int64_t>();
        } else {
          mismatch();
        }
      } else if (prop.type == "float") {
        if (!v->is_number()) mismatch();
        prop.value = v->get<double>();
      } else if (prop.type == "bool") {
        if (!v->is_boolean()) mismatch();
        prop.value = v->get<bool>();
      } else if (prop.type == "class") {
        if (!v->is_object()) mismatch();
        // Must run before dump, which recurses once per level and could overflow the stack on a
        // deeply nested value. The members are then kept as JSON text, not as parsed properties.
        if (NestsDeeperThan(*v, MAX_NESTING)) Fail(pw, "nests its members too deeply");
        prop.value = v->dump();
      } else {
        Fail(pw, "has an unknown type " + Quote(prop.type));
      }
      props.Set(std::move(prop));
      ++i;
    }
    return props;
  }

  void ReadMapFields(const json& root, TiledMap& map) {
    if (!root.is_object()) Fail("", "not a Tiled map (the file is not a JSON object)");
    std::string kind = String(root, "type", "", "map");
    if (kind != "map") Fail("", "not a Tiled map (its type is " + Quote(kind) + ")");
    // Establishes that the key exists, which the unchecked dereference of Find further down relies
    // on. Whether it is an array is tested there.
    if (!Find(root, "layers")) Fail("", "not a Tiled map (it has no \"layers\")");
    if (Bool(root, "infinite", "map", false)) {
      Fail("", "infinite maps are not supported: turn off \"Infinite\" in the map properties");
    }
    map.width = SmallInt(root, "width", "map", std::nullopt, 1);
    map.height = SmallInt(root, "height", "map", std::nullopt, 1);
    map.tileWidth = SmallInt(root, "tilewidth", "map", std::nullopt, 1);
    map.tileHeight = SmallInt(root, "tileheight", "map", std::nullopt, 1);
    map.orientation = String(root, "orientation", "map", "orthogonal");
    if (map.orientation != "orthogonal") {
      Fail("map", "orientation " + Quote(map.orientation) + " is not supported: use orthogonal");
    }
    // "type" at the root holds the kind of document, tested above, so the map's own class can come
    // from "class" alone. Layers are in the same position.
    map.type = String(root, "class", "map", "");
    map.tiledVersion = String(root, "tiledversion", "map", "");
    map.properties = ReadProperties(root, "map");
    // Checked while loading, so a wrongly typed value is reported with the file's name instead of
    // surfacing when the property is used.
    if (const TiledProperty* top = map.properties.Get("worldTop")) {
      if (!top->TryFloat()) Fail("map property \"worldTop\"", "must be an int or a float");
    }

    if (const json* sets = Find(root, "tilesets"); sets && !sets->is_null()) {
      if (!sets->is_array()) Fail("map", "\"tilesets\" must be an array");
      int i = 0;
      for (const json& entry : *sets) map.tilesets.push_back(ReadTileset(entry, i++));
    }
    // Leaves the tilesets ascending by firstGid, whatever order the file lists them in; equal
    // values keep their file order. It has to follow the loop, since the "#" in tileset messages
    // counts file positions.
    std::stable_sort(map.tilesets.begin(), map.tilesets.end(),
                     [](const TiledTileset& a, const TiledTileset& b) { return a.firstGid < b.firstGid; });

    const json& layers = *Find(root, "layers");
    if (!layers.is_array()) Fail("map", "\"layers\" must be an array");
    // The defaults are neutral: no path, no offset, visible, opacity 1. Top-level layers thus keep
    // their own values unchanged.
    Inherited top;
    ReadLayers(layers, top, map.layers);
    CheckGids(map);
  }

  TiledTileset ReadTileset(const json& entry, int index) {
    std::string where = "tileset #" + std::to_string(index);
    if (!entry.is_object()) Fail(where, "is not an object");
    int64_t first = Int(entry, "firstgid", where);
    // Ids from this bit upwards would overlap the flag bits of a tile number, so the range ends
    // just below it. Zero is refused because it stands for an empty cell.
    if (first < 1 || first >= static_cast<int64_t>(TILED_ROTATE_HEX_120_BIT)) {
      Fail(where, "\"firstgid\" is out of range: " + std::to_string(first));
    }
    TiledTileset ts;
    if (const json* src = Find(entry, "source"); src && !src->is_null()) {
      std::string source = String(entry, "source", where);
      where = "tileset " + Quote(source);
      // The source is relative to the map's folder. From "maps", "../tiles/a.tsj" becomes
      // "tiles/a.tsj"; its folder "tiles" is then passed on, so an image "a.png" inside resolves
      // to "tiles/a.png". An embedded tileset uses the map's folder instead.
      fs::path file = (mapDir_ / source).lexically_normal();
      std::string text, why;
      if (!ReadText(file, text, why)) Fail(where, file.string() + ": " + why);
      json body;
      try {
        body = json::parse(text);
      } catch (const json::parse_error& e) {
        // Parsed here rather than through ParseJson so that the message can add this hint, an XML
        // tileset being a likely reason for the failure.
        std::string hint = fs::path(source).extension() == ".tsx"
                               ? " (an XML tileset: save it as JSON, .tsj)"
                               : "";
        Fail(where, "not valid JSON" + hint + ": " + DescribeParseError(e));
      }
      if (!body.is_object() || String(body, "type", where, "tileset") != "tileset") {
        Fail(where, "not a Tiled tileset");
      }
      ReadTilesetBody(body, where, file.parent_path(), ts);
      ts.source = file;
    } else {
      ReadTilesetBody(entry, where, mapDir_, ts);
    }
    // Taken from the map's entry, not the tileset file: the same tileset can start at a different
    // number in each map that uses it.
    ts.firstGid = static_cast<uint32_t>(first);
    return ts;
  }

  void ReadTilesetBody(const json& o, const std::string& where, const fs::path& dir,
                       TiledTileset& ts) const {
    ts.name = String(o, "name", where, "");
    // The sizes are optional and fall back to 0, so 0 in these fields can mean that the file did
    // not say. Negative values are refused.
    ts.tileWidth = SmallInt(o, "tilewidth", where, 0, 0);
    ts.tileHeight = SmallInt(o, "tileheight", where, 0, 0);
    ts.tileCount = SmallInt(o, "tilecount", where, 0, 0);
    ts.columns = SmallInt(o, "columns", where, 0, 0);
    ts.margin = SmallInt(o, "margin", where, 0, 0);
    ts.spacing = SmallInt(o, "spacing", where, 0, 0);
    ts.image = String(o, "image", where, "");
    if (!ts.image.empty()) ts.imagePath = (dir / ts.image).lexically_normal();
    ts.imageWidth = SmallInt(o, "imagewidth", where, 0, 0);
    ts.imageHeight = SmallInt(o, "imageheight", where, 0, 0);
    ts.properties = ReadProperties(o, where);
    if (const json* tiles = Find(o, "tiles"); tiles && !tiles->is_null()) {
      if (!tiles->is_array()) Fail(where, "\"tiles\" must be an array");
      for (const json& t : *tiles) {
        if (!t.is_object()) Fail(where, "a tile entry is not an object");
        TiledTile tile;
        // The id is read first so that the messages after it can name the tile. Ids are local to
        // the tileset and start at 0, unlike the map-wide numbers used by layers.
        int64_t id = Int(t, "id", where + " tile");
        if (id < 0 || id >= static_cast<int64_t>(TILED_ROTATE_HEX_120_BIT)) {
          Fail(where + " tile", "\"id\" is out of range: " + std::to_string(id));
        }
        tile.id = static_cast<uint32_t>(id);
        std::string tw = where + " tile " + std::to_string(id);
        tile.type = TypeOrClass(t, tw);
        tile.properties = ReadProperties(t, tw);
        tile.image = String(t, "image", tw, "");
        if (!tile.image.empty()) tile.imagePath = (dir / tile.image).lexically_normal();
        ts.tiles.push_back(std::move(tile));
      }
      // Leaves the entries ascending by id, with duplicates in file order. The list holds just the
      // tiles the file describes, so an index into it is not a tile id.
      std::stable_sort(ts.tiles.begin(), ts.tiles.end(),
                       [](const TiledTile& a, const TiledTile& b) { return a.id < b.id; });
    }
  }

  // What a group layer passes down to the layers inside it.
  struct Inherited {
    // Names of the enclosing groups joined with "/", empty at the top level.
    std::string path;
    double offsetX = 0, offsetY = 0;
    bool visible = true;
    double opacity = 1.0;
    int depth = 0;
  };

  // Flattens the tree: a group adds no layer of its own, and its children are appended to out in
  // file order at the point where the group stood. Messages and the path field keep the full
  // route, such as "indoor/walls".
  void ReadLayers(const json& arr, const Inherited& parent, std::vector<TiledLayer>& out) {
    for (const json& l : arr) {
      if (!l.is_object()) Fail(parent.path.empty() ? "map" : "layer " + Quote(parent.path),
                               "a layer entry is not an object");
      std::string name = String(l, "name", "layer", "");
      std::string path = parent.path.empty() ? name : parent.path + "/" + name;
      std::string where = "layer " + Quote(path);
      std::string kind = String(l, "type", where);

      TiledLayerBase base;
      base.id = SmallInt(l, "id", where, 0, std::numeric_limits<int>::min());
      base.name = name;
      base.path = path;
      base.type = String(l, "class", where, "");
      // Visibility is combined with and, opacity multiplied, offsets added. A layer at offset 5
      // and opacity 0.5 inside a group at offset 10 and opacity 0.5 ends up at 15 and 0.25, and a
      // hidden group hides everything inside it.
      base.visible = parent.visible && Bool(l, "visible", where, true);
      base.opacity = parent.opacity * Number(l, "opacity", where, 1.0);
      base.offsetX = parent.offsetX + Number(l, "offsetx", where, 0.0);
      base.offsetY = parent.offsetY + Number(l, "offsety", where, 0.0);
      base.properties = ReadProperties(l, where);

      if (kind == "group") {
        // Top-level groups see depth 0, so 64 nested groups pass and the 65th fails. This bounds
        // the recursion below.
        if (parent.depth >= MAX_NESTING) Fail(where, "groups are nested too deeply");
        Inherited inner{path, base.offsetX, base.offsetY, base.visible, base.opacity,
                        parent.depth + 1};
        if (const json* kids = Find(l, "layers"); kids && !kids->is_null()) {
          if (!kids->is_array()) Fail(where, "\"layers\" must be an array");
          ReadLayers(*kids, inner, out);
        }
      } else if (kind == "tilelayer") {
        TiledTileLayer t;
        static_cast<TiledLayerBase&>(t) = std::move(base);
        ReadTileData(l, where, t);
        out.push_back(TiledLayer{std::move(t)});
      } else if (kind == "objectgroup") {
        TiledObjectGroup g;
        // The base must be in place before ReadObjects runs, because each object copies the
        // group's combined offsets from it. Moving from base is fine here: one branch runs per
        // layer, and where is a separate string.
        static_cast<TiledLayerBase&>(g) = std::move(base);
        ReadObjects(l, where, g);
        out.push_back(TiledLayer{std::move(g)});
      } else if (kind == "imagelayer") {
        TiledImageLayer im;
        static_cast<TiledLayerBase&>(im) = std::move(base);
        im.image = String(l, "image", where, "");
        if (!im.image.empty()) im.imagePath = (mapDir_ / im.image).lexically_normal();
        out.push_back(TiledLayer{std::move(im)});
      } else {
        Fail(where, "unknown layer type " + Quote(kind));
      }
    }
  }

  // Fills gids and flips in step, row by row from the top, with one entry per cell in each.
  // Tiled's CSV form appears in JSON as a plain array of numbers.
  void ReadTileData(const json& l, const std::string& where, TiledTileLayer& t) const {
    if (Find(l, "chunks")) {
      Fail(where, "holds the chunks of an infinite map: turn off \"Infinite\" in the map properties");
    }
    std::string encoding = String(l, "encoding", where, "csv");
    std::string compression = String(l, "compression", where, "");
    const json* data = Find(l, "data");
    if (encoding != "csv" || !compression.empty() || (data && data->is_string())) {
      std::string how = Quote(encoding);
      if (!compression.empty()) how += " with compression " + Quote(compression);
      Fail(where, "tile layer encoding " + how + " is not supported: save as CSV/array");
    }
    t.width = SmallInt(l, "width", where, std::nullopt, 0);
    t.height = SmallInt(l, "height", where, std::nullopt, 0);
    if (!data || !data->is_array()) Fail(where, "has no tile \"data\" array");
    // Multiplied in 64 bits: two ints just under 2^31 give less than 2^62, where an int product
    // would overflow. Requiring equality also means the reserves below are bounded by what the
    // file really contains, not by the size it claims.
    uint64_t expected = static_cast<uint64_t>(t.width) * static_cast<uint64_t>(t.height);
    if (data->size() != expected) {
      Fail(where, "has " + std::to_string(data->size()) + " tiles, but width x height is " +
                      std::to_string(t.width) + " x " + std::to_string(t.height) + " = " +
                      std::to_string(expected));
    }
    t.gids.reserve(data->size());
    t.flips.reserve(data->size());
    size_t i = 0;
    for (const json& v : *data) {
      TiledGid g = DecodeGid(RawGid(v, where, "tile #" + std::to_string(i)));
      t.gids.push_back(g.id);
      // An empty cell carries no flips, even if the file left flag bits set on it.
      t.flips.push_back(g.id ? g.flips : 0);
      ++i;
    }
  }

  // An absent or null key gives an empty list, which is how an object without that shape looks
  // afterwards. Both coordinates of a point are required.
  std::vector<TiledPoint> ReadPoints(const json& o, const char* key, const std::string& where) const {
    std::vector<TiledPoint> pts;
    const json* arr = Find(o, key);
    if (!arr || arr->is_null()) return pts;
    if (!arr->is_array()) Fail(where, Quote(key) + " must be an array of points");
    for (const json& p : *arr) {
      if (!p.is_object()) Fail(where, Quote(key) + " holds a point that is not an object");
      pts.push_back({Number(p, "x", where + " " + key + " point"),
                     Number(p, "y", where + " " + key + " point")});
    }
    return pts;
  }

  void ReadObjects(const json& l, const std::string& layerWhere, TiledObjectGroup& g) const {
    const json* arr = Find(l, "objects");
    if (!arr || arr->is_null()) return;
    if (!arr->is_array()) Fail(layerWhere, "\"objects\" must be an array");
    size_t i = 0;
    for (const json& o : *arr) {
      // The index serves until the id and name are read; from then on messages use those, which
      // can be searched for in Tiled.
      std::string where = layerWhere + ", object #" + std::to_string(i++);
      if (!o.is_object()) Fail(where, "is not an object");
      TiledObject obj;
      obj.id = SmallInt(o, "id", where, 0, std::numeric_limits<int>::min());
      obj.name = String(o, "name", where, "");
      where = layerWhere + ", object " + std::to_string(obj.id);
      if (!obj.name.empty()) where += " " + Quote(obj.name);
      // An instance lists only what differs from its template, so reading it alone would turn an
      // inherited width into 0 without a word.
      if (const json* tpl = Find(o, "template")) {
        Fail(where, "uses the object template " + Show(*tpl) +
                        ": templates are not supported, detach the object in Tiled");
      }
      obj.type = TypeOrClass(o, where);
      obj.x = Number(o, "x", where);
      obj.y = Number(o, "y", where);
      obj.width = Number(o, "width", where, 0.0);
      obj.height = Number(o, "height", where, 0.0);
      obj.rotation = Number(o, "rotation", where, 0.0);
      obj.visible = Bool(o, "visible", where, true);
      if (const json* gid = Find(o, "gid"); gid && !gid->is_null()) {
        TiledGid d = DecodeGid(RawGid(*gid, where, "\"gid\""));
        obj.gid = d.id;
        obj.flips = d.id ? d.flips : 0;
      }
      obj.point = Bool(o, "point", where, false);
      obj.ellipse = Bool(o, "ellipse", where, false);
      obj.polygon = ReadPoints(o, "polygon", where);
      obj.polyline = ReadPoints(o, "polyline", where);
      obj.properties = ReadProperties(o, where);
      // The position stays as the file gives it and the layer offset is stored beside it, so code
      // that places the object has to add the two.
      obj.offsetX = g.offsetX;
      obj.offsetY = g.offsetY;
      g.objects.push_back(std::move(obj));
    }
  }

  // Every tile must come from a tileset; tile objects take their tile's type
  // and properties where they set none of their own.
  void CheckGids(TiledMap& map) const {
    for (auto& layer : map.layers) {
      if (const TiledTileLayer* t = layer.AsTileLayer()) {
        for (size_t i = 0; i < t->gids.size(); ++i) {
          uint32_t gid = t->gids[i];
          if (gid != 0 && !map.TilesetFor(gid)) {
            // Turns the flat index back into a cell: with width 10, index 23 is column 3, row 2.
            // The minimum of 1 keeps the division defined.
            size_t w = static_cast<size_t>(std::max(t->width, 1));
            Fail("layer " + Quote(t->path),
                 "tile id " + std::to_string(gid) + " at column " + std::to_string(i % w) +
                     ", row " + std::to_string(i / w) + " has no tileset");
          }
        }
      } else if (auto* g = std::get_if<TiledObjectGroup>(&layer.content)) {
        for (auto& obj : g->objects) {
          // Plain shapes, points and other objects without a tile have nothing to look up or
          // inherit.
          if (obj.gid == 0) continue;
          if (!map.TilesetFor(obj.gid)) {
            Fail("layer " + Quote(g->path) + ", object " + std::to_string(obj.id),
                 "tile id " + std::to_string(obj.gid) + " has no tileset");
          }
          // Null is normal here: a tile can belong to a tileset that has no entry describing it.
          // Values set on the object win, so an object with its own "hp" keeps it and gains just
          // the properties it lacks.
          if (const TiledTile* tile = map.TileFor(obj.gid)) {
            if (obj.type.empty()) obj.type = tile->type;
            for (const auto& p : tile->properties) {
              if (!obj.properties.Has(p.name)) obj.properties.Set(p);
            }
          }
        }
      }
    }
  }
};

// The boundary for exceptions thrown by the reader. LoadError does not derive from std::exception,
// so it needs its own clause, and its message already carries the label that the other two add.
// The error pointer may be null; on success the string is cleared, so an old message does not
// linger.
std::shared_ptr<const TiledMap> ParseMap(std::string_view text, const std::string& label,
                                         const fs::path& path, std::string* error) {
  try {
    Reader reader(label, path.parent_path());
    std::shared_ptr<TiledMap> map = reader.ReadMap(text);
    map->path = path;
    if (error) error->clear();
    return map;
  } catch (const LoadError& e) {
    if (error) *error = e.message;
  } catch (const std::exception& e) {
    if (error) *error = label + ": cannot be read: " + e.what();
  } catch (...) {
    if (error) *error = label + ": cannot be read";
  }
  return nullptr;
}

// A static local is created on first use, and the language makes that creation thread-safe, so
// start-up order across source files does not matter.
std::mutex& CacheMutex() {
  static std::mutex m;
  return m;
}

// The caller must hold CacheMutex for as long as it uses the returned reference.
std::unordered_map<std::string, std::shared_ptr<const TiledMap>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<const TiledMap>> cache;
  return cache;
}

}  // namespace

// With an empty path the parent folder is empty too, so relative tilesets and images resolve
// against the current directory.
std::shared_ptr<const TiledMap> TiledMap::Parse(std::string_view text, const fs::path& file,
                                                std::string* error) {
  return ParseMap(text, file.empty() ? std::string("(map text)") : file.string(), file, error);
}

// A cached map is returned without looking at the disk again, so edits to the map or its tilesets
// show up only after ClearCache. Failures are not stored, and the next call tries the file afresh.
std::shared_ptr<const TiledMap> TiledMap::Load(const fs::path& file, std::string* error) {
  std::error_code ec;
  fs::path key = fs::absolute(file, ec);
  if (ec) key = file;
  // Resolves links and dot segments so that different spellings of one file share a cache entry:
  // "maps/a.json" and "maps/./a.json" give the same key. If that fails, the path is tidied as text
  // alone.
  fs::path canonical = fs::weakly_canonical(key, ec);
  key = ec ? key.lexically_normal() : canonical;

  // Held while parsing, so two callers never parse the same file twice.
  std::lock_guard lock(CacheMutex());
  auto& cache = Cache();
  if (auto it = cache.find(key.string()); it != cache.end()) {
    if (error) error->clear();
    return it->second;
  }
  std::string text, why;
  if (!ReadText(key, text, why)) {
    if (error) *error = file.string() + ": " + why;
    return nullptr;
  }
  // Messages use the path as the caller wrote it, while the resolved key becomes the map's path
  // and the base for its tilesets and images.
  auto map = ParseMap(text, file.string(), key, error);
  if (map) cache.emplace(key.string(), map);
  return map;
}

// Drops the cache's own references. Maps that callers still hold stay alive through their shared
// pointers, and a later Load yields a separate object.
void TiledMap::ClearCache() {
  std::lock_guard lock(CacheMutex());
  Cache().clear();
}

}  // namespace engine
