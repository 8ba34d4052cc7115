// Reading well-formed Tiled maps: layers, objects, tilesets, flip bits,
// world coordinates and the cache.

#include <gtest/gtest.h>

#include "engine/content/TiledMap.h"
#include "tests/engine/content/tiled_test_files.h"

using namespace engine;
using namespace tiledtest;

namespace {

// Goes through a real file, so paths and the cache take part as well. Loaded maps are cached by
// path, so a test that loads two maps from one folder must give them different names or it would
// get the first one back.
std::shared_ptr<const TiledMap> LoadOk(const TempDir& dir, const json& map,
                                       const std::string& name = "Level1.tmj") {
  std::string error;
  auto m = TiledMap::Load(dir.Write(name, map.dump(2)), &error);
  EXPECT_TRUE(m) << error;
  return m;
}

// Starts from the fields common to the objects in these tests and lets extra add to them or
// replace them. "type" and "class" are left out of the defaults so that a test can check what
// happens when neither is there.
json Object(int id, json extra = json::object()) {
  json o = {{"id", id}, {"name", ""}, {"x", 0}, {"y", 0}, {"width", 0}, {"height", 0},
            {"rotation", 0}, {"visible", true}};
  o.update(extra);
  return o;
}

}  // namespace

// The kind is stored under "type" or "class" depending on the Tiled version, and both must end up
// in the same field. An empty "type" does not hide a filled "class", and having neither gives an
// empty string instead of an error.
TEST(TiledMapLoad, ReadsObjectKindFromTypeOrClass) {
  TempDir dir;
  json objects = json::array({
      Object(1, {{"type", "turtle"}}),                    // Tiled 1.8
      Object(2, {{"class", "mushroom"}}),                 // Tiled 1.9
      Object(3, {{"type", ""}, {"class", "coin"}}),       // empty type, class set
      Object(4),                                          // neither
  });
  auto map = LoadOk(dir, Map(4, 2, json::array({ObjectGroup("enemies", objects)})));
  ASSERT_TRUE(map);
  const TiledObjectGroup* g = map->FindObjectGroup("enemies");
  ASSERT_TRUE(g);
  ASSERT_EQ(g->objects.size(), 4u);
  const char* expected[] = {"turtle", "mushroom", "coin", ""};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(g->objects[i].type, expected[i]) << i;
}

TEST(TiledMapLoad, ClearsFlipBitsOfTileIdsAndRecordsThem) {
  struct Case {
    uint32_t raw;
    uint8_t flips;
  };
  // With the first tileset starting at 1, id 7 is local tile 6. Each case adds flags to this same
  // id, so every result must come back to 7 whatever bits were set.
  const uint32_t base = 7;
  const Case cases[] = {
      {base, 0},
      {base | TILED_FLIP_HORIZONTAL_BIT, TILED_FLIP_H},
      {base | TILED_FLIP_VERTICAL_BIT, TILED_FLIP_V},
      {base | TILED_FLIP_DIAGONAL_BIT, TILED_FLIP_D},
      {base | TILED_ROTATE_HEX_120_BIT, TILED_ROTATE_120},
      {base | TILED_FLIP_HORIZONTAL_BIT | TILED_FLIP_VERTICAL_BIT, TILED_FLIP_H | TILED_FLIP_V},
      {base | TILED_FLIP_HORIZONTAL_BIT | TILED_FLIP_DIAGONAL_BIT, TILED_FLIP_H | TILED_FLIP_D},
      {base | TILED_FLIP_BITS, TILED_FLIP_H | TILED_FLIP_V | TILED_FLIP_D | TILED_ROTATE_120},
  };
  TempDir dir;
  const int n = static_cast<int>(std::size(cases));
  json data = json::array();
  // The raw values are unsigned, so an id with the highest bit set is written as a large positive
  // number and not as a negative one.
  for (const Case& c : cases) data.push_back(c.raw);
  // The same ids also as tile objects.
  json objects = json::array();
  for (int i = 0; i < n; ++i) {
    objects.push_back(Object(i + 1, {{"gid", cases[i].raw}, {"width", 32}, {"height", 32}}));
  }
  // A second tileset so that an unmasked id would land in the wrong one.
  json sets = json::array({Tileset(1, 16), Tileset(17, 16)});
  // The helper gives both tilesets the same name, so without this the name check below could not
  // tell which one was found.
  sets[1]["name"] = "other";
  auto map = LoadOk(dir, Map(n, 1, json::array({TileLayer("ground", n, 1, data),
                                                            ObjectGroup("things", objects)}),
                                         sets));
  ASSERT_TRUE(map);
  const TiledTileLayer* layer = map->FindTileLayer("ground");
  const TiledObjectGroup* things = map->FindObjectGroup("things");
  ASSERT_TRUE(layer && things);
  // The same ids are read back by two routes, as layer cells and as tile objects, and both must
  // split them into a bare id and a set of flips.
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(testing::Message() << "raw id 0x" << std::hex << cases[i].raw);
    EXPECT_EQ(layer->GidAt(i, 0), base);
    EXPECT_EQ(layer->FlipsAt(i, 0), cases[i].flips);
    EXPECT_EQ(things->objects[i].gid, base);
    EXPECT_EQ(things->objects[i].flips, cases[i].flips);
    // These lookups are given the raw id with its flags still on, so they have to mask it
    // themselves. A caller need not strip the bits first.
    const TiledTileset* ts = map->TilesetFor(cases[i].raw);
    ASSERT_TRUE(ts);
    EXPECT_EQ(ts->name, "ground");
    // The local id is the bare id minus the tileset's first id: 7 - 1 = 6.
    EXPECT_EQ(map->LocalId(cases[i].raw), base - 1);
  }
}

