// Building an object tree from a map: tile sprites where the tiles are,
// outlines on solid layers, map objects where the map puts them.
#include <gtest/gtest.h>

#include "engine/content/TiledLevel.h"
#include "engine/core/GameObject.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/content/tiled_test_files.h"

using namespace engine;
using namespace tiledtest;

namespace {

// Goes through the parser's text entry point without writing a file, so the path given only serves
// as the map's name. The check is a non-fatal EXPECT because gtest's ASSERT macros cannot be used
// in a function that returns a value. The parser's message is streamed into the failure.
std::shared_ptr<const TiledMap> ParseMap(const json& m) {
  std::string error;
  auto map = TiledMap::Parse(m.dump(), "/tmp/Test.tmj", &error);
  EXPECT_TRUE(map) << error;
  return map;
}

// The id handed to tileSprite is local to its tileset: map id 1 arrives as 0 and becomes "tile0",
// while map id 4 arrives as 3 and gets the empty name that means "draw nothing".
TiledBuildHooks NamedHooks() {
  TiledBuildHooks h;
  h.tileSprite = [](const TiledMap&, const TiledTileset&, uint32_t id) {
    return id == 3 ? std::string() : "tile" + std::to_string(id);  // tile 3 is not drawn
  };
  // Every layer not called "decor" counts as solid, so a layer's name alone decides in these tests
  // whether it gets edge colliders.
  h.isSolid = [](const TiledTileLayer& l) { return l.name != "decor"; };
  return h;
}

}  // namespace

TEST(TiledLevel, TilesAreDrawnAtTheirCellsWithTheirFlips) {
  engine::testing::TestWorld world;
  const uint32_t H = TILED_FLIP_HORIZONTAL_BIT;
  // Row by row this is 1, empty, flipped 2, then 4, empty, empty. It covers a plain tile, a
  // mirrored tile, empty cells and a tile that has an id but no sprite.
  json m = Map(3, 2, json::array({TileLayer("decor", 3, 2, {1, 0, H | 2, 4, 0, 0})}));
  // A top of 0 makes the expected centres easy to read: row 0 spans y 0 to -1 with its centre at
  // -0.5, and row 1 has its centre at -1.5.
  m["properties"] = json::array({{{"name", "worldTop"}, {"type", "float"}, {"value", 0}}});
  auto map = ParseMap(m);
  GameObject* root = GameObject::Create("root");
  BuildTiledTree(*map, *root, NamedHooks());

  Transform* decor = root->transform()->Find("decor");
  ASSERT_NE(decor, nullptr);
  EXPECT_EQ(decor->childCount(), 0) << "no object per tile";
  auto* tiles = decor->gameObject()->GetComponent<TilemapRenderer>();
  ASSERT_NE(tiles, nullptr);
  EXPECT_EQ(tiles->tileCount(), 2);  // the empty cells and tile 3 draw nothing
  // The third entry is the cell holding map id 4. It reports an empty sprite name, yet its centre
  // is still worked out from column and row.
  struct Want {
    int col, row;
    const char* sprite;
    float x, y;
    bool flipX;
  } want[] = {{0, 0, "tile0", 0.5f, -0.5f, false}, {2, 0, "tile1", 2.5f, -0.5f, true}, {0, 1, "", 0.5f, -1.5f, false}};
  for (const Want& w : want) {
    SCOPED_TRACE(w.col * 10 + w.row);
    EXPECT_EQ(tiles->TileAt(w.col, w.row), w.sprite);
    EXPECT_EQ(tiles->FlipXAt(w.col, w.row), w.flipX);
    EXPECT_FALSE(tiles->FlipYAt(w.col, w.row));
    EXPECT_FLOAT_EQ(tiles->CellCenter(w.col, w.row).x, w.x);
    EXPECT_FLOAT_EQ(tiles->CellCenter(w.col, w.row).y, w.y);
  }
  // The hooks call "decor" not solid, so its tiles must leave no collider behind.
  EXPECT_TRUE(decor->gameObject()->GetComponents<EdgeCollider>().empty());
}

