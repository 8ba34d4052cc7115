// Level files into level templates: the tree a file builds, and the errors for
// files the game cannot use.
#include <gtest/gtest.h>

#include <functional>

#include "core/Layers.h"
#include "level/LevelBuilder.h"
#include "level/LevelCheck.h"
#include "level/LevelObjectRegistry.h"
#include "level/LevelStart.h"
#include "world/LimitPosX.h"
#include "level/LoadBonusBlocks.h"
#include "level/LoadRevivalPos.h"
#include "level/LoadTiledEnemy.h"
#include "core/MapLevel.h"
#include "level/MapObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/content/tiled_test_files.h"
#include "world/BonusBlock.h"

using namespace engine;
using namespace tiledtest;

namespace {

// One custom property as Tiled writes it. Nothing here checks that type and value agree, which
// lets the fault cases build a property of the wrong kind.
json Prop(const std::string& name, const std::string& type, json value) {
  return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}
// A Tiled point object. x and y are pixels from the map's top left corner with y growing
// downwards; at 32 pixels a tile the level turns them into world units as x / 32 and worldTop - y
// / 32.
json Point(int id, const std::string& name, const std::string& type, double x, double y, json props = json::array()) {
  return {{"id", id}, {"name", name}, {"type", type}, {"x", x}, {"y", y}, {"width", 0}, {"height", 0},
          {"point", true}, {"properties", std::move(props)}};
}

// A 6 x 4 level: ground on the bottom row, a start, both limits, a finish, an
// enemy group and a hidden-block group.
json SmallLevel() {
  // The sizes agree with each other: 256 / 32 = 8 columns and 64 / 32 = 2 rows, room for the 13
  // tiles. Since firstgid is 1, a cell value of 3 means tile 2 of this set, and 0 means an empty
  // cell.
  json tileset = {{"firstgid", 1},  {"name", "tiles_spring"}, {"tilewidth", 32},    {"tileheight", 32},
                  {"tilecount", 13}, {"columns", 8},          {"image", "tiles_spring.png"},
                  {"imagewidth", 256}, {"imageheight", 64}};
  // The order matters: the fault cases reach these objects by index, start 0, left 1, right 2,
  // finish 3. Put new markers at the end.
  json markers = json::array({
      Point(1, "start", "start", 48, 64),
      Point(2, "left", "limit", 0, 64, json::array({Prop("isMax", "bool", false)})),
      Point(3, "right", "limit", 160, 64, json::array({Prop("isMax", "bool", true)})),
      Point(4, "finish", "finish", 128, 96),
  });
  // Shows both ways to name an enemy. The first uses the object's own type as the enemy name; the
  // second has the general type "enemy" and gives name and boss number as properties.
  json enemies = ObjectGroup("enemies", json::array({Point(5, "w", "penguin", 64, 64),
                                                    Point(6, "boss", "enemy", 96, 64,
                                                          json::array({Prop("mapObjType", "string", "skeleton"),
                                                                       Prop("mapObjHealth", "string", "7")}))}));
  // The component property is what makes a layer a working group. json::array is spelled out
  // because plain braces around a single json value can collapse into that value instead of a
  // list.
  enemies["properties"] = json::array({Prop("component", "string", "LoadTiledEnemy")});
  json hidden = ObjectGroup("hiddenBlocks", json::array({Point(7, "h", "block", 80, 48)}));
  // objType 1 is LoadBonusBlocks::HIDDEN, as the tree test confirms.
  hidden["properties"] = json::array({Prop("component", "string", "LoadBonusBlocks"), Prop("objType", "int", 1)});
  // The layer order is fixed by the tests that edit this map: ground 0, markers 1, enemies 2,
  // hiddenBlocks 3. The ground has a pit in column 2 of the bottom row and a single brick at row
  // 2, column 5.
  json map = Map(6, 4,
                 json::array({TileLayer("ground", 6, 4, {0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 3,
                                                         1, 1, 0, 1, 1, 1}),
                              ObjectGroup("markers", markers), enemies, hidden}),
                 json::array({tileset}));
  // Edited by index as well, typeMap at 0 and mapHidden at 1. worldTop 1 puts the upper edge of
  // the map at y = 1.
  map["properties"] = json::array({Prop("typeMap", "int", 6), Prop("mapHidden", "int", 2), Prop("worldTop", "float", 1)});
  return map;
}

// Points the resource system at a temporary folder for each test, so levels come from files the
// test wrote itself. Most tests write Level1, which is why templates cached by path must not pass
// from one test to the next.
class LevelLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetAssetsDir(dir.Path());
    LevelBuilder::ClearCache();
    Log::ResetCounters();
  }
  // Runs before the members are destroyed, so Resources has let go of the temporary folder by the
  // time dir ends.
  void TearDown() override {
    Resources::SetAssetsDir({});
    LevelBuilder::ClearCache();
  }
  // Overwrites the file if it exists. A test that rewrites a level already loaded or checked must
  // also clear the builder's cache, or it may get the earlier template back.
  void WriteLevel(const json& map, int n = 1) { dir.Write("LevelObject/Level" + std::to_string(n) + ".tmj", map.dump()); }
  // Hands the checker both names of a level: the file on disk with its extension, and the template
  // path without it.
  LevelReport Check(int n = 1) {
    return CheckLevelFile(dir.Path() / ("LevelObject/Level" + std::to_string(n) + ".tmj"),
                          "LevelObject/Level" + std::to_string(n));
  }

  // Declared before world, so it is destroyed after it and the folder outlasts the scene.
  TempDir dir;
  engine::testing::TestWorld world;
};

