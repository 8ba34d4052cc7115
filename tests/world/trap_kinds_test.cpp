// The traps as level-file kinds: a polyline or polygon gives the path, custom
// properties set the fields, and bad ones are reported while the rest builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/TiledMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/Skeleton.h"
#include "engine/testing/TestWorld.h"
#include "level/LevelBuilder.h"
#include "level/LevelReport.h"
#include "world/SawBlade.h"
#include "world/TrapFire.h"
#include "world/TrapMoveRectangle.h"
#include "world/TrapThorn.h"
#include "world/TrapTrain.h"
#include "world/TrapTrainParent.h"
#include "world/TrapRules.h"

using namespace engine;

namespace {

// A one-tile map (worldTop 6) with the given objects in one layer.
std::string Map(const std::string& objects) {
  // Adjacent literals join into one JSON text around the caller's objects, which must already be
  // separated by commas and carry no trailing one. Tiles of 32 pixels make 32 pixels one world
  // unit.
  return R"({"type":"map","width":1,"height":1,"tilewidth":32,"tileheight":32,"orientation":"orthogonal",)"
         R"("tilesets":[],"layers":[{"type":"objectgroup","name":"traps","objects":[)" +
         objects + "]}]}";
}

// The world is declared first, so it exists before the constructor body creates the root and is
// destroyed after the other members.
struct Built {
  engine::testing::TestWorld world;
  GameObject* root = nullptr;
  LevelReport report{"traps.tmj"};
  explicit Built(const std::string& objects) {
    std::string error;
    auto map = TiledMap::Parse(Map(objects), {}, &error);
    EXPECT_TRUE(map) << error;
    // Built asleep and woken after, as the level scene does.
    root = GameObject::Create("Level");
    root->SetActive(false);
    report.toLog = false;
    // A failed parse has already been recorded by EXPECT_TRUE; the check keeps the null map from
    // being dereferenced, since a constructor can't leave through ASSERT_TRUE.
    if (map) LevelBuilder::Build(*map, *root, report);
    // Waking the root only now means the traps go active with their paths and properties already
    // set.
    root->SetActive(true);
  }
  // One problem per line, used both as the failure message and as the text searched for an
  // expected report.
  std::string Problems() const {
    std::string out;
    for (const auto& p : report.problems()) out += p.what + "\n";
    return out;
  }
  template <class T>
  T* Find() const {
    // Returns one match only, so a map should hold a single object of the kind looked up; true
    // includes inactive objects.
    return root->GetComponentInChildren<T>(true);
  }
};

TEST(TrapKinds, PathsAndPropertiesSetTheirFields) {
  Built b(
      R"({"id":1,"type":"saw","x":320,"y":160,"polyline":[{"x":0,"y":0},{"x":64,"y":0},{"x":128,"y":32}],)"
      R"("properties":[{"name":"speedMove","type":"float","value":4.5}]},)"
      R"({"id":2,"type":"trapRectangle","x":320,"y":96,"polygon":[{"x":0,"y":0},{"x":64,"y":0},{"x":64,"y":64},{"x":0,"y":64}]},)"
      R"({"id":3,"type":"train","x":64,"y":256,"polyline":[{"x":0,"y":0},{"x":128,"y":0},{"x":320,"y":0},{"x":384,"y":0}],)"
      R"("properties":[{"name":"speedMove","type":"float","value":6}]},)"
      R"({"id":4,"type":"fireJet","x":160,"y":288,"point":true,"properties":[{"name":"type","type":"int","value":1}]},)"
      R"({"id":5,"type":"thornTrap","x":224,"y":288,"point":true,)"
      R"("properties":[{"name":"typeStart","type":"int","value":2},{"name":"timerAttack","type":"float","value":0.5}]})");
  EXPECT_EQ(b.report.ErrorCount(), 0) << b.Problems();

  SawBlade* saw = b.Find<SawBlade>();
  ASSERT_NE(saw, nullptr);
  EXPECT_FLOAT_EQ(saw->speedMove, 4.5f);
  // Pixels divide by 32 and y counts down from 6: the first point, 320 and 160, becomes x 10 and y
  // 6 - 5 = 1. Later points are offsets from it.
  EXPECT_EQ(TrapRules::Positions(saw->posDirect), (std::vector<Vec3>{{10, 1, 0}, {12, 1, 0}, {14, 0, 0}}));
  EXPECT_EQ(saw->transform()->position(), Vec3(10, 1, 0));

  // A polygon closes its loop.
  TrapMoveRectangle* rect = b.Find<TrapMoveRectangle>();
  ASSERT_NE(rect, nullptr);
  // Four corners give five positions, the first repeated at the end.
  EXPECT_EQ(TrapRules::Positions(rect->posDirect),
            (std::vector<Vec3>{{10, 3, 0}, {12, 3, 0}, {12, 1, 0}, {10, 1, 0}, {10, 3, 0}}));

  TrapTrainParent* train = b.Find<TrapTrainParent>();
  ASSERT_NE(train, nullptr);
  EXPECT_EQ(train->posStart->position(), Vec3(2, -2, 0));
  // The end marker is the path's second point, (64 + 128) / 32 = 6, not its last, which lies at x
  // 14.
  EXPECT_EQ(train->posEnd->position(), Vec3(6, -2, 0));
  int index = 1;
  for (TrapTrain* car : {train->train1.get(), train->train2.get(), train->train3.get()}) {
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(car->speedMove, 6);
    EXPECT_EQ(car->index, index++);
    EXPECT_EQ(car->posDirect.size(), 4u);
    // The index was already raised two lines above, so car 1 computes with 2 and stands at x 2,
    // car 2 at 3.2 and car 3 at 4.4.
    EXPECT_EQ(car->transform()->position(), Vec3(2 + 1.2f * float(index - 2), -2, 0));  // lined up
  }

  EXPECT_EQ(b.Find<TrapFire>()->type, TrapFire::TypeStart::notFire);
  TrapThorn* thorn = b.Find<TrapThorn>();
  EXPECT_FLOAT_EQ(thorn->timerAttack, 0.5f);
  // The map holds no hero, so one frame shows the starting state: thorns out for type 2, no flame
  // for notFire.
  b.world.StepFrame();
  EXPECT_EQ(thorn->typeStart, 2);
  EXPECT_TRUE(thorn->thornsOut());
  EXPECT_EQ(thorn->skeleton()->CurrentAnimationName(0), "attack");
  EXPECT_FALSE(b.Find<TrapFire>()->burning());
}

TEST(TrapKinds, BadPathsAndValuesAreReportedAndTheRestBuilds) {
  struct Case {
    const char* object;
    const char* reported;
  };
  // Each object has one fault. A single-point polyline counts as no path, and a timer of zero is
  // refused.
  const Case cases[] = {
      {R"({"id":1,"type":"saw","x":32,"y":32,"point":true})", "needs a polyline"},
      {R"({"id":1,"type":"train","x":32,"y":32,"polyline":[{"x":0,"y":0}]})", "needs a polyline"},
      {R"({"id":1,"type":"saw","x":32,"y":32,"polyline":[{"x":0,"y":0},{"x":32,"y":0}],)"
       R"("properties":[{"name":"speedMove","type":"float","value":-2}]})",
       "speedMove"},
      {R"({"id":1,"type":"fireJet","x":32,"y":32,"point":true,"properties":[{"name":"type","type":"int","value":2}]})",
       "type"},
      {R"({"id":1,"type":"thornTrap","x":32,"y":32,"point":true,)"
       R"("properties":[{"name":"typeStart","type":"int","value":3}]})",
       "typeStart"},
      {R"({"id":1,"type":"thornTrap","x":32,"y":32,"point":true,)"
       R"("properties":[{"name":"timerAttack","type":"float","value":0}]})",
       "timerAttack"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // The leading comma joins a valid jet after the faulty object, to show that building carries
    // on.
    Built b(std::string(c.object) + R"(,{"id":2,"type":"fireJet","x":96,"y":32,"point":true})");
    // Exactly one error also proves the valid neighbour adds none. A failure here ends the whole
    // test, so later cases don't run.
    ASSERT_EQ(b.report.ErrorCount(), 1) << b.Problems();
    EXPECT_NE(b.Problems().find(c.reported), std::string::npos) << b.Problems();
    // A jet with a bad type is still built, giving two with its neighbour; the other cases leave
    // just the neighbour.
    EXPECT_EQ(b.root->GetComponentsInChildren<TrapFire>(true).size(), std::string(c.object).find("fireJet") != std::string::npos ? 2u : 1u);
    b.world.StepSeconds(1);  // and nothing breaks in play
  }
}

}  // namespace