TEST(TiledLevel, SolidLayersGetOneClosedChainPerRegionEvenWhenHidden) {
  engine::testing::TestWorld world;
  // The rows read "##.#." and "##.##": a 2 x 2 block and an L of three tiles, kept apart by the
  // empty third column. That makes two regions and so two chains.
  json layer = TileLayer("ground", 5, 2, {1, 1, 0, 1, 0, 1, 1, 0, 1, 1});
  // Hiding the layer must remove only the drawing. Collision still has to be built, which lets a
  // map carry invisible walls.
  layer["visible"] = false;
  auto map = ParseMap(Map(5, 2, json::array({layer})));
  GameObject* root = GameObject::Create("root");
  BuildTiledTree(*map, *root, NamedHooks());
  Transform* ground = root->transform()->Find("ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->gameObject()->GetComponent<TilemapRenderer>(), nullptr) << "a hidden layer is not drawn";
  auto chains = ground->gameObject()->GetComponents<EdgeCollider>();
  ASSERT_EQ(chains.size(), 2u);
  for (EdgeCollider* c : chains) EXPECT_TRUE(c->loop);
}

TEST(TiledLevel, ObjectsStandWhereTheMapPutsThem) {
  engine::testing::TestWorld world;
  json objects = json::array({
      {{"id", 1}, {"name", "spot"}, {"type", "start"}, {"x", 64}, {"y", 96}, {"width", 0}, {"height", 0}, {"point", true}},
      {{"id", 2}, {"name", ""}, {"type", "checkpoint"}, {"x", 32}, {"y", 0}, {"width", 32}, {"height", 96}},
      {{"id", 3}, {"name", "turned"}, {"type", "t"}, {"x", 0}, {"y", 0}, {"width", 0}, {"height", 0},
       {"point", true}, {"rotation", 90}},
  });
  auto map = ParseMap(Map(4, 4, json::array({ObjectGroup("markers", objects)})));
  GameObject* root = GameObject::Create("root");
  // Moving the root away from zero shows that objects are placed relative to it: their world x
  // must include the 100.
  root->transform()->SetPosition({100, 0, 0});
  std::vector<std::string> seen;
  TiledBuildHooks h;
  // The hooks write into one shared list, so the test checks the order of the calls as well as
  // their arguments.
  h.onObjectGroup = [&](GameObject& g, const TiledObjectGroup&) { seen.push_back("group " + g.name); };
  h.onObject = [&](GameObject& o, const TiledObject& t, const TiledObjectGroup&) { seen.push_back(o.name + "/" + t.type); };
  h.afterObjectGroup = [&](GameObject& g, const TiledObjectGroup&) { seen.push_back("after " + g.name); };
  BuildTiledTree(*map, *root, h);

  // The group hook runs before its objects, the objects follow in file order, and the closing hook
  // runs last. Object 2 has an empty name, so its game object is named after its type.
  EXPECT_EQ(seen, (std::vector<std::string>{"group markers", "spot/start", "checkpoint/checkpoint", "turned/t",
                                            "after markers"}));
  Transform* group = root->transform()->Find("markers");
  ASSERT_EQ(group->childCount(), 3);
  // A point at its point; a rectangle at its centre; all relative to the root.
  Vec3 spot = group->GetChild(0)->position(), box = group->GetChild(1)->position();
  // With 32 pixels to a unit and the default top of 6, pixel (64, 96) is 2 right and 3 down: x =
  // 100 + 2, y = 6 - 3. The rectangle's centre is at pixel (48, 48), which gives 1.5 both ways.
  EXPECT_FLOAT_EQ(spot.x, 102);
  EXPECT_FLOAT_EQ(spot.y, 6 - 3);
  EXPECT_FLOAT_EQ(box.x, 101.5f);
  EXPECT_FLOAT_EQ(box.y, 6 - 1.5f);
  // The map turns clockwise for positive angles, the engine's z angle counter-clockwise, so 90
  // becomes -90.
  EXPECT_FLOAT_EQ(group->GetChild(2)->localEulerAngles().z, -90);
}