// Searches place and text joined by ": ", so one phrase can cover both, as in "map: bad property:
// typeMap 99". The flag must match exactly: true looks at errors only, false at warnings only.
bool Mentions(const LevelReport& r, const std::string& phrase, bool error = true) {
  for (const LevelProblem& p : r.problems())
    if (p.error == error && (p.where + ": " + p.what).find(phrase) != std::string::npos) return true;
  return false;
}

// Lists each problem on its own line, E for an error and W for a warning. Used in failure
// messages, which GoogleTest puts together only when a check fails.
std::string All(const LevelReport& r) {
  std::string s;
  for (const LevelProblem& p : r.problems()) s += (p.error ? "E " : "W ") + p.where + ": " + p.what + "\n";
  return s;
}

}  // namespace

TEST_F(LevelLoaderTest, AFileBuildsTheLevelTree) {
  WriteLevel(SmallLevel());
  TemplateRef t = Resources::LoadTemplate("LevelObject/Level1");
  ASSERT_TRUE(t);
  // The same template comes back the second time, not an equal copy. This is the cache that the
  // fixture has to clear.
  EXPECT_EQ(Resources::LoadTemplate("LevelObject/Level1"), t) << "kept per path";
  GameObject* root = Instantiate(t);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name, "Level1 (Clone)");
  auto* level = root->GetComponent<MapLevel>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->typeMap, MapLevel::MAP_SPRING);
  EXPECT_EQ(level->mapHidden, MapLevel::UNDER_WATER_MAP);

  // The ground: one tilemap renderer, one outline per solid region (the pit splits it).
  Transform* ground = root->transform()->Find("ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->gameObject()->tag, Tags::GROUND);
  EXPECT_EQ(ground->gameObject()->layer, Layers::MAP);
  // Columns 0 and 1 form one region, columns 3 to 5 the other. The brick at row 2, column 5 rests
  // on the second, so it adds no third outline.
  EXPECT_EQ(ground->gameObject()->GetComponents<EdgeCollider>().size(), 2u);
  auto* tiles = ground->gameObject()->GetComponent<TilemapRenderer>();
  ASSERT_NE(tiles, nullptr);
  // Five tiles in the bottom row and the brick above; empty cells are not counted.
  EXPECT_EQ(tiles->tileCount(), 6);
  EXPECT_EQ(tiles->sortingLayerName(), "Map");
  EXPECT_EQ(tiles->TileAt(5, 2), "brick_spring");  // row 2, column 5: tile 2 of the tileset
  // The centre of a cell is half a tile in from its corner: x = 5 + 0.5 and y = 1 - (2 + 0.5) =
  // -1.5.
  Vec3 at = tiles->CellCenter(5, 2);
  EXPECT_FLOAT_EQ(at.x, 5.5f);
  EXPECT_FLOAT_EQ(at.y, 1 - 2.5f);  // worldTop 1

  // Markers: placed in world units, with their components and fields.
  GameObject* right = root->transform()->Find("markers/right")->gameObject();
  ASSERT_NE(right->GetComponent<LimitPosX>(), nullptr);
  EXPECT_TRUE(right->GetComponent<LimitPosX>()->isMax);
  // Pixel 160 / 32 = 5 across, and 1 - 64 / 32 = -1 for the height.
  EXPECT_FLOAT_EQ(right->transform()->position().x, 5);
  EXPECT_FLOAT_EQ(right->transform()->position().y, -1);
  EXPECT_NE(root->transform()->Find("markers/start")->gameObject()->GetComponent<LevelStart>(), nullptr);
  EXPECT_EQ(root->transform()->Find("markers/finish")->gameObject()->tag, Tags::FINISH);

  GameObject* enemies = root->transform()->Find("enemies")->gameObject();
  EXPECT_NE(enemies->GetComponent<LoadTiledEnemy>(), nullptr);
  // Taken by index, so this also relies on children keeping the order of the objects in the file.
  auto* penguin = enemies->transform()->GetChild(0)->gameObject()->GetComponent<MapObject>();
  ASSERT_NE(penguin, nullptr);
  EXPECT_EQ(penguin->mapObjType, "penguin");
  auto* boss = enemies->transform()->GetChild(1)->gameObject()->GetComponent<MapObject>();
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->mapObjType, "skeleton");
  EXPECT_EQ(boss->mapObjHealth, "7");

  GameObject* hidden = root->transform()->Find("hiddenBlocks")->gameObject();
  ASSERT_NE(hidden->GetComponent<LoadBonusBlocks>(), nullptr);
  EXPECT_EQ(hidden->GetComponent<LoadBonusBlocks>()->objType, LoadBonusBlocks::HIDDEN);
  // The group has no block of its own; the block sits on the object below it, so the search goes
  // through the children.
  EXPECT_NE(hidden->GetComponentInChildren<BonusBlock>(), nullptr);
}

