#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/MapBackGround.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/core/camera_test_world.h"

using namespace engine;

namespace {

struct BackdropWorld : CameraTestWorld {
  MapBackGround* Make() {
    MakeHero(0);
    MakeCamera(0);
    GameObject* set = Instantiate(Resources::LoadTemplate("Prefabs/Background/BackGround"));
    map = set->GetComponentInChildren<MapBackGround>();
    return map;
  }
  MapBackGround* map = nullptr;
};

}  // namespace

// What the backdrop shows when the level starts: the castle on the boss map;
// inside a secret area after a revive or at a checkpoint the area's picture
// (the sky only after a revive); otherwise nothing.
TEST(MapBackGroundTest, PictureAtStart) {
  struct Case {
    int typeMap, kind;
    bool inSecret, revived, checkpoint;
    const char* sprite;  // null: off
  } cases[] = {
      {7, -2, false, false, false, "backdrop_boss"},
      {6, 2, true, true, false, "backdrop_underwater"},
      {6, 2, true, false, true, "backdrop_underwater"},
      {6, 3, true, false, true, "backdrop_hidden"},
      {6, 4, true, true, false, "backdrop_sky"},
      {6, 4, true, false, true, nullptr},
      {6, 2, false, true, true, nullptr},
      {6, 2, true, false, false, nullptr},
      {6, 8, true, true, false, nullptr},
      {6, -2, false, false, false, nullptr},
  };
  for (const Case& c : cases) {
    BackdropWorld w;
    GameData::typeMap = c.typeMap;
    GameData::typeUnderMap = c.kind;
    GameData::inSecretMap = c.inSecret;
    GameData::hasUseRevival = c.revived;
    GameData::isCheckPoint = c.checkpoint;
    MapBackGround* map = w.Make();
    w.StepFrame();
    EXPECT_EQ(MapBackGround::Instance, map);
    EXPECT_EQ(map->img->enabled(), c.sprite != nullptr) << c.typeMap << "/" << c.kind;
    EXPECT_EQ(map->sprCurrentMap, c.sprite ? c.sprite : "") << c.typeMap << "/" << c.kind;
    if (c.sprite) {
      EXPECT_EQ(map->img->sprite(), c.sprite);
    }
  }
}

// The switches each answer their own kind and leave the others alone.
TEST(MapBackGroundTest, Switches) {
  struct Case {
    const char* name;
    int typeMap, kind;
    std::function<void(MapBackGround*)> call;
    const char* sprite;  // null: stays off
    int order;
  } cases[] = {
      {"hidden, under water", 6, 2, [](MapBackGround* m) { m->ShowBgHiddenMap(); }, "backdrop_underwater", 1},
      {"hidden, under hidden", 6, 3, [](MapBackGround* m) { m->ShowBgHiddenMap(); }, "backdrop_hidden", 0},
      {"hidden, hidden", 6, 8, [](MapBackGround* m) { m->ShowBgHiddenMap(); }, "backdrop_hidden", 0},
      {"hidden, sky", 6, 4, [](MapBackGround* m) { m->ShowBgHiddenMap(); }, nullptr, 0},
      {"sky, sky", 6, 4, [](MapBackGround* m) { m->ShowBgSkyMap(); }, "backdrop_sky", 0},
      {"sky, under water", 6, 2, [](MapBackGround* m) { m->ShowBgSkyMap(); }, nullptr, 0},
      {"boss, spring", 6, -2, [](MapBackGround* m) { m->ShowBgBossMap(); }, nullptr, 0},
      {"under water does nothing", 6, 2, [](MapBackGround* m) { m->ShowBgUnderWaterMap(); }, nullptr, 0},
  };
  for (const Case& c : cases) {
    BackdropWorld w;
    GameData::typeMap = c.typeMap;
    GameData::typeUnderMap = c.kind;
    MapBackGround* map = w.Make();
    w.StepFrame();
    ASSERT_FALSE(map->img->enabled());
    c.call(map);
    EXPECT_EQ(map->img->enabled(), c.sprite != nullptr) << c.name;
    if (c.sprite) {
      EXPECT_EQ(map->img->sprite(), c.sprite) << c.name;
    }
    EXPECT_EQ(map->img->sortingOrder, c.order) << c.name;
  }
}

// Shown in a secret area, the backdrop stays in front of the camera; once the
// hero is out and the camera has gone back, it stays behind in the area.
TEST(MapBackGroundTest, StaysInTheSecretArea) {
  BackdropWorld w;
  GameData::typeUnderMap = 3;
  GameData::fallDownPos = {200, 0, 0};
  MapBackGround* map = w.Make();
  w.StepFrame();
  map->ShowBgHiddenMap();
  GameData::inSecretMap = true;
  w.follow->SetCameraHiddenMap();
  w.MoveHero(200);
  w.StepFrame();
  EXPECT_FLOAT_EQ(map->transform()->position().x, 204);
  w.WalkHeroTo(215);
  EXPECT_FLOAT_EQ(map->transform()->position().x, w.CameraX());

  GameData::inSecretMap = false;
  Vec3 cam = w.follow->transform()->position();
  w.follow->transform()->SetPosition({30, cam.y, cam.z});
  w.StepFrame();
  EXPECT_FLOAT_EQ(map->transform()->position().x, 215);
  EXPECT_TRUE(map->img->enabled());
}
