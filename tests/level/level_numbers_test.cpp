// Numbers out of range in a level file: positions and sizes far out or beyond
// float, a worldTop that would make every position NaN, a float theme of
// 1e30, a file named with a level number too large for an int. The check
// reports each; the builder skips what is bad and builds the rest.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/MapLevel.h"
#include "engine/content/TiledMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/testing/TestWorld.h"
#include "level/LevelBuilder.h"
#include "level/LevelCheck.h"
#include "level/LevelReport.h"
#include "level/LevelStart.h"

using namespace engine;

namespace {

// A map with a decor layer of one tile (its offset written by the case), a
// start marker at (10, -3) and one more object written by the case.
std::string Map(const std::string& mapProperties, const std::string& object, const std::string& offset = "0") {
  return R"({"type":"map","width":1,"height":1,"tilewidth":32,"tileheight":32,"orientation":"orthogonal",)"
         R"("properties":[)" +
         mapProperties +
         R"(],"tilesets":[{"firstgid":1,"name":"t","image":"tiles_spring.png",)"
         R"("tilewidth":32,"tileheight":32,"tilecount":4,"columns":4}],"layers":[)"
         R"({"type":"tilelayer","name":"decor","width":1,"height":1,"data":[1],"offsetx":)" +
         offset +
         "},"
         R"({"type":"objectgroup","name":"markers","objects":[)"
         R"({"id":1,"name":"start","type":"start","x":320,"y":288,"point":true},)" +
         object + "]}]}";
}

bool AllFinite(GameObject& root) {
  for (Transform* t : root.GetComponentsInChildren<Transform>(true)) {
    Vec3 p = t->position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  }
  return true;
}

struct Case {
  const char* name;
  std::string properties;
  std::string object;
  const char* reported;  // a part of the one error
  std::string offset = "0";
};

TEST(LevelNumbers, OutOfRangeNumbersAreReportedAndTheRestBuilds) {
  const std::string point = R"("point":true)";
  const Case cases[] = {
      {"x far out", "", R"({"id":2,"type":"limit","x":1e300,"y":0,)" + point + "}", "bad position: x"},
      {"y far out", "", R"({"id":2,"type":"limit","x":0,"y":-1e300,)" + point + "}", "bad position: y"},
      {"a huge checkpoint", "", R"({"id":2,"type":"checkpoint","x":0,"y":0,"width":1e39,"height":64})",
       "bad position: width"},
      {"a polygon point far out", "",
       R"({"id":2,"type":"limit","x":0,"y":0,"polygon":[{"x":0,"y":0},)"
       R"({"x":1e30,"y":0}]})",
       "bad position: a point"},
      {"worldTop beyond float", R"({"name":"worldTop","type":"float","value":1e39})", "", "bad property: worldTop"},
      {"a float theme beyond 64 bits", R"({"name":"typeMap","type":"float","value":1e30})", "", "typeMap"},
      {"a tile layer offset far out", "", "", "bad offset", "1e300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TestWorld world;
    std::string text =
        Map(c.properties, c.object.empty() ? R"({"id":2,"type":"limit","x":64,"y":288})" : c.object, c.offset);
    std::string error;
    auto map = TiledMap::Parse(text, {}, &error);
    ASSERT_TRUE(map) << error;
    GameObject* root = GameObject::Create("Level");
    LevelReport report("numbers.tmj");
    report.toLog = false;
    LevelBuilder::Build(*map, *root, report);

    ASSERT_EQ(report.ErrorCount(), 1);
    EXPECT_NE(report.problems()[0].what.find(c.reported), std::string::npos) << report.problems()[0].what;
    EXPECT_TRUE(AllFinite(*root));
    // The start marker stands where it should, at the default worldTop too.
    auto starts = root->GetComponentsInChildren<LevelStart>(true);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]->transform()->position(), Vec3(10, -3, 0));
    // The bad object (when there is one) is skipped; nothing else is.
    GameObject* markers = root->transform()->Find("markers")->gameObject();
    EXPECT_TRUE(markers->transform()->GetChild(0)->gameObject()->activeSelf());
    if (!c.object.empty()) { EXPECT_FALSE(markers->transform()->GetChild(1)->gameObject()->activeSelf()); }
  }
}

TEST(LevelNumbers, TheCheckGoesOnPastALevelNumberTooLargeForAnInt) {
  engine::testing::TestWorld world;
  const auto dir = std::filesystem::temp_directory_path() / ("tamso-level-numbers-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "LevelObject");
  const auto shipped = Resources::AssetsDir();
  std::filesystem::copy_file(shipped / "LevelObject" / "Level1.tmj", dir / "LevelObject" / "Level1.tmj");
  std::filesystem::copy_file(shipped / "LevelObject" / "Level1.tmj", dir / "LevelObject" / "Level99999999999.tmj");
  Resources::SetAssetsDir(dir);
  LevelBuilder::ClearCache();

  std::ostringstream out;
  int code = CheckLevels(out);
  Resources::SetAssetsDir({});
  LevelBuilder::ClearCache();
  std::filesystem::remove_all(dir);

  EXPECT_EQ(code, 1) << out.str();
  EXPECT_NE(out.str().find("LevelObject/Level1.tmj: ok"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Level99999999999.tmj: error: level number 99999999999 is out of range"), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("1 level file(s), 1 error(s)"), std::string::npos) << out.str();
}

}  // namespace