namespace {
// Has no behaviour. Finding it on an object proves that the template's build function ran there.
class Spring : public Behaviour {};
// Registered once, before the first test. The alias maps the short name to the full path, so both
// objects in the next test end up at the same template.
const bool springRegistered = [] {
  Resources::RegisterTemplate("Prefabs/Test/spring", [](GameObject& g) { g.AddComponent<Spring>(); });
  LevelObjectRegistry::RegisterAlias("testSpring", "Prefabs/Test/spring");
  return true;
}();
}  // namespace

TEST_F(LevelLoaderTest, ObjectsNamingATemplateOrItsShortNameAreBuiltFromIt) {
  (void)springRegistered;
  json m = SmallLevel();
  m["layers"][1]["objects"].push_back(Point(40, "byPath", "Prefabs/Test/spring", 32, 32));
  m["layers"][1]["objects"].push_back(Point(41, "byName", "testSpring", 64, 32));
  WriteLevel(m);
  GameObject* root = Instantiate(Resources::LoadTemplate("LevelObject/Level1"));
  ASSERT_NE(root, nullptr);
  for (const char* name : {"markers/byPath", "markers/byName"}) {
    Transform* t = root->transform()->Find(name);
    ASSERT_NE(t, nullptr) << name;
    // The component is on the very object that carries the name from the file, so the template
    // fills that object in.
    EXPECT_NE(t->gameObject()->GetComponent<Spring>(), nullptr) << name;
  }
  EXPECT_FLOAT_EQ(root->transform()->Find("markers/byName")->position().x, 2);
}

