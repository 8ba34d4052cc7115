// Revive points: where a hero who died at a given place comes back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "world/CheckPoint.h"
#include "core/GameData.h"
#include "core/Layers.h"
#include "level/LevelStart.h"
#include "level/LoadRevivalPos.h"
#include "core/MapLevel.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// A small level: the hero starts at x 2; revive markers at 10, 20 and 30; an
// untouched checkpoint at 25; the finish at 50. The under-water secret area
// beyond the finish holds markers at 60 and 70; its entrance pipe is at 40
// and the hero comes back out into the main level at 45.
class RevivePointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameData::lstRevival.clear();
    GameData::enterPos = {40, -2, 0};
    GameData::spawnPos = {45, -2, 0};
    GameData::typeUnderMap = MapLevel::UNDER_WATER_MAP;
    GameData::typeMap = MapLevel::MAP_SPRING;
    LoadRevivalPos::exitMapHidden = nullptr;

    GameObject* hero = GameObject::Create("hero");
    hero->tag = Tags::PLAYER;
    hero->transform()->SetPosition({2, -2.5f, 0});
    GameObject* finish = GameObject::Create("finish");
    finish->tag = Tags::FINISH;
    finish->transform()->SetPosition({50, -3, 0});
    GameObject* cp = GameObject::Create("checkPoint");
    cp->transform()->SetPosition({25, -1.5f, 0});
    cp->AddComponent<CheckPoint>();

    GameObject* group = GameObject::Create("revivePoints");
    for (float x : {10.0f, 20.0f, 30.0f, 60.0f, 70.0f}) {
      GameObject* m = GameObject::Create("revive", group->transform());
      m->transform()->SetPosition({x, x > 50 ? -6.0f : -2.5f, 0});
    }
    group->AddComponent<LoadRevivalPos>();
    world.StepFrame();  // the revive group starts
  }
  void TearDown() override {
    GameData::lstRevival.clear();
    GameData::enterPos = GameData::spawnPos = {};
    GameData::typeUnderMap = 0;
    GameData::vtFinish = {};
    LoadRevivalPos::exitMapHidden = nullptr;
  }

  engine::testing::TestWorld world;
};

}  // namespace

TEST_F(RevivePointsTest, DeathPositionsGiveTheNearestPointBehind) {
  struct Case {
    const char* label;
    float dieX;
    bool leftSecretArea;
    float X, Y;
    bool hidden;
    int environment;
  } cases[] = {
      {"between the second and third markers", 25.5f, false, 25, -1.5f, false, 0},
      {"between markers", 15, false, 10, -2.5f, false, 0},
      {"exactly at a marker", 20, false, 10, -2.5f, false, 0},
      {"left of every marker", 1, false, 2, -2.5f, false, 0},
      {"at the start", 2, false, 2, -2.5f, false, 0},
      {"past an untouched checkpoint", 28, false, 25, -1.5f, false, 0},
      {"inside the secret area", 65, false, 60, -6, true, 1},
      {"deep inside the secret area", 90, false, 70, -6, true, 1},
      {"secret area, at its first marker", 60, false, 30, -2.5f, false, 0},
      {"main level between entrance and return, not yet entered", 43, false, 30, -2.5f, false, 0},
      {"inside the secret area after leaving it once", 65, true, 60, -6, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    bool left = c.leftSecretArea;
    LoadRevivalPos::exitMapHidden = [left] { return left; };
    std::optional<RevivePoint> p = GameData::GetClosestPos({c.dieX, -2, 0});
    GameData::lstRevival.clear();  // as the callers do
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->X, c.X);
    EXPECT_FLOAT_EQ(p->Y, c.Y);
    EXPECT_EQ(p->isHidden, c.hidden);
    EXPECT_EQ(p->environment, c.environment);
  }
}

