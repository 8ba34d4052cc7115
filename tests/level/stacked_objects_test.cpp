// Identical objects stacked on one spot: the first is built, the copies are
// skipped and reported once per original; objects that differ still build.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/TiledMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestWorld.h"
#include "level/LevelBuilder.h"
#include "level/LevelReport.h"

using namespace engine;

namespace {

std::string Object(int id, const std::string& type, int x, const std::string& extra = "") {
  return R"({"id":)" + std::to_string(id) + R"(,"name":"o)" + std::to_string(id) + R"(","type":")" + type +
         R"(","x":)" + std::to_string(x) + R"(,"y":208,"point":true)" + extra + "}";
}

std::string Map(const std::string& group, const std::string& component, const std::string& objects) {
  return R"({"type":"map","width":40,"height":16,"tilewidth":32,"tileheight":32,"orientation":"orthogonal",)"
         R"("tilesets":[],"layers":[{"type":"objectgroup","name":")" +
         group +
         R"(","properties":[)"
         R"({"name":"component","type":"string","value":")" +
         component + R"("}],"objects":[)" + objects + "]}]}";
}

TEST(StackedObjects, CopiesOnOneSpotAreSkippedAndReportedOncePerOriginal) {
  struct Case {
    const char* name;
    std::string group, component;
    std::string objects;
    int active;            // objects of the group still active once the group started
    std::string reported;  // the one error, or none
  };
  std::string blocks;
  for (int i = 1; i <= 300; ++i) blocks += Object(i, "block", 320) + ",";
  blocks += Object(301, "block", 352) + ",";  // another spot
  blocks += Object(302, "block", 320, R"(,"properties":[{"name":"tag","type":"string","value":"Block"}])");
  const Case cases[] = {
      {"stacked blocks", "bonusBlocks", "LoadBonusBlocks", blocks, 3, "299 copies of object 1 stacked on it"},
      {"blocks side by side", "bonusBlocks", "LoadBonusBlocks", Object(1, "block", 320) + "," + Object(2, "block", 352),
       2, ""},
      // Enemy markers are put away once their enemies are made; the copies
      // were reported by the builder and are not reported again.
      {"stacked enemy markers", "enemies", "LoadTiledEnemy",
       Object(1, "penguin", 320) + "," + Object(2, "penguin", 320) + "," + Object(3, "penguin", 320), 0,
       "2 copies of object 1 stacked on it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TestWorld world;
    Log::ResetCounters();
    std::string error;
    auto map = TiledMap::Parse(Map(c.group, c.component, c.objects), {}, &error);
    ASSERT_TRUE(map) << error;
    GameObject* root = GameObject::Create("Level");
    LevelReport report("stacked.tmj");
    report.toLog = false;
    LevelBuilder::Build(*map, *root, report);
    world.StepFrame();  // the group starts

    int errors = 0;
    for (const LevelProblem& p : report.problems()) {
      if (!p.error) continue;
      ++errors;
      EXPECT_NE(p.what.find(c.reported), std::string::npos) << p.what;
    }
    EXPECT_EQ(errors, c.reported.empty() ? 0 : 1);
    GameObject* group = root->transform()->Find(c.group)->gameObject();
    int active = 0;
    for (Transform* ch : group->transform()->children()) active += ch->gameObject()->activeSelf();
    EXPECT_EQ(active, c.active);
    // The one marker built reports its missing template; its copies report nothing.
    if (c.component == "LoadTiledEnemy") { EXPECT_EQ(Log::ErrorCount(), 1); }
  }
}

}  // namespace
