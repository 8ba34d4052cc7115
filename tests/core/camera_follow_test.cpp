#include <gtest/gtest.h>

#include <functional>

#include "core/CameraFollow.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "tests/core/camera_test_world.h"

using namespace engine;

// The camera follows the hero to the right only, snapping to his x and keeping
// its own height.
TEST(CameraFollowTest, FollowsForwardOnlyAtItsOwnHeight) {
  CameraTestWorld w;
  w.MakeHero(0, -2);
  CameraFollow* cam = w.MakeCamera(0);
  w.StepFrame();
  EXPECT_FALSE(cam->checkMove);

  struct Step {
    float heroX, heroY, camX;
  } steps[] = {
      {2.0f, -2, 2.0f},   // right: exactly to his x
      {1.0f, -2, 2.0f},   // back: stays
      {-5.0f, -2, 2.0f},  // far back: stays
      {2.0f, -2, 2.0f},   // level with it: stays
      {3.5f, 3, 3.5f},    // right while jumping: height unchanged
      {3.4f, -2, 3.5f},
  };
  for (const Step& s : steps) {
    w.hero->transform()->SetPosition({s.heroX, s.heroY, 0});
    w.StepFrame();
    EXPECT_FLOAT_EQ(w.CameraX(), s.camX) << "hero at " << s.heroX;
    EXPECT_FLOAT_EQ(cam->transform()->position().y, 0) << "hero at " << s.heroX;
    EXPECT_FLOAT_EQ(cam->transform()->position().z, -10);
  }
  EXPECT_TRUE(cam->checkMove);
}

// Each of these holds the camera while the hero runs on.
TEST(CameraFollowTest, HoldsWhileTheLevelSaysSo) {
  struct Case {
    const char* name;
    std::function<void(CameraTestWorld&)> set;
    bool follows;
  } cases[] = {
      {"nothing", [](CameraTestWorld&) {}, true},
      {"hero dead", [](CameraTestWorld& w) { w.die->die = true; }, false},
      {"stop", [](CameraTestWorld& w) { w.follow->stop = true; }, false},
      {"walking to the castle", [](CameraTestWorld& w) { w.controller->isAutoMove = true; }, false},
      {"secret-area exit running", [](CameraTestWorld& w) { w.secret->check = true; }, false},
      {"in a secret area of another kind", [](CameraTestWorld&) { GameData::inSecretMap = true; }, true},
  };
  for (const Case& c : cases) {
    CameraTestWorld w;
    w.MakeHero(0);
    w.MakeCamera(0);
    w.StepFrame();
    c.set(w);
    w.WalkHeroTo(3);
    if (c.follows)
      EXPECT_FLOAT_EQ(w.CameraX(), 3) << c.name;
    else
      EXPECT_FLOAT_EQ(w.CameraX(), 0) << c.name;
  }
}

TEST(CameraFollowTest, HoldsInsideAHiddenKindSecretArea) {
  CameraTestWorld w;
  GameData::typeUnderMap = 8;
  w.MakeHero(0);
  w.MakeCamera(0);
  w.StepFrame();
  GameData::inSecretMap = true;
  w.WalkHeroTo(3);
  EXPECT_FLOAT_EQ(w.CameraX(), 0);
  GameData::inSecretMap = false;
  w.WalkHeroTo(4);
  EXPECT_FLOAT_EQ(w.CameraX(), 4);
}

// Near the level's right limit the camera stops: at maxX - 6.2 on screens
// narrow enough, else where its right edge passes the limit by one unit.
TEST(CameraFollowTest, StopsNearTheRightLimit) {
  struct Case {
    int w, h;
    float stopAt;  // the camera stops at the first hero x past this
  } cases[] = {
      {1024, 768, 50 - 6.2f},              // half width 6.4
      {1000, 1000, 50 - 6.2f},             // half width 4.8
      {1280, 720, 50 + 1 - 4.8f * 16 / 9},  // half width 8.53: the edge rule comes first
  };
  const float step = 0.05f;
  for (const Case& c : cases) {
    CameraTestWorld w(c.w, c.h);
    GameData::maxX = 50;
    w.MakeHero(0);
    w.MakeCamera(0);
    w.StepFrame();
    w.WalkHeroTo(60, step);
    EXPECT_GT(w.CameraX(), c.stopAt) << c.w << "x" << c.h;
    EXPECT_LE(w.CameraX(), c.stopAt + step + 1e-4f) << c.w << "x" << c.h;
  }
}

