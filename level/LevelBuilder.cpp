/*
 * Turns Tiled map files into level object trees and serves them as templates by path. A path asked
 * of the provider goes to LevelTemplate, which parses the file and keeps a template whose build
 * calls Build. Build reads the map properties, switches to a corrected copy when worldTop or a
 * layer offset is out of range, and then BuildTiledTree calls back through hooks for tiles,
 * layers, groups and objects. Bad content is reported and then skipped or built at default values,
 * so that one mistake does not cost the whole level. Kept templates are shared static state until
 * ClearCache.
 */
#include "level/LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <unordered_map>

#include "art/GameArt.h"
#include "core/Layers.h"
#include "level/LevelObjectRegistry.h"
#include "level/LevelReport.h"
#include "level/LoadTiledEnemy.h"
#include "core/MapLevel.h"
#include "level/MapObject.h"
#include "engine/content/TiledLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;

namespace {

// The closing slash is part of the match, so a folder whose name merely starts the same way does
// not count.
constexpr std::string_view LEVEL_FOLDERS[] = {"LevelObject/", "NoelLevel/"};

// A function's static is made on first use, so the map exists however early a template is asked
// for. std::less<> lets find take a string_view without building a string.
std::map<std::string, TemplateRef, std::less<>>& Kept() {
  static std::map<std::string, TemplateRef, std::less<>> m;
  return m;
}

// Checks the raw number before it is cast to the enum. A new theme must be added here too, or maps
// that use it are reported and keep the default.
bool ValidTheme(int64_t v) {
  switch (v) {
    case MapLevel::MAP_WINTER: case MapLevel::MAP_SPRING: case MapLevel::BOSS_MAP: case MapLevel::MAP_DUNGOEN:
    case MapLevel::MAP_DESERT: case MapLevel::MAP_GHOST_CASTLE: case MapLevel::MAP_WEDDING_CASTLE:
    case MapLevel::MAP_WINTER_NOEL: return true;
    default: return false;
  }
}
bool ValidHidden(int64_t v) {
  switch (v) {
    case MapLevel::NONE_MAP: case MapLevel::UNDER_WATER_MAP: case MapLevel::UNDER_HIDDEN_MAP:
    case MapLevel::SKY_MAP: case MapLevel::HIDDEN_MAP: return true;
    default: return false;
  }
}

// How far from the origin, in world units, anything in a level may stand:
// far beyond any real level, and well inside what float positions and the
// physics hold.
constexpr double MAX_EXTENT = 100000;

// The limit itself passes and the sign does not matter; NaN and infinity fail.
bool InExtent(double units) { return std::isfinite(units) && std::fabs(units) <= MAX_EXTENT; }

// worldTop must leave every position a number; a missing one is the default.
bool SaneWorldTop(const TiledMap& map) {
  // A worldTop that is no number counts as bad as well, so Build replaces it just like one that is
  // too large.
  const TiledProperty* p = map.properties.Get("worldTop");
  if (!p) return true;
  std::optional<double> v = p->TryFloat();
  return v && InExtent(*v);
}

// Why an object's numbers cannot be built into a place in the level; empty when they can.
std::string OutOfExtent(const TiledMap& map, const TiledObject& o) {
  // A missing or zero tile size falls back to 32, which avoids dividing by zero. Lengths are
  // judged in tiles: with 32 pixel tiles an x of 3200000 is 100000 and passes, 3200032 is 100001
  // and fails.
  const double tw = map.tileWidth > 0 ? map.tileWidth : 32, th = map.tileHeight > 0 ? map.tileHeight : 32;
  auto show = [](const char* name, double v) { return std::string(name) + " " + std::to_string(v); };
  if (!InExtent((o.x + o.offsetX) / tw)) return show("x", o.x);
  if (!InExtent((o.y + o.offsetY) / th)) return show("y", o.y);
  // InExtent ignores the sign, so negative sizes need a test of their own.
  if (!InExtent(o.width / tw) || o.width < 0) return show("width", o.width);
  if (!InExtent(o.height / th) || o.height < 0) return show("height", o.height);
  if (!std::isfinite(o.rotation)) return show("rotation", o.rotation);
  // Outline points are relative to their object, so they are checked by themselves and not added
  // to its position.
  for (const auto* line : {&o.polygon, &o.polyline})
    for (const TiledPoint& pt : *line)
      if (!InExtent(pt.x / tw) || !InExtent(pt.y / th)) return "a point of its outline";
  return {};
}

// Fills the level's typeMap and mapHidden; a rejected value leaves the field as it was. worldTop
// is just checked and reported here, and Build deals with its value. Any other property name is an
// error, which catches misspellings.
void ApplyMapProperties(const TiledMap& map, MapLevel& level, LevelReport& report) {
  using Kind = LevelObjectRegistry::FieldKind;
  for (const TiledProperty& p : map.properties) {
    std::string err;
    if (p.name == "worldTop") {
      if (!LevelObjectRegistry::CheckKind(p, Kind::Float, &err)) report.Error("map", "bad property: " + err);
      else if (!SaneWorldTop(map)) report.Error("map", "bad property: worldTop " + p.ToText() + " is out of range");
    } else if (p.name == "typeMap" || p.name == "mapHidden") {
      if (!LevelObjectRegistry::CheckKind(p, Kind::Int, &err)) {
        report.Error("map", "bad property: " + err);
        continue;
      }
      // Whole numbers beyond 64 bits (a float property of 1e30) are no kind either.
      int64_t v = LevelObjectRegistry::IntValue(p).value_or(-1);
      if (p.name == "typeMap") {
        if (ValidTheme(v)) level.typeMap = static_cast<MapLevel::TypeMap>(v);
        else report.Error("map", "bad property: typeMap " + std::to_string(v) + " is no theme");
      } else {
        if (ValidHidden(v)) level.mapHidden = static_cast<MapLevel::TypeMapHidden>(v);
        else report.Error("map", "bad property: mapHidden " + std::to_string(v) + " is no secret-area kind");
      }
    } else {
      report.Error("map", "unknown property '" + p.name + "'");
    }
  }
}

// Names an object for the report: id 12 called door in the layer items gives "object 12 'door'
// (layer items)", and the quoted part drops out when the name is empty.
std::string ObjectPlace(const TiledObject& o, const TiledObjectGroup& g) {
  std::string s = "object " + std::to_string(o.id);
  if (!o.name.empty()) s += " '" + o.name + "'";
  return s + " (layer " + g.name + ")";
}

// The tile sprite: tilesets use the generated images "tiles_<theme>.png",
// whose tile i is GameTileNames(theme)[i].
std::string TileSprite(const TiledTileset& ts, uint32_t localId, LevelReport& report) {
  // Just the file name counts, without folder or extension. The rfind from position 0 below is a
  // test for the prefix, and what follows it must be a known theme.
  std::string stem = std::filesystem::path(ts.image).stem().string();
  const std::string prefix = "tiles_";
  if (stem.rfind(prefix, 0) == 0) {
    std::string suffix = stem.substr(prefix.size());
    for (const std::string& s : TileThemeSuffixes()) {
      if (s != suffix) continue;
      std::vector<std::string> names = GameTileNames(s);
      if (localId < names.size()) return names[localId];
      // Returning here keeps a bad tile number in a known tileset from also being reported as an
      // unknown tileset.
      report.Error("tileset " + ts.name, "tile " + std::to_string(localId) + " is not one of the game's tiles");
      return {};
    }
  }
  report.Error("tileset " + ts.name, "image '" + ts.image + "' is not one of the game's tilesets (tiles_<theme>.png)");
  return {};
}

struct TileLayerKind {
  const char* name;
  bool solid;
  const char* tag;
  int layer;
  const char* sortingLayer;
  int order;
};
// The hooks look up solidity, tag, layer and sorting here, so a new kind of tile layer starts with
// a row in this table. The error text in onTileLayer lists the names by hand and has to follow.
constexpr TileLayerKind TILE_LAYERS[] = {
    {"ground", true, Tags::GROUND, Layers::MAP, "Map", 0},
    {"platform", true, Tags::PLATFORM, Layers::PLATFORM, "Platform", 0},
    {"decor", false, Tags::UNTAGGED, Layers::DEFAULT, "Default", -1},
};
// Matches the exact name and returns null for an unknown layer. Such a layer is reported, is not
// solid and is drawn with the default sorting.
const TileLayerKind* KindOf(const TiledTileLayer& l) {
  for (const TileLayerKind& k : TILE_LAYERS)
    if (l.name == k.name) return &k;
  return nullptr;
}

// The type is tried as a registered factory, then as an enemy name if the group holds enemies, and
// last as an alias or template path. Objects that fail are switched off but stay in the tree,
// because CheckEnemyGroup pairs children with file objects by position.
void BuildObject(GameObject& obj, const TiledMap& map, const TiledObject& o, const TiledObjectGroup& g, int theme,
                 LevelReport& report) {
  std::string where = ObjectPlace(o, g);
  LevelObjectContext ctx{map, o, g, report, where, theme};
  // The group's component decides how a type is read, so onObjectGroup must have added it before
  // the group's objects are built.
  GameObject* groupObj = obj.transform()->parent()->gameObject();
  if (std::string bad = OutOfExtent(map, o); !bad.empty()) {
    report.Error(where, "bad position: " + bad + " is out of range; object skipped");
    // Even a switched-off object is given a finite position and rotation, so the bad numbers do
    // not stay in its transform.
    obj.transform()->SetLocalPosition({0, 0, 0});
    obj.transform()->SetLocalEulerAngles({0, 0, 0});
    obj.SetActive(false);
    return;
  }
  if (o.type.empty()) {
    report.Error(where, "object has no type");
    obj.SetActive(false);
    return;
  }
  if (const LevelObjectRegistry::Factory* f = LevelObjectRegistry::FindType(o.type)) {
    (*f)(obj, ctx);
  } else if (groupObj->GetComponent<LoadTiledEnemy>()) {
    // In an enemy group any other type is the enemy's name.
    auto* data = obj.AddComponent<MapObject>();
    // The name is stored unchecked, because the properties that help to resolve it are applied
    // later; CheckEnemyGroup does the check.
    data->mapObjType = o.type;
  } else {
    const std::string* alias = LevelObjectRegistry::FindAlias(o.type);
    std::string path = alias ? *alias : o.type;
    if (TemplateRef t = Resources::FindTemplate(path)) {
      try {
        if (t->build) t->build(obj);
      } catch (const std::exception& e) {
        // One broken template costs its object, not the rest of the level.
        report.Error(where, "template '" + path + "' failed to build: " + e.what());
        // Parts added before the exception stay on the object, so it is switched off as a whole.
        obj.SetActive(false);
        return;
      }
    } else {
      report.Error(where, "unknown object type '" + o.type + "'");
      obj.SetActive(false);
      return;
    }
  }
  // Comes last: the components whose fields the properties set must exist by now, and the file's
  // values then win over those the builder set.
  LevelObjectRegistry::ApplyProperties(obj, o.properties, where, report);
}

// Identical objects stacked on one spot (a copy pasted in place, or a file
// made to stall loading): the first is built, the copies are skipped and
// reported once per original, so building and the first physics step stay
// linear in the number of objects.
class StackedCopies {
 public:
  // True when the object repeats one already built in this group.
  bool IsCopy(const TiledObject& o) {
    // The name is left out: renaming a copy does not unstack it.
    std::string key = o.type;
    // The separator keeps neighbouring values apart: without it type "Box1" at x 2 and type "Box"
    // at x 12 would both begin "Box12.000000". to_string keeps six decimals, so smaller
    // differences count as the same spot.
    for (double v : {o.x, o.y, o.width, o.height, o.rotation}) key += '\x1f' + std::to_string(v);
    key += '\x1f' + std::to_string(o.gid) + '/' + std::to_string(o.flips);
    for (const auto* line : {&o.polygon, &o.polyline})
      for (const TiledPoint& pt : *line) key += '\x1f' + std::to_string(pt.x) + ',' + std::to_string(pt.y);
    // Objects on one spot with different properties are not copies, and both get built.
    for (const TiledProperty& p : o.properties) key += '\x1f' + p.name + '=' + p.ToText();
    // The size before the insert is the index that the push_back below will fill, so the two
    // containers must grow together.
    auto [it, added] = seen_.try_emplace(std::move(key), copies_.size());
    if (added) {
      copies_.push_back({o.id, 0});
      return false;
    }
    ++copies_[it->second].second;
    return true;
  }
  // Goes through the vector and not the hash map, so messages come out in file order.
  void Report(const TiledObjectGroup& g, LevelReport& report) const {
    for (const auto& [id, count] : copies_)
      if (count > 0)
        report.Error("layer " + g.name, std::to_string(count) + " copies of object " + std::to_string(id) +
                                            " stacked on it; skipped");
  }

