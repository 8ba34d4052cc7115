#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/BackGroundManager.h"
#include "core/MapBackGround.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/core/camera_test_world.h"

using namespace engine;

namespace {

struct BackgroundWorld : CameraTestWorld {
  using CameraTestWorld::CameraTestWorld;
  BackGroundManager* MakeBackground(const std::string& path = "Prefabs/Background/BackGround", Vec3 at = {}) {
    root = Instantiate(Resources::LoadTemplate(path), at);
    bg = root->GetComponentInChildren<BackGroundManager>();
    return bg;
  }
  Transform* Layer(const char* name) const { return bg->transform()->Find(name); }
  static SpriteRenderer* Tile(Transform* layer, int i) {
    return layer->GetChild(i)->gameObject()->GetComponent<SpriteRenderer>();
  }
  GameObject* root = nullptr;
  BackGroundManager* bg = nullptr;
};

// True when the layer's two tiles together cover [lo, hi] along x.
bool Covers(Transform* layer, float lo, float hi) {
  float a = layer->GetChild(0)->position().x, b = layer->GetChild(1)->position().x;
  if (a > b) std::swap(a, b);
  const float half = BackGroundManager::TILE_WIDTH / 2;
  bool joined = b - a <= 2 * half + 1e-3f;
  return joined && a - half <= lo + 1e-3f && b + half >= hi - 1e-3f;
}

}  // namespace

// Each map type picks its theme for every tile of every layer; other types keep
// the sprites as placed. The wedding castle lifts its first layer to 4.8, and
// the boss map hides all tiles behind its backdrop.
TEST(BackgroundLayersTest, ThemeByMapType) {
  struct Case {
    int typeMap;
    const char* path;
    const char* key;  // expected sprites; null: tiles off
  } cases[] = {
      {6, "Prefabs/Background/BackGround", "spring"},  {5, "Prefabs/Background/BackGround", "winter"},
      {10, "Prefabs/Background/BackGround", "desert"}, {9, "Prefabs/Background/BackGround", "dungeon"},
      {11, "Prefabs/Background/BackGround", "ghost"},  {12, "Prefabs/Background/BackGround", "wedding"},
      {13, "Prefabs/Background/BackGround", "noel"},   {0, "Prefabs/Background/desert", "desert"},
      {6, "Prefabs/Background/desert", "spring"},      {7, "Prefabs/Background/BackGround", nullptr},
  };
  const char* layers[] = {"Clouds", "Near", "Far", "Sky"};
  const char* prefixes[] = {"bg_clouds_", "bg_near_", "bg_far_", "bg_sky_"};
  for (const Case& c : cases) {
    BackgroundWorld w;
    GameData::typeMap = c.typeMap;
    w.MakeHero(0);
    w.MakeCamera(0);
    w.MakeBackground(c.path);
    w.StepFrame();
    for (int l = 0; l < 4; ++l) {
      Transform* layer = w.Layer(layers[l]);
      ASSERT_NE(layer, nullptr) << layers[l];
      for (int i = 0; i < 2; ++i) {
        SpriteRenderer* r = BackgroundWorld::Tile(layer, i);
        if (!c.key) {
          EXPECT_FALSE(r->enabled()) << c.typeMap << " " << layers[l];
          continue;
        }
        EXPECT_TRUE(r->enabled());
        EXPECT_EQ(r->sprite(), std::string(prefixes[l]) + c.key) << c.typeMap << " " << c.path;
      }
    }
    Transform* clouds = w.Layer("Clouds");
    for (int i = 0; i < 2; ++i) {
      float y = clouds->GetChild(i)->localPosition().y;
      EXPECT_FLOAT_EQ(y, c.typeMap == 12 ? 4.8f : 3.0f) << c.typeMap;
    }
    auto* backdrop = w.root->GetComponentInChildren<MapBackGround>();
    EXPECT_EQ(backdrop->img->enabled(), c.typeMap == 7) << c.typeMap;
    if (c.typeMap == 7) {
      EXPECT_EQ(backdrop->img->sprite(), "backdrop_boss");
    }
  }
}

// As the hero runs on, a tile he has passed jumps one tile width ahead of the
// other, so the scrolling layers always cover the view; the camera-level layers
// stay centred on the camera.
TEST(BackgroundLayersTest, LeapfrogKeepsTheViewCovered) {
  BackgroundWorld w;
  w.MakeHero(0);
  CameraFollow* cam = w.MakeCamera(0);
  w.MakeBackground();
  w.StepFrame();
  Transform* near = w.Layer("Near");
  Transform* clouds = w.Layer("Clouds");
  GameObject* firstNear = near->GetChild(0)->gameObject();
  int jumps = 0;
  float last1 = near->GetChild(1)->position().x;
  for (float x = 0; x < 200; x += 0.1f) {
    w.MoveHero(x);
    w.StepFrame();
    const float camX = w.CameraX(), half = cam->GetWidth() / 2;
    ASSERT_TRUE(Covers(near, camX - half, camX + half)) << "near layer at hero " << x;
    ASSERT_TRUE(Covers(clouds, camX - half, camX + half)) << "clouds at hero " << x;
    for (const char* name : {"Far", "Sky"})
      ASSERT_NEAR(w.Layer(name)->position().x, camX, 1e-3f) << name << " at hero " << x;
    float now1 = near->GetChild(1)->position().x;
    if (now1 != last1) {
      ++jumps;
      EXPECT_FLOAT_EQ(now1, last1 + BackGroundManager::TILE_WIDTH);
      last1 = now1;
    }
  }
  EXPECT_EQ(jumps, int(200 / BackGroundManager::TILE_WIDTH));
  // Nine jumps: the tile that started first is now the second.
  EXPECT_EQ(near->GetChild(1)->gameObject(), firstNear);
}