// Screens of aspect 1.4 or less get a half-height of 4.8; wider ones keep the
// scene's. The width, the left limit and the edge boxes follow the result.
TEST(CameraFollowTest, SizeByAspectAndEdgeBoxes) {
  struct Case {
    int w, h;
    float size;
  } cases[] = {
      {1024, 768, 4.8f},  {2048, 1536, 4.8f}, {1280, 1024, 4.8f}, {1400, 1000, 4.8f}, {1000, 1000, 4.8f},
      {1420, 1000, 6.0f}, {1280, 800, 6.0f},  {1920, 1080, 6.0f}, {2400, 1080, 6.0f},
  };
  for (const Case& c : cases) {
    CameraTestWorld w(c.w, c.h);
    // A camera whose scene value is 6, built inactive so the values are set before it wakes.
    GameObject* obj = GameObject::Create("Main Camera");
    obj->SetActive(false);
    obj->tag = "MainCamera";
    obj->transform()->SetPosition({7, 1, -10});
    obj->AddComponent<Camera>()->orthographicSize = 6.0f;
    GameObject* left = GameObject::Create("BoxLeft", obj->transform());
    left->AddComponent<BoxCollider>();
    GameObject* right = GameObject::Create("BoxRight", obj->transform());
    right->AddComponent<BoxCollider>();
    auto* cam = obj->AddComponent<CameraFollow>();
    cam->boxLeft = left->transform();
    cam->boxRight = right->transform();
    obj->SetActive(true);
    w.StepFrame();

    const float aspect = float(c.w) / float(c.h);
    EXPECT_FLOAT_EQ(obj->GetComponent<Camera>()->orthographicSize, c.size) << c.w << "x" << c.h;
    EXPECT_NEAR(cam->GetWidth(), 2 * c.size * aspect, 1e-4f) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(GameData::curMinX, 7);
    EXPECT_FLOAT_EQ(GameData::curPosMinX, 7);
    EXPECT_EQ(CameraFollow::Instance, cam);
    EXPECT_NEAR(left->transform()->position().x, 7 - c.size * aspect - 0.5f, 1e-4f) << c.w << "x" << c.h;
    EXPECT_NEAR(right->transform()->position().x, 7 + c.size * aspect + 0.2f, 1e-4f) << c.w << "x" << c.h;
    EXPECT_NEAR(left->transform()->position().y, 1 + c.size, 1e-4f);
    EXPECT_NEAR(right->transform()->position().y, 1 + c.size, 1e-4f);
  }
}

// The boss arena: the right edge box goes off at once, the camera glides over
// 1 s to put its left edge at the arena's start, and then the right box is a
// wall. A hero running right is held inside the view; so is one running left.
TEST(CameraFollowTest, MeetingTheBossClosesTheArena) {
  CameraTestWorld w;
  w.MakeHero(0, -2);
  CameraFollow* cam = w.MakeCamera(0);
  auto* body = w.hero->AddComponent<RigidBody>();
  body->gravityScale = 0;
  w.hero->AddComponent<BoxCollider>(Vec2{0.8f, 0.8f});
  w.StepFrame();

  auto* right = cam->gameObject()->transform()->Find("BoxRight")->gameObject()->GetComponent<BoxCollider>();
  ASSERT_NE(right, nullptr);
  EXPECT_TRUE(right->isTrigger);
  cam->SetCamMeetBoss({10, 0});
  EXPECT_TRUE(cam->stop);
  EXPECT_FALSE(right->enabled());
  w.StepSeconds(0.5f);
  EXPECT_FALSE(right->enabled());
  EXPECT_GT(w.CameraX(), 0);
  EXPECT_LT(w.CameraX(), 10 + cam->GetWidth() / 2);
  w.StepSeconds(0.6f);
  const float arenaX = 10 + cam->GetWidth() / 2;
  EXPECT_FLOAT_EQ(w.CameraX(), arenaX);
  EXPECT_TRUE(right->enabled());
  EXPECT_FALSE(right->isTrigger);

  w.MoveHero(arenaX);
  for (float vx : {6.0f, -6.0f}) {
    for (int i = 0; i < 120; ++i) {
      body->SetVelocity({vx, 0});
      w.StepFrame();
    }
    float x = w.hero->transform()->position().x;
    EXPECT_LT(x, arenaX + cam->GetWidth() / 2) << vx;
    EXPECT_GT(x, arenaX - cam->GetWidth() / 2) << vx;
  }
  EXPECT_FLOAT_EQ(w.CameraX(), arenaX);  // stop holds the camera
}