 private:
  std::unordered_map<std::string, size_t> seen_;
  std::vector<std::pair<int, int>> copies_;  // original id, copies skipped
};

// Enemy markers are checked once their properties are in: a boss number that
// is not a whole number is an error, an enemy without a template yet a warning.
void CheckEnemyGroup(GameObject& group, const TiledObjectGroup& g, LevelReport& report) {
  // Collected per template, so ten enemies that lack the same template give one warning with ten
  // ids.
  std::vector<std::pair<std::string, std::vector<int>>> missing;  // template, object ids, in first-seen order
  std::unordered_map<std::string, size_t> missingAt;
  size_t i = 0;
  // Child i belongs to file object i, so i is raised before any continue. Skipped objects keep
  // their place as inactive children; removing them would shift the ids in the messages.
  for (Transform* ch : group.transform()->children()) {
    const TiledObject* o = i < g.objects.size() ? &g.objects[i] : nullptr;
    ++i;
    auto* data = ch->gameObject()->GetComponent<MapObject>();
    if (!data) continue;
    std::string error;
    auto name = LoadTiledEnemy::ResolveName(data->mapObjType, data->mapObjHealth, &error);
    if (!name) {
      report.Error(o ? ObjectPlace(*o, g) : ch->gameObject()->name, "bad property: " + error);
      continue;
    }
    std::string path = LoadTiledEnemy::ENEMY_PREFIX + name->templateName;
    if (Resources::HasTemplate(path)) continue;
    auto [at, added] = missingAt.try_emplace(path, missing.size());
    if (added) missing.push_back({path, {}});
    missing[at->second].second.push_back(o ? o->id : 0);
  }
  for (auto& [path, ids] : missing) {
    std::string list;
    for (int id : ids) list += (list.empty() ? "" : ", ") + std::to_string(id);
    report.Warning("layer " + g.name, "enemy template '" + path + "' does not exist yet (objects " + list + ")");
  }
}

// Whatever falls below y = -9 has left the level: a trap trigger the width of
// the map (and a screen beyond each end) lies just under that line.
constexpr float KILL_ZONE_TOP = -9;

// For a map 200 tiles wide with 32 pixel tiles the zone is centred at x 100 and 240 wide, so it
// spans -20 to 220. Its centre at y -10 and height of 2 put its top at -9.
void AddKillZone(const TiledMap& map, GameObject& root) {
  const float width = float(map.width) * float(map.tileWidth) / 32.0f;
  GameObject* zone = GameObject::Create("KillZone", root.transform());
  zone->tag = Tags::TRAP;
  zone->layer = Layers::TRIGGER;
  zone->transform()->SetLocalPosition({width / 2, KILL_ZONE_TOP - 1, 0});
  auto* box = zone->AddComponent<BoxCollider>(Vec2(width + 40, 2));
  box->isTrigger = true;
}

}  // namespace