// Each case takes a sound level, breaks one thing and expects an error saying where. Edits go by
// index into SmallLevel's layers, objects and properties, so reordering those would damage a
// different part than the label says.
TEST_F(LevelLoaderTest, FaultsInAFileAreReportedWithTheirPlace) {
  struct Case {
    const char* label;
    std::function<void(json&)> edit;
    const char* phrase;  // in one error
  } cases[] = {
      {"unknown object type", [](json& m) { m["layers"][1]["objects"].push_back(Point(20, "x", "teleporter", 10, 10)); },
       "object 20 'x' (layer markers): unknown object type 'teleporter'"},
      {"object without a type", [](json& m) { m["layers"][1]["objects"].push_back(Point(21, "y", "", 10, 10)); },
       "object 21 'y' (layer markers): object has no type"},
      {"property of the wrong kind",
       [](json& m) { m["layers"][1]["objects"][2]["properties"][0] = Prop("isMax", "string", "yes"); },
       "object 3 'right' (layer markers): bad property: property 'isMax' must be bool"},
      {"property nothing takes",
       [](json& m) { m["layers"][1]["objects"][0]["properties"] = json::array({Prop("speed", "float", 2.0)}); },
       "property 'speed' has nothing to set"},
      {"unknown property", [](json& m) { m["layers"][1]["objects"][0]["properties"] = json::array({Prop("colour", "string", "red")}); },
       "unknown property 'colour'"},
      {"boss number not a whole number",
       [](json& m) { m["layers"][2]["objects"][1]["properties"][1] = Prop("mapObjHealth", "string", "six"); },
       "object 6 'boss' (layer enemies): bad property: boss number 'six'"},
      {"block kind out of range", [](json& m) { m["layers"][3]["properties"][1] = Prop("objType", "int", 7); },
       "layer hiddenBlocks: bad property: 'objType' cannot be 7"},
      {"unknown group component", [](json& m) { m["layers"][3]["properties"][0] = Prop("component", "string", "Spawner"); },
       "unknown group component 'Spawner'"},
      {"theme that is no theme", [](json& m) { m["properties"][0] = Prop("typeMap", "int", 99); },
       "map: bad property: typeMap 99"},
      {"no right limit", [](json& m) { m["layers"][1]["objects"].erase(2); }, "no right limit"},
      {"no start", [](json& m) { m["layers"][1]["objects"].erase(0); }, "no start"},
      {"no finish", [](json& m) { m["layers"][1]["objects"].erase(3); }, "no finish"},
      {"tileset that is not the game's", [](json& m) { m["tilesets"][0]["image"] = "rocks.png"; },
       "is not one of the game's tilesets"},
      {"encoded tile data",
       [](json& m) {
         // Encoding and data change together, because Tiled stores encoded tiles as one string and
         // not as a list of numbers. The error only has to name the file.
         m["layers"][0]["encoding"] = "base64";
         m["layers"][0]["data"] = "AAAA";
       },
       "Level1.tmj"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each round writes the same Level1 file, so without this a round could be judged by the
    // template of the one before.
    LevelBuilder::ClearCache();
    json m = SmallLevel();
    c.edit(m);
    WriteLevel(m);
    LevelReport r = Check();
    // One fault may lead to several errors, so the count is only a lower bound and the phrase
    // decides.
    EXPECT_GE(r.ErrorCount(), 1);
    EXPECT_TRUE(Mentions(r, c.phrase)) << All(r);
  }
}

TEST_F(LevelLoaderTest, AGoodFileChecksCleanAndAMissingEnemyIsOnlyAWarning) {
  WriteLevel(SmallLevel());
  LevelReport r = Check();
  EXPECT_EQ(r.ErrorCount(), 0) << All(r);
  // Both warnings hold only while no template has these names. The second comes from the boss
  // number: 7 mod 4 = 3, so the skeleton asks for boss3.
  EXPECT_TRUE(Mentions(r, "'Prefabs/Enemies/penguin' does not exist yet", false)) << All(r);
  EXPECT_TRUE(Mentions(r, "'Prefabs/Enemies/boss3' does not exist yet", false)) << All(r);
}

TEST_F(LevelLoaderTest, AMalformedFileGivesNoTemplateAndOneClearError) {
  dir.Write("LevelObject/Level4.tmj", "{ \"width\": 3, oops }");
  EXPECT_EQ(Resources::FindTemplate("LevelObject/Level4"), nullptr);
  EXPECT_GE(Log::ErrorCount(), 1);
  // Read before the lookups below, so the message can only come from the malformed file.
  EXPECT_NE(Log::LastError().find("Level4.tmj"), std::string::npos) << Log::LastError();
  EXPECT_EQ(Resources::FindTemplate("LevelObject/Level5"), nullptr) << "no file, no template";
  EXPECT_EQ(Resources::FindTemplate("Prefabs/Level1"), nullptr) << "only the level folders";
}

TEST_F(LevelLoaderTest, TheCheckFailsOnABrokenShippedLevelAndPassesOtherwise) {
  WriteLevel(SmallLevel(), 1);
  std::ostringstream ok;
  // The small level still has its two warnings about absent enemies, so this also shows that
  // warnings alone do not fail the check.
  EXPECT_EQ(CheckLevels(ok), 0) << ok.str();
  json broken = SmallLevel();
  broken["layers"][1]["objects"].push_back(Point(30, "z", "teleporter", 1, 1));
  // A second file beside the good one. Level1 is unchanged and Level2 was not there before, so no
  // cache has to be cleared between the two checks.
  WriteLevel(broken, 2);
  std::ostringstream bad;
  EXPECT_EQ(CheckLevels(bad), 1);
  EXPECT_NE(bad.str().find("LevelObject/Level2.tmj: FAILED"), std::string::npos) << bad.str();
  // The good level is still reported as ok in the failing run, so one broken file does not end the
  // check for the others.
  EXPECT_NE(bad.str().find("LevelObject/Level1.tmj: ok"), std::string::npos) << bad.str();
}

// The secret area's markers: a level whose area lacks one still builds and
// plays (the area stays shut), and the check names what is missing.
TEST_F(LevelLoaderTest, TheCheckNamesEachMissingSecretAreaMarker) {
  // The id shifts x as well, which keeps the markers of one case at different places.
  auto marker = [](int id, int kind) {
    return Point(id, "m", "HiddenBonusLevel", 32 + id, 64, json::array({Prop("hiddenType", "int", kind)}));
  };
  struct Case {
    // Written into the map's mapHidden property, which decides what the area needs. Kinds 2 and 3
    // want all four markers, kind 4 is content with 0 and 2 plus a trunkExit object, and kind 8
    // also wants a camera centre.
    int kind;
    std::vector<int> markers;
    bool trunkExit;
    // Phrases that must each appear in a warning. An empty list means the area is complete and
    // must give no warning about it.
    std::vector<std::string> missing;
  } cases[] = {
      {2, {}, false, {"no fall marker", "no enter marker", "no spawn marker", "no exit marker"}},
      {3, {0, 1, 2}, false, {"no exit marker"}},
      {2, {0, 1, 2, 3}, false, {}},
      {4, {0, 2}, false, {"no exit (a \"trunkExit\" object)"}},
      {4, {0, 2}, true, {}},
      {8, {0, 1, 2, 3}, false, {"no camera centre"}},
  };
  for (const Case& c : cases) {
    json m = SmallLevel();
    m["properties"][1]["value"] = c.kind;
    json objects = json::array();
    // Ids run from 20 to at most 23, clear of SmallLevel's 1 to 7 and of the trunkExit object's
    // 30.
    for (size_t i = 0; i < c.markers.size(); ++i) objects.push_back(marker(20 + int(i), c.markers[i]));
    if (c.trunkExit) objects.push_back(Point(30, "x", "trunkExit", 140, 64));
    m["layers"].push_back(ObjectGroup("secret", objects));
    WriteLevel(m);
    LevelBuilder::ClearCache();
    LevelReport r = Check();
    EXPECT_EQ(r.ErrorCount(), 0) << "kind " << c.kind << "\n" << All(r);
    for (const std::string& phrase : c.missing) EXPECT_TRUE(Mentions(r, phrase, false)) << All(r);
    // Counts only warnings that mention the secret area, leaving out those about absent enemies.
    // Equal numbers mean that nothing beyond the expected list was reported.
    int secretWarnings = 0;
    for (const LevelProblem& p : r.problems()) secretWarnings += p.what.find("secret area") != std::string::npos;
    EXPECT_EQ(secretWarnings, int(c.missing.size())) << "kind " << c.kind << "\n" << All(r);
  }
}

// Unlike a missing marker, which is a warning, a hiddenType outside the known kinds is an error,
// as the property itself cannot be used.
TEST_F(LevelLoaderTest, AMarkerOfNoKnownKindIsABadProperty) {
  json m = SmallLevel();
  m["layers"].push_back(ObjectGroup(
      "secret", json::array({Point(20, "m", "HiddenBonusLevel", 40, 64, json::array({Prop("hiddenType", "int", 9)}))})));
  WriteLevel(m);
  LevelReport r = Check();
  EXPECT_GE(r.ErrorCount(), 1);
  EXPECT_TRUE(Mentions(r, "hiddenType")) << All(r);
}