TEST(TiledMapLoad, FindsTheTilesetOfEachId) {
  // Built in memory without a file, so only the lookup is under test.
  TiledMap map;
  TiledTileset a, b;
  // Set a covers ids 1 to 10 and set b covers 11 to 15. The cases sit on both ends of each range.
  // Id 16 shows that the last set ends at its tile count, and id 0 is the empty cell that belongs
  // to no set.
  a.firstGid = 1, a.tileCount = 10, a.image = "a.png", a.name = "a";
  b.firstGid = 11, b.tileCount = 5, b.image = "b.png", b.name = "b";
  map.tilesets = {a, b};
  struct Case {
    uint32_t gid;
    const char* set;  // null: none
    uint32_t local;
  };
  const Case cases[] = {{0, nullptr, 0}, {1, "a", 0},  {10, "a", 9},
                        {11, "b", 0},    {15, "b", 4}, {16, nullptr, 0}};
  for (const Case& c : cases) {
    const TiledTileset* ts = map.TilesetFor(c.gid);
    if (!c.set) {
      EXPECT_EQ(ts, nullptr) << c.gid;
      // A missing local id must differ from local id 0, which is a real tile: id 1 gives 0 but id
      // 0 gives nothing. The local value in the table is ignored for these cases.
      EXPECT_FALSE(map.LocalId(c.gid)) << c.gid;
    } else {
      ASSERT_TRUE(ts) << c.gid;
      EXPECT_EQ(ts->name, c.set) << c.gid;
      EXPECT_EQ(map.LocalId(c.gid), c.local) << c.gid;
    }
  }
}