// The parsed map is shared by later builds of the same template, so it is never changed;
// corrections go into a copy, made just when one is needed.
void LevelBuilder::Build(const TiledMap& parsed, GameObject& root, LevelReport& report) {
  auto* level = root.AddComponent<MapLevel>();
  ApplyMapProperties(parsed, *level, report);
  // Numbers that would put every tile or object out of place build from a
  // copy at sound values: worldTop (reported above) at its default, a tile
  // layer's offset far out at none.
  std::optional<TiledMap> fixed;
  if (!SaneWorldTop(parsed)) {
    fixed = parsed;
    fixed->properties.Set({"worldTop", "float", {}, double(TiledMap::DEFAULT_WORLD_TOP)});
  }
  const double tw = parsed.tileWidth > 0 ? parsed.tileWidth : 32, th = parsed.tileHeight > 0 ? parsed.tileHeight : 32;
  for (size_t i = 0; i < parsed.layers.size(); ++i) {
    const TiledTileLayer* t = parsed.layers[i].AsTileLayer();
    if (!t || (InExtent(t->offsetX / tw) && InExtent(t->offsetY / th))) continue;
    report.Error("layer " + t->name, "bad offset: " + std::to_string(t->offsetX) + ", " + std::to_string(t->offsetY) +
                                         " is out of range; the layer is built without it");
    // The copy may already hold a corrected worldTop or an earlier layer's fix, and copying again
    // would lose them.
    if (!fixed) fixed = parsed;
    // The copy has the same layers in the same order, so index i is the same tile layer and the
    // pointer is not null.
    auto* copy = std::get_if<TiledTileLayer>(&fixed->layers[i].content);
    copy->offsetX = copy->offsetY = 0;
  }
  // The hooks refer to this map, so the copy must live until BuildTiledTree returns.
  const TiledMap& map = fixed ? *fixed : parsed;
  // Read after ApplyMapProperties, which may have changed it from the default.
  const int theme = level->typeMap;

  TiledBuildHooks hooks;
  hooks.tileSprite = [&report](const TiledMap&, const TiledTileset& ts, uint32_t id) {
    return TileSprite(ts, id, report);
  };
  hooks.isSolid = [](const TiledTileLayer& l) {
    const TileLayerKind* k = KindOf(l);
    return k && k->solid;
  };
  hooks.tileSorting = [](const TiledTileLayer& l) {
    const TileLayerKind* k = KindOf(l);
    return k ? std::pair<std::string, int>{k->sortingLayer, k->order} : std::pair<std::string, int>{"Default", 0};
  };
  hooks.onTileLayer = [&report](GameObject& obj, const TiledTileLayer& l) {
    const TileLayerKind* k = KindOf(l);
    if (!k) {
      report.Error("layer " + l.name, "unknown tile layer (ground, platform or decor)");
      return;
    }
    obj.tag = k->tag;
    obj.layer = k->layer;
    if (!l.properties.Empty()) report.Error("layer " + l.name, "tile layers take no properties");
  };
  hooks.onObjectGroup = [&report](GameObject& obj, const TiledObjectGroup& g) {
    std::string where = "layer " + g.name;
    std::string component = g.properties.GetString("component");
    if (!component.empty()) {
      if (const LevelObjectRegistry::GroupFactory* f = LevelObjectRegistry::FindGroup(component)) (*f)(obj);
      else report.Error(where, "unknown group component '" + component + "'");
    }
    // The component must be added first, since these properties set its fields. "component" itself
    // is passed as a name to leave out, being used up above.
    LevelObjectRegistry::ApplyProperties(obj, g.properties, where, report, {"component"});
  };
  // Keyed by the group's address, so equal objects in two different layers are both built.
  std::unordered_map<const TiledObjectGroup*, StackedCopies> stacked;
  hooks.onObject = [&map, theme, &report, &stacked](GameObject& obj, const TiledObject& o, const TiledObjectGroup& g) {
    // The copy is not destroyed but parked at the origin and switched off, which keeps children
    // and file objects in step.
    if (stacked[&g].IsCopy(o)) {
      obj.transform()->SetLocalPosition({0, 0, 0});
      obj.SetActive(false);
      return;
    }
    BuildObject(obj, map, o, g, theme, report);
  };
  // Runs when the group's objects are done, so the copy counts are final and the enemy markers
  // have their properties.
  hooks.afterObjectGroup = [&report, &stacked](GameObject& obj, const TiledObjectGroup& g) {
    stacked[&g].Report(g, report);
    if (obj.GetComponent<LoadTiledEnemy>()) CheckEnemyGroup(obj, g, report);
  };
  BuildTiledTree(map, root, hooks);
  AddKillZone(map, root);
}