// The clouds drift while the hero stands still in view of the camera; their
// tiles wrap round, so they never leave the view.
TEST(BackgroundLayersTest, CloudsStayInViewWhileTheHeroStandsStill) {
  BackgroundWorld w;
  w.MakeHero(0);
  CameraFollow* cam = w.MakeCamera(0);
  w.MakeBackground();
  w.WalkHeroTo(1);
  Transform* clouds = w.Layer("Clouds");
  const float start = clouds->localPosition().x;
  for (int f = 0; f < 120 * 60; ++f) {
    w.StepFrame();
    const float camX = w.CameraX(), half = cam->GetWidth() / 2;
    ASSERT_TRUE(Covers(clouds, camX - half, camX + half)) << "clouds after " << f << " frames";
  }
  EXPECT_GT(clouds->localPosition().x - start, 100) << "the clouds drifted all the while";
}

// While the hero reaches new ground the far layer drifts right by its speed
// times the frame time, and the near layer does not; each of these stops it.
TEST(BackgroundLayersTest, DriftAndWhatStopsIt) {
  struct Case {
    const char* name;
    int typeUnderMap;
    std::function<void(BackgroundWorld&)> set;
    bool drifts;
  } cases[] = {
      {"running on", -2, [](BackgroundWorld&) {}, true},
      {"sky secret area", 4, [](BackgroundWorld&) {}, true},
      {"hidden secret area", 8, [](BackgroundWorld&) {}, true},
      {"under-water level", 2, [](BackgroundWorld&) {}, false},
      {"under-hidden level", 3, [](BackgroundWorld&) {}, false},
      {"hero dead", -2, [](BackgroundWorld& w) { w.die->die = true; }, false},
      {"walking to the castle", -2, [](BackgroundWorld& w) { w.controller->isAutoMove = true; }, false},
      {"camera not following", -2, [](BackgroundWorld& w) { w.follow->stop = true; w.follow->checkMove = false; },
       false},
  };
  for (const Case& c : cases) {
    BackgroundWorld w;
    GameData::typeUnderMap = c.typeUnderMap;
    w.MakeHero(0);
    w.MakeCamera(0);
    w.MakeBackground();
    w.WalkHeroTo(1);  // the camera is following
    c.set(w);
    Transform* clouds = w.Layer("Clouds");
    Transform* near = w.Layer("Near");
    const float cloudsX = clouds->localPosition().x, nearX = near->localPosition().x;
    const int frames = 30;
    float hero = 1;
    for (int i = 0; i < frames; ++i) {
      hero += 0.05f;
      w.MoveHero(hero);
      w.StepFrame();
    }
    const float expected = c.drifts ? w.bg->speedMove2 * w.frameTime() * frames : 0;
    EXPECT_NEAR(clouds->localPosition().x - cloudsX, expected, 1e-4f) << c.name;
    EXPECT_FLOAT_EQ(near->localPosition().x, nearX) << c.name;
  }
}

// Re-placing: the secret-area moves put the first tile 10 units left of the
// spawn point; the revive and the checkpoint put the background at the hero,
// except on levels whose layers stay still, even before the first frame.
TEST(BackgroundLayersTest, RePlacing) {
  {
    BackgroundWorld w;
    w.MakeHero(0);
    w.MakeCamera(0);
    w.MakeBackground("Prefabs/Background/BackGround", {3, 0, 0});
    w.StepFrame();
    GameData::spawnPos = {120, -2, 0};
    w.bg->MoveBGParent();
    EXPECT_FLOAT_EQ(w.Layer("Clouds")->GetChild(0)->position().x, 110);
    EXPECT_FLOAT_EQ(w.bg->transform()->position().y, 0);
  }
  struct Case {
    int typeUnderMap;
    bool revive;
    float expectX;
  } cases[] = {
      {-2, true, 55}, {-2, false, 55}, {4, true, 55}, {2, true, 0}, {3, false, 0},
  };
  for (const Case& c : cases) {
    BackgroundWorld w;
    GameData::typeUnderMap = c.typeUnderMap;
    w.MakeHero(55);
    w.MakeCamera(0);
    w.MakeBackground();
    // The level start calls these before anything has had a frame.
    ASSERT_EQ(BackGroundManager::Instnace, w.bg);
    ASSERT_EQ(BackGroundManager::Instance, w.bg);
    if (c.revive)
      BackGroundManager::Instance->MoveBgRevive();
    else
      BackGroundManager::Instance->MoveBgCheckPoint();
    EXPECT_FLOAT_EQ(w.bg->transform()->position().x, c.expectX) << c.typeUnderMap;
  }
}

// The furthest point only grows, and not while the hero is in a secret area.
TEST(BackgroundLayersTest, FurthestPointOnlyGrows) {
  BackgroundWorld w;
  w.MakeHero(2);
  w.MakeCamera(0);
  w.MakeBackground();
  w.StepFrame();
  EXPECT_FLOAT_EQ(w.bg->curentPosPlayer, 2);
  w.WalkHeroTo(6);
  w.WalkHeroTo(3);
  EXPECT_FLOAT_EQ(w.bg->curentPosPlayer, 6);
  GameData::inSecretMap = true;
  w.WalkHeroTo(9);
  EXPECT_FLOAT_EQ(w.bg->curentPosPlayer, 6);
}