// Two different base folders are involved: the tileset's path is relative to the map in "levels",
// while the image's path is relative to the tileset in "tilesets". The map is put in a folder of
// its own so that mixing them up would show.
TEST(TiledMapLoad, ReadsAnExternalTilesetRelativeToTheMap) {
  TempDir dir;
  json tsj = {{"type", "tileset"}, {"name", "blocks"}, {"tilewidth", 32}, {"tileheight", 32},
              {"tilecount", 4}, {"columns", 2}, {"image", "img/blocks.png"},
              {"tiles", json::array({{{"id", 2}, {"type", "brick"},
                                      {"properties", json::array({{{"name", "hits"},
                                                                   {"type", "int"},
                                                                   {"value", 3}}})}}})}};
  dir.Write("tilesets/blocks.tsj", tsj.dump());
  // The first id of an external tileset comes from the map and not from the tileset file, since
  // another map may place the same file elsewhere in its id range. Here it follows directly after
  // the 16 embedded tiles.
  json sets = json::array({Tileset(1, 16), {{"firstgid", 17}, {"source", "../tilesets/blocks.tsj"}}});
  // Id 19 is local tile 19 - 17 = 2, the one described in the tileset file as a "brick" with 3
  // hits. The first object sets nothing itself, while the second overrides both the type and the
  // hits.
  json objects = json::array({Object(1, {{"gid", 19}, {"width", 32}, {"height", 32}}),
                              Object(2, {{"gid", 19}, {"type", "hidden"},
                                         {"properties", json::array({{{"name", "hits"},
                                                                      {"type", "int"},
                                                                      {"value", 9}}})}})});
  auto map = LoadOk(dir, Map(2, 1, json::array({TileLayer("ground", 2, 1, {17, 20}),
                                                ObjectGroup("blocks", objects)}), sets),
                    "levels/Level2.tmj");
  ASSERT_TRUE(map);
  ASSERT_EQ(map->tilesets.size(), 2u);
  const TiledTileset& ts = map->tilesets[1];
  EXPECT_EQ(ts.name, "blocks");
  EXPECT_EQ(ts.firstGid, 17u);
  EXPECT_EQ(ts.tileCount, 4);
  // The expected path is normalised because the map's reference goes up through "..", which must
  // not remain in the stored path.
  EXPECT_EQ(ts.source, (dir.Path() / "tilesets/blocks.tsj").lexically_normal());
  EXPECT_EQ(ts.imagePath, (dir.Path() / "tilesets/img/blocks.png").lexically_normal());
  // Compares addresses: the lookup returns a pointer to the map's own tileset entry, not to a
  // copy. Id 20 is local tile 3, the last of the four.
  EXPECT_EQ(map->TilesetFor(20), &ts);
  const TiledTile* tile = map->TileFor(19);
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->type, "brick");
  // Tile objects take their tile's type and properties unless they set their own.
  const auto& objs = map->FindObjectGroup("blocks")->objects;
  EXPECT_EQ(objs[0].type, "brick");
  EXPECT_EQ(objs[0].properties.GetInt("hits"), 3);
  EXPECT_EQ(objs[1].type, "hidden");
  EXPECT_EQ(objs[1].properties.GetInt("hits"), 9);
}

TEST(TiledMapLoad, FlattensGroupLayersInFileOrderWithPaths) {
  TempDir dir;
  // Offset and hidden state are set on the group and not on the layer inside it, so they have to
  // be handed down.
  json inner = {{"type", "group"}, {"name", "inner"}, {"offsetx", 32}, {"visible", false},
                {"layers", json::array({ObjectGroup("markers", json::array())})}};
  json outer = {{"type", "group"}, {"name", "secret"}, {"offsety", 64},
                {"layers", json::array({TileLayer("ground", 2, 1, {0, 0}), inner})}};
  json layers = json::array({TileLayer("decor", 2, 1, {0, 0}), outer,
                             ObjectGroup("enemies", json::array())});
  auto map = LoadOk(dir, Map(2, 1, layers));
  ASSERT_TRUE(map);
  // Groups get no entry of their own. What remains is the four real layers in file order, with the
  // nested ones standing where their group stood.
  ASSERT_EQ(map->layers.size(), 4u);
  struct Expect {
    const char* name;
    const char* path;
    double offsetX, offsetY;
    bool visible;
  };
  // Offsets add up on the way down: "markers" gets 32 across from "inner" and 64 down from
  // "secret". It is also not visible, because a group around it is hidden, while "ground" in the
  // outer group stays visible.
  const Expect expected[] = {{"decor", "decor", 0, 0, true},
                             {"ground", "secret/ground", 0, 64, true},
                             {"markers", "secret/inner/markers", 32, 64, false},
                             {"enemies", "enemies", 0, 0, true}};
  for (size_t i = 0; i < 4; ++i) {
    const TiledLayerBase& b = map->layers[i].Base();
    EXPECT_EQ(b.name, expected[i].name);
    EXPECT_EQ(b.path, expected[i].path);
    EXPECT_EQ(b.offsetX, expected[i].offsetX) << b.path;
    EXPECT_EQ(b.offsetY, expected[i].offsetY) << b.path;
    EXPECT_EQ(b.visible, expected[i].visible) << b.path;
  }
  // A layer can be found by its full path or by its bare name, and both must give the same object.
  EXPECT_EQ(map->FindTileLayer("secret/ground"), map->layers[1].AsTileLayer());
  EXPECT_EQ(map->FindTileLayer("ground"), map->layers[1].AsTileLayer());
  // The lookup also checks the kind: a tile layer of that name does not count as an object group.
  EXPECT_EQ(map->FindObjectGroup("ground"), nullptr);
  EXPECT_EQ(map->ObjectGroups().size(), 2u);
}