// A bare folder such as "LevelObject/" names no level and gives an empty path, while
// "LevelObject/Level3" becomes the asset "LevelObject/Level3.tmj".
std::filesystem::path LevelBuilder::LevelFile(std::string_view templatePath) {
  for (std::string_view folder : LEVEL_FOLDERS) {
    if (templatePath.substr(0, folder.size()) == folder && templatePath.size() > folder.size())
      return Resources::AssetPath(std::string(templatePath) + ".tmj");
  }
  return {};
}

// The switch is tested before the kept templates, so turning it off hides those too. Failures are
// not kept: a later request looks at the file again.
TemplateRef LevelBuilder::LevelTemplate(std::string_view templatePath) {
  if (!useLevelFiles) return nullptr;
  if (auto it = Kept().find(templatePath); it != Kept().end()) return it->second;
  std::filesystem::path file = LevelFile(templatePath);
  std::error_code ec;
  // The error_code form returns false on a file system error instead of throwing.
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return nullptr;
  std::string error;
  std::shared_ptr<const TiledMap> map = TiledMap::Load(file, &error);
  if (!map) {
    Log::ErrorOnce("level '" + std::string(templatePath) + "': " + error);
    return nullptr;
  }
  auto t = std::make_shared<Template>();
  t->path = std::string(templatePath);
  t->name = t->path.substr(t->path.rfind('/') + 1);
  // The template shares ownership of the parsed map and can be built many times. activeReport is
  // read at each build, not when the template is made.
  t->build = [map, name = file.filename().string()](GameObject& root) {
    if (activeReport) {
      Build(*map, root, *activeReport);
    } else {
      LevelReport report(name);
      Build(*map, root, report);
    }
  };
  Kept()[t->path] = t;
  return t;
}

void LevelBuilder::RegisterProvider() {
  static const bool once = [] {
    Resources::AddTemplateProvider([](std::string_view path) { return LevelTemplate(path); });
    return true;
  }();
  (void)once;
}

// Both caches have to go: a kept template holds its parsed map, so clearing just the files would
// still serve the old level.
void LevelBuilder::ClearCache() {
  Kept().clear();
  TiledMap::ClearCache();
}