TEST_F(RevivePointsTest, TheListRunsFromTheRightEndWithSecretPointsRankedByTheirJoin) {
  LoadRevivalPos::Instance->LoadPosRevive();
  std::vector<float> xs, grounds;
  for (const RevivePoint& p : GameData::lstRevival) {
    xs.push_back(p.X);
    grounds.push_back(p.groundX);
  }
  EXPECT_EQ(xs, (std::vector<float>{70, 60, 30, 25, 20, 10, 2}));
  EXPECT_EQ(grounds, (std::vector<float>{45, 45, 30, 25, 20, 10, 2}));
  EXPECT_FLOAT_EQ(GameData::vtFinish.x, 50);

  // Once the hero has left the area, it joins halfway between entrance and return.
  GameData::lstRevival.clear();
  LoadRevivalPos::exitMapHidden = [] { return true; };
  LoadRevivalPos::Instance->LoadPosRevive();
  EXPECT_FLOAT_EQ(GameData::lstRevival.front().groundX, 42.5f);
}

TEST(RevivePointsEmpty, NoRevivePointsGiveTheLevelStart) {
  engine::testing::TestWorld world;
  GameData::lstRevival.clear();
  EXPECT_FALSE(GameData::GetClosestPos({30, -2, 0})) << "no level, no start";

  GameObject* start = GameObject::Create("start");
  start->transform()->SetPosition({3.5f, -2.5f, 0});
  start->AddComponent<LevelStart>();
  std::optional<RevivePoint> p = GameData::GetClosestPos({30, -2, 0});
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->X, 3.5f);
  EXPECT_FLOAT_EQ(p->Y, -2.5f);
  EXPECT_FALSE(p->isHidden);
  EXPECT_EQ(p->environment, 0);
}

TEST(CheckPointTrigger, TheHeroTouchingItMakesRestartsBeginThere) {
  engine::testing::TestWorld world;
  GameData::isCheckPoint = false;
  GameData::scores = 1200;
  GameObject* cp = GameObject::Create("checkPoint");
  cp->transform()->SetPosition({5, 0, 0});
  cp->layer = Layers::TRIGGER;
  cp->AddComponent<BoxCollider>(Vec2(1, 3))->isTrigger = true;
  cp->AddComponent<CheckPoint>();

  // An enemy walking through changes nothing; the hero does.
  for (const char* tag : {Tags::ENEMY, Tags::PLAYER}) {
    GameObject* walker = GameObject::Create(tag);
    walker->tag = tag;
    walker->layer = Layers::HERO;
    walker->transform()->SetPosition({5, 0, 0});
    walker->AddComponent<RigidBody>()->gravityScale = 0;
    walker->AddComponent<BoxCollider>(Vec2(0.8f, 0.8f));
    world.StepFrames(3);
    EXPECT_EQ(GameData::isCheckPoint, std::string(tag) == Tags::PLAYER) << tag;
    walker->SetActive(false);
  }
  EXPECT_FLOAT_EQ(GameData::vCheckPointPos.x, 5);
  EXPECT_FLOAT_EQ(GameData::curScore, 1200);
  GameData::isCheckPoint = false;
  GameData::scores = GameData::curScore = 0;
}

TEST_F(RevivePointsTest, WithoutASecretEntrancePointsBeyondTheFinishAreMainLevelPoints) {
  // The hero walking on to the castle is still in the main level: he comes
  // back at the nearest point behind him, not at the start.
  GameData::enterPos = {};
  GameData::spawnPos = {};
  std::optional<RevivePoint> p = GameData::GetClosestPos({65, -2, 0});
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->X, 60);
  EXPECT_FALSE(p->isHidden);
  EXPECT_EQ(p->environment, 0);
}

TEST(RevivePointsStart, TheStartMarkerIsTheStartEvenWhenTheHeroBeginsElsewhere) {
  // A revive or a checkpoint has moved the hero before the revive group starts.
  engine::testing::TestWorld world;
  GameData::lstRevival.clear();
  GameObject* hero = GameObject::Create("hero");
  hero->tag = Tags::PLAYER;
  hero->transform()->SetPosition({80, -2.5f, 0});
  GameObject* start = GameObject::Create("start");
  start->transform()->SetPosition({9.5f, -2.5f, 0});
  start->AddComponent<LevelStart>();
  GameObject* group = GameObject::Create("revivePoints");
  GameObject::Create("revive", group->transform())->transform()->SetPosition({40, -2.5f, 0});
  group->AddComponent<LoadRevivalPos>();
  world.StepFrame();
  std::optional<RevivePoint> p = GameData::GetClosestPos({20, -2, 0});
  GameData::lstRevival.clear();
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->X, 9.5f);
}