TEST(TiledMapLoad, ConvertsPixelsToWorldUnitsWithYUp) {
  TempDir dir;
  json objects = json::array({
      // A 2x1-tile rectangle whose top-left corner is at pixel (64, 320).
      Object(1, {{"type", "limit"}, {"x", 64}, {"y", 320}, {"width", 64}, {"height", 32}}),
      // A tile object: its y is its bottom edge.
      Object(2, {{"gid", 1}, {"x", 96}, {"y", 320}, {"width", 32}, {"height", 32}}),
      // A point marker.
      Object(3, {{"point", true}, {"x", 16}, {"y", 48}}),
  });
  json withTop = Map(10, 16, json::array({ObjectGroup("m", objects)}));
  withTop["properties"] = json::array({{{"name", "worldTop"}, {"type", "float"}, {"value", 2.5}}});
  auto plain = LoadOk(dir, Map(10, 16, json::array({ObjectGroup("m", objects)})), "a.tmj");
  auto shifted = LoadOk(dir, withTop, "b.tmj");
  ASSERT_TRUE(plain && shifted);

  // Without a worldTop property the top edge of the map is at 6. The rule is x = px / 32 and y =
  // top - py / 32, so pixel (320, 96) gives (10, 6 - 3).
  EXPECT_FLOAT_EQ(plain->WorldTop(), 6.0f);
  EXPECT_EQ(plain->ToWorld(0, 0), Vec2(0, 6));
  EXPECT_EQ(plain->ToWorld(0, 16 * 32), Vec2(0, -10));  // a 16-tile map ends at -10
  EXPECT_EQ(plain->ToWorld(320, 96), Vec2(10, 3));
  EXPECT_FLOAT_EQ(shifted->WorldTop(), 2.5f);
  // The property moves only the vertical origin: x stays 10 and y becomes 2.5 - 3 = -0.5.
  EXPECT_EQ(shifted->ToWorld(320, 96), Vec2(10, -0.5f));

  const auto& o = plain->FindObjectGroup("m")->objects;
  // A plain object's position is its top-left corner: (64 / 32, 6 - 320 / 32) = (2, -4). The size
  // is 2 x 1 and y points up, so the centre lies half a unit below that corner and the rectangle
  // reaches down to -5.
  EXPECT_EQ(o[0].WorldPosition(*plain), Vec2(2, -4));
  EXPECT_EQ(o[0].WorldCenter(*plain), Vec2(3, -4.5f));
  EXPECT_EQ(o[0].WorldSize(*plain), Vec2(2, 1));
  TiledWorldRect r = o[0].WorldRect(*plain);
  EXPECT_EQ(r.min, Vec2(2, -5));
  EXPECT_EQ(r.max, Vec2(4, -4));

  // Same y in the file as the rectangle, but here the position is the bottom-left corner. The
  // centre is therefore half a unit above it, and the rectangle runs up from -4 to -3 instead of
  // down.
  EXPECT_EQ(o[1].WorldPosition(*plain), Vec2(3, -4));
  EXPECT_EQ(o[1].WorldCenter(*plain), Vec2(3.5f, -3.5f));
  r = o[1].WorldRect(*plain);
  EXPECT_EQ(r.min, Vec2(3, -4));
  EXPECT_EQ(r.max, Vec2(4, -3));

  EXPECT_EQ(o[2].WorldPosition(*plain), Vec2(0.5f, 4.5f));
  EXPECT_EQ(shifted->FindObjectGroup("m")->objects[2].WorldPosition(*shifted), Vec2(0.5f, 1));
}

