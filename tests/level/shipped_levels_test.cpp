// The shipped spring levels keep to the playfield: ground top at y -3, a
// start whose first view shows ground, markers standing on ground, and the
// first level gentle enough for a first jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/MapLevel.h"
#include "engine/content/TiledLevel.h"
#include "engine/content/TiledMap.h"
#include "engine/core/Resources.h"

using namespace engine;

namespace {

struct Course {
  const TiledMap* map = nullptr;
  const TiledTileLayer* ground = nullptr;

  // World y of the top of the highest solid tile in a column; nullopt over a pit.
  std::optional<float> Top(int col) const {
    for (int row = 0; row < ground->height; ++row)
      if (ground->GidAt(col, row) != 0) return map->WorldTop() - row;
    return std::nullopt;
  }
  std::optional<float> TopAt(float x) const { return Top(static_cast<int>(std::floor(x))); }
};

const TiledObject* FirstOfType(const TiledMap& map, const std::string& type) {
  for (const TiledObjectGroup* g : map.ObjectGroups())
    for (const TiledObject& o : g->objects)
      if (o.type == type) return &o;
  return nullptr;
}

}  // namespace

TEST(ShippedLevels, KeepToThePlayfield) {
  constexpr float GROUND_TOP = -3;
  constexpr float HALF_VIEW = 4.8f * 16 / 9;  // the camera's half-width on a wide screen
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE("Level" + std::to_string(n));
    std::string error;
    auto map = TiledMap::Load(Resources::AssetPath("LevelObject/Level" + std::to_string(n) + ".tmj"), &error);
    ASSERT_TRUE(map) << error;
    Course c{map.get(), map->FindTileLayer("ground")};
    ASSERT_NE(c.ground, nullptr);
    EXPECT_GE(map->width, 120);
    EXPECT_LE(map->width, 240);  // the course and, beyond the castle, its secret room
    EXPECT_EQ(map->properties.GetInt("typeMap"), MapLevel::MAP_SPRING);

    const TiledObject* start = FirstOfType(*map, "start");
    ASSERT_NE(start, nullptr);
    Vec2 s = TiledObjectAnchor(*map, *start);
    EXPECT_GE(s.x - HALF_VIEW, 0) << "the first view would show past the map's left edge";
    for (int col = 0; col < static_cast<int>(s.x + HALF_VIEW) + 1; ++col)
      EXPECT_EQ(c.Top(col), GROUND_TOP) << "column " << col << " of the first view";

    // Markers that stand on the ground have ground under them and stay low.
    for (const TiledObjectGroup* g : map->ObjectGroups()) {
      for (const TiledObject& o : g->objects) {
        bool walker = g->properties.GetString("component") == "LoadTiledEnemy";
        bool standing = walker || o.type == "revive" || o.type == "start" || o.type == "finish" || o.type == "castle";
        if (!standing) continue;
        Vec2 at = TiledObjectAnchor(*map, o);
        std::optional<float> top = c.TopAt(at.x);
        EXPECT_TRUE(top) << o.type << " " << o.id << " stands over a pit";
        if (top) {
          EXPECT_GE(at.y, *top) << o.type << " " << o.id << " is inside the ground";
        }
        if (walker) {
          EXPECT_LT(at.y, 0) << "walking enemies stay below y 0";
        }
      }
    }

    // Finish, castle and right limit in that order, inside the map.
    const TiledObject* finish = FirstOfType(*map, "finish");
    const TiledObject* castle = FirstOfType(*map, "castle");
    ASSERT_TRUE(finish && castle);
    float fx = TiledObjectAnchor(*map, *finish).x, cx = TiledObjectAnchor(*map, *castle).x;
    EXPECT_LT(fx, cx);
    EXPECT_LT(cx + 2.5f, map->width) << "the castle fits on the map";
  }
}

TEST(ShippedLevels, TheFirstLevelIsGentle) {
  // The hero's jump peaks about 3.5 units up: nothing on the way to the
  // castle is higher than three tiles, and no pit is wider than two. (The
  // walled secret room lies beyond the castle.)
  std::string error;
  auto map = TiledMap::Load(Resources::AssetPath("LevelObject/Level1.tmj"), &error);
  ASSERT_TRUE(map) << error;
  Course c{map.get(), map->FindTileLayer("ground")};
  ASSERT_NE(c.ground, nullptr);
  const TiledObject* castle = FirstOfType(*map, "castle");
  ASSERT_TRUE(castle);
  const int end = std::min(map->width, int(TiledObjectAnchor(*map, *castle).x) + 3);
  int pit = 0, widestPit = 0;
  float highest = -100;
  for (int col = 0; col < end; ++col) {
    std::optional<float> top = c.Top(col);
    if (!top) {
      widestPit = std::max(widestPit, ++pit);
      continue;
    }
    pit = 0;
    highest = std::max(highest, *top);
  }
  EXPECT_LE(widestPit, 2);
  EXPECT_LE(highest - -3, 3);
}