// Secret-area framing: the hidden kind centres on the area's marker and holds
// the camera; the others jump to 4 units past the arrival point. Height and
// depth stay.
TEST(CameraFollowTest, SecretAreaFraming) {
  struct Case {
    int kind;
    bool centreMarker;
    float camX;
    bool stop;
  } cases[] = {
      {8, true, 70, true},
      {8, false, 0, true},
      {2, true, 44, false},
      {3, false, 44, false},
      {4, false, 44, false},
  };
  for (const Case& c : cases) {
    CameraTestWorld w;
    GameData::typeUnderMap = c.kind;
    GameData::fallDownPos = {40, 0, 0};
    if (c.centreMarker) GameObject::Create("centre")->tag = "posCenterHiddenMap";
    if (c.centreMarker) GameObject::FindWithTag("posCenterHiddenMap")->transform()->SetPosition({70, 5, 0});
    w.MakeHero(0);
    CameraFollow* cam = w.MakeCamera(0);
    w.StepFrame();
    cam->SetCameraHiddenMap();
    EXPECT_FLOAT_EQ(w.CameraX(), c.camX) << "kind " << c.kind;
    EXPECT_EQ(cam->stop, c.stop) << "kind " << c.kind;
    EXPECT_FLOAT_EQ(cam->transform()->position().y, 0);
    EXPECT_FLOAT_EQ(cam->transform()->position().z, -10);
  }
}

// The way back to the map frames the secret area only after a revive that was
// not followed by a restart; without a camera it just sets the flag.
TEST(CameraFollowTest, ResetOnTheWayBackFramesTheSecretArea) {
  struct Case {
    bool revived, replay;
    bool inSecret;
    float camX;
  } cases[] = {
      {true, false, true, 34},
      {true, true, false, 0},
      {false, false, false, 0},
  };
  for (const Case& c : cases) {
    CameraTestWorld w;
    GameData::typeUnderMap = 3;
    GameData::fallDownPos = {30, 0, 0};
    w.MakeHero(0);
    w.MakeCamera(0);
    w.StepFrame();
    GameData::hasUseRevival = c.revived;
    GameData::isReplayClick = c.replay;
    GameData::maxX = 80;
    GameData::ResetCacheData();
    EXPECT_EQ(GameData::inSecretMap, c.inSecret);
    EXPECT_FLOAT_EQ(w.CameraX(), c.camX);
    EXPECT_FLOAT_EQ(GameData::maxX, 0);
  }
  CameraTestWorld w;
  GameData::hasUseRevival = true;
  ASSERT_EQ(CameraFollow::Instance, nullptr);
  GameData::ResetCacheData();
  EXPECT_TRUE(GameData::inSecretMap);
}

// The finish clamps the stored target between the camera and the finish
// limit (GameData::minX - 6.2 when set, else maxXAndY.x); the view stays.
TEST(CameraFollowTest, FinishClampsTheStoredTargetOnly) {
  struct Case {
    float minX, presetMaxX;
    bool clampedToLimit;
  } cases[] = {
      {0, 1000, false},
      {0, 0.01f, true},
      {6.21f, 1000, true},
  };
  for (const Case& c : cases) {
    CameraTestWorld w;
    w.MakeHero(10);
    CameraFollow* cam = w.MakeCamera(0);
    cam->maxXAndY = {c.presetMaxX, 0};
    cam->stop = true;  // the camera stays behind the hero, so the target lies ahead of it
    w.StepFrame();
    const float target = cam->GetPosX();
    ASSERT_GT(target, 0.01f);
    ASSERT_LT(target, 10);
    GameData::minX = c.minX;
    const float camX = w.CameraX();
    cam->SetCamFinish();
    const float limit = c.minX != 0 ? c.minX - cam->xXX : c.presetMaxX;
    EXPECT_NEAR(cam->GetPosX(), c.clampedToLimit ? limit : target, 1e-4f);
    EXPECT_FLOAT_EQ(w.CameraX(), camX);
  }
}