TEST(TiledMapLoad, RotatedRectangleTurnsAboutItsOrigin) {
  TiledMap map;
  TiledObject o;
  // Unturned, the box would span x 2 to 4 and y 3 to 4, with its centre at (3, 3.5). That is (1,
  // -0.5) from the origin at (2, 4). A quarter turn clockwise makes it (-0.5, -1), so the centre
  // moves to (1.5, 3).
  o.x = 64, o.y = 64, o.width = 64, o.height = 32, o.rotation = 90;  // clockwise on screen
  // Turned a quarter clockwise about (2, 4): the box hangs left of the origin.
  Vec2 c = o.WorldCenter(map);
  // The turn may go through sine and cosine, so the results are compared with a tolerance.
  EXPECT_NEAR(c.x, 1.5f, 1e-5);
  EXPECT_NEAR(c.y, 3.0f, 1e-5);
  // The rectangle is the upright box around the turned shape, so width and height change places: 1
  // wide and 2 high.
  TiledWorldRect r = o.WorldRect(map);
  EXPECT_NEAR(r.min.x, 1.0f, 1e-5);
  EXPECT_NEAR(r.max.x, 2.0f, 1e-5);
  EXPECT_NEAR(r.min.y, 2.0f, 1e-5);
  EXPECT_NEAR(r.max.y, 4.0f, 1e-5);
  EXPECT_FLOAT_EQ(o.WorldAngle(), -90.0f);
}

TEST(TiledMapLoad, ObjectLayerOffsetMovesItsObjects) {
  TempDir dir;
  json group = ObjectGroup("m", json::array({Object(1, {{"x", 32}, {"y", 32},
                                                        {"polyline", json::array({{{"x", 0}, {"y", 0}},
                                                                                  {{"x", 64}, {"y", -32}}})}})}));
  // The offset is added in pixels before the conversion. The object's y of 32 becomes 0, which is
  // the top at 6, and its x becomes 64, which is 2.
  group["offsetx"] = 32;
  group["offsety"] = -32;
  auto map = LoadOk(dir, Map(4, 4, json::array({group})));
  ASSERT_TRUE(map);
  const TiledObject& o = map->FindObjectGroup("m")->objects[0];
  EXPECT_EQ(o.WorldPosition(*map), Vec2(2, 6));
  std::vector<Vec2> pts = o.WorldPoints(*map);
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_EQ(pts[0], Vec2(2, 6));
  // Polyline points are relative to their object. The second one is at pixel (64 + 64, 0 - 32),
  // and a negative pixel y lies above the map's top: (4, 7).
  EXPECT_EQ(pts[1], Vec2(4, 7));
}

TEST(TiledMapLoad, CachesByAbsolutePathUntilCleared) {
  TempDir dir;
  auto file = dir.Write("Level3.tmj", Map(2, 1, json::array({TileLayer("ground", 2, 1, {1, 0})})).dump());
  std::string error;
  auto first = TiledMap::Load(file, &error);
  ASSERT_TRUE(first) << error;
  // The same file by another spelling of its path.
  auto again = TiledMap::Load(dir.Path() / "." / "sub" / ".." / "Level3.tmj", &error);
  // Compares the shared pointers, so it proves that the second call returned the same map and not
  // an equal one read again.
  EXPECT_EQ(again, first);
  EXPECT_EQ(first->path, std::filesystem::weakly_canonical(file));

  // A changed file is read again only once the cache is cleared.
  dir.Write("Level3.tmj", Map(3, 1, json::array({TileLayer("ground", 3, 1, {1, 0, 1})})).dump());
  // The file now says 3, but the cached map still says 2. Code that rewrites a map must clear the
  // cache to see the change.
  EXPECT_EQ(TiledMap::Load(file, &error)->width, 2);
  TiledMap::ClearCache();
  auto fresh = TiledMap::Load(file, &error);
  ASSERT_TRUE(fresh) << error;
  // This holds because first still owns the old map: clearing the cache does not pull it from
  // under its users, and a new map cannot be given its address.
  EXPECT_NE(fresh, first);
  EXPECT_EQ(fresh->width, 3);
}

TEST(TiledMapLoad, FailedLoadIsNotCached) {
  TempDir dir;
  auto file = dir.Write("Level4.tmj", "{ broken");
  std::string error;
  EXPECT_FALSE(TiledMap::Load(file, &error));
  EXPECT_FALSE(error.empty());
  // The same path is repaired without clearing the cache, so this load works only if the failure
  // left nothing behind.
  dir.Write("Level4.tmj", Map(1, 1, json::array({TileLayer("ground", 1, 1, {1})})).dump());
  EXPECT_TRUE(TiledMap::Load(file, &error)) << error;
  // The string still held the earlier message before this load, so a successful load has to empty
  // it.
  EXPECT_TRUE(error.empty());
}
