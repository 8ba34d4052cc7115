// Each hazard is a level-file kind: an object of that type builds its
// template, and its custom properties set the hazard's fields; a bad value is
// reported and the hazard keeps its default.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/TiledMap.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "level/LevelBuilder.h"
#include "level/LevelReport.h"
#include "world/Chain.h"
#include "world/DestroyableObject.h"
#include "world/ExplosiveBullet.h"
#include "world/Gun.h"
#include "world/LaserBeam.h"
#include "world/MovingCanon.h"
#include "world/StraightGun.h"
#include "world/ThreeChain.h"
#include "world/TrapGun.h"

using namespace engine;

namespace {

// Builds the smallest map that holds one point object, at 10 tiles across and 6.5 down (320 and
// 208 over 32). The layer and object names make up the path "hazards/h" that the test looks up.
// Both arguments go in unescaped, and empty props leave a valid empty array.
std::string Map(const std::string& type, const std::string& props) {
  return R"({"type":"map","width":40,"height":16,"tilewidth":32,"tileheight":32,"orientation":"orthogonal",)"
         R"("tilesets":[],"layers":[{"type":"objectgroup","name":"hazards","objects":[)"
         R"({"id":1,"name":"h","type":")" + type + R"(","x":320,"y":208,"point":true,"properties":[)" + props +
         "]}]}]}";
}

// The value is pasted in as raw JSON: numbers and true go in bare, while a string would have to
// bring its own quotes.
std::string Prop(const char* name, const char* type, const std::string& value) {
  return std::string(R"({"name":")") + name + R"(","type":")" + type + R"(","value":)" + value + "}";
}

// The check is a plain function pointer, so the lambdas in the table cannot capture anything.
struct KindCase {
  const char* kind;
  std::string props;
  bool (*check)(GameObject&);
  const char* error;  // "" when none
};

// The properties are printed too, because the kind alone does not tell the two fire_gun rows
// apart.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.kind << " " << c.props; }

class HazardKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(HazardKinds, PropertiesSetTheirFields) {
  const KindCase& c = GetParam();
  engine::testing::TestWorld world;
  std::string error;
  auto map = TiledMap::Parse(Map(c.kind, c.props), {}, &error);
  ASSERT_TRUE(map) << error;
  GameObject* root = GameObject::Create("Level");
  LevelReport report("hazards.tmj");
  // The row with a bad value produces an error on purpose. This keeps it out of the log, while the
  // problems are still collected for the loop below.
  report.toLog = false;
  LevelBuilder::Build(*map, *root, report);
  Transform* made = root->transform()->Find("hazards/h");
  ASSERT_NE(made, nullptr);
  // This also runs for the row that expects an error: a bad property must not stop the object from
  // being built with its default.
  EXPECT_TRUE(c.check(*made->gameObject()));
  int errors = 0;
  for (const LevelProblem& p : report.problems()) {
    // Problems that are not errors are passed over and do not count towards the total.
    if (!p.error) continue;
    ++errors;
    EXPECT_NE(p.what.find(c.error), std::string::npos) << p.what;
  }
  // The first character tells whether an error is expected, so a row without one must give "" and
  // never null. An empty text is found in any message, so for those rows it is this count that
  // catches an unexpected error.
  EXPECT_EQ(errors, *c.error ? 1 : 0);
}

// The numbers compared with == have exact binary forms, such as 0.5 and 1.5, so no tolerance is
// needed. For dir, 1 is accepted as DOWN, while 5 is reported and leaves the gun at UP. Rows
// without properties check only that the template builds.
const KindCase KINDS[] = {
    {"chain", Prop("speed", "float", "45") + "," + Prop("checkChain2", "bool", "true"),
     [](GameObject& g) { auto* c = g.GetComponent<Chain>(); return c->speed == 45 && c->checkChain2; }, ""},
    {"chain3", Prop("speed", "float", "-30"),
     [](GameObject& g) { return g.GetComponent<ThreeChain>()->speed == -30; }, ""},
    {"rolling", Prop("vDir", "float", "-1") + "," + Prop("isEgg", "bool", "true"),
     [](GameObject& g) { auto* d = g.GetComponent<DestroyableObject>(); return d->vDir == -1 && d->isEgg; }, ""},
    {"fire_gun", Prop("dir", "int", "1"), [](GameObject& g) { return g.GetComponent<Gun>()->dir == Gun::DOWN; }, ""},
    {"fire_gun", Prop("dir", "int", "5"), [](GameObject& g) { return g.GetComponent<Gun>()->dir == Gun::UP; },
     "dir"},
    {"moving_canon", Prop("timeToShoot", "float", "1.5"),
     [](GameObject& g) { return g.GetComponent<MovingCanon>()->timeToShoot == 1.5f; }, ""},
    {"festive_gun", Prop("timer", "float", "3"), [](GameObject& g) { return g.GetComponent<TrapGun>()->timer == 3; },
     ""},
    {"laser", Prop("speed", "float", "2"), [](GameObject& g) { return g.GetComponent<LaserBeam>()->speed == 2; }, ""},
    {"straight_gun", Prop("interval", "float", "0.5") + "," + Prop("bulletSpeed", "float", "6"),
     [](GameObject& g) {
       // The two properties land on different objects: the interval on the gun, the bullet speed
       // on its child. The true argument lets the search find the bullet while it is inactive.
       return g.GetComponent<StraightGun>()->interval == 0.5f &&
              g.GetComponentInChildren<ExplosiveBullet>(true)->speed == 6;
     },
     ""},
    {"trap", "", [](GameObject& g) { return g.activeSelf(); }, ""},
    {"icicle", "", [](GameObject& g) { return g.activeSelf(); }, ""},
    {"crusher", "", [](GameObject& g) { return g.activeSelf(); }, ""},
    {"ball", "", [](GameObject& g) { return g.activeSelf(); }, ""},
    {"sea_bomb", "", [](GameObject& g) { return g.tag == "sea_bomb"; }, ""},
    {"arrow", "", [](GameObject& g) { return g.activeSelf(); }, ""},
    {"canon", "", [](GameObject& g) { return g.activeSelf(); }, ""},
};
// The tests keep their numbered names, since naming them by kind would give fire_gun twice and
// GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Table, HazardKinds, ::testing::ValuesIn(KINDS));

}  // namespace
