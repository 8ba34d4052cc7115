// Level-file fields belong to their component kinds: two kinds may each have
// a field of one name, and a property reaches the kind on the object.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "level/LevelObjectRegistry.h"
#include "level/LevelReport.h"

using namespace engine;

namespace {

// Two small components share the field name speed, so a bare speed property fits either kind until
// the registry chooses. Both are registered before the tests run; each table row then puts one,
// both or neither on an object, applies a single property and compares the fields and the report.
// A refused property must leave the defaults in place, 1 for Roller and 2 for Saw.
struct Roller : Behaviour {
  float speed = 1;
  int count = 0;
};
struct Saw : Behaviour {
  float speed = 2;
  bool loop = false;
};

// The initialiser runs during static initialisation, ahead of the tests. Roller has to be
// registered first: with both kinds on the object, a bare speed of 3 is expected in Roller while
// Saw stays at 2.
const bool registered = [] {
  // The upper bound is inclusive: the table expects 9 to be stored, and 10 to be reported with
  // count left at 0.
  LevelObjectRegistry::Fields<Roller>("TestRoller").Float("speed", &Roller::speed).Int("count", &Roller::count, 0, 9);
  LevelObjectRegistry::Fields<Saw>("TestSaw").Float("speed", &Saw::speed).Bool("loop", &Saw::loop);
  return true;
}();

TiledProperty Prop(std::string name, std::string type, TiledValue value) {
  TiledProperty p;
  p.name = std::move(name);
  p.type = std::move(type);
  p.value = std::move(value);
  return p;
}

struct Case {
  const char* name;
  bool roller, saw;
  TiledProperty prop;
  // Read only for a kind that is on the object; in the other rows these are fillers.
  float rollerSpeed, sawSpeed;
  int count;
  const char* error;  // "" when none
};

class LevelObjectFields : public ::testing::TestWithParam<Case> {};

TEST_P(LevelObjectFields, PropertiesReachTheirKind) {
  engine::testing::TestWorld world;
  const Case& c = GetParam();
  GameObject* g = GameObject::Create("thing");
  Roller* r = c.roller ? g->AddComponent<Roller>() : nullptr;
  Saw* s = c.saw ? g->AddComponent<Saw>() : nullptr;
  TiledProperties props;
  props.Set(c.prop);
  LevelReport report;
  report.toLog = false;
  LevelObjectRegistry::ApplyProperties(*g, props, "here", report);
  if (r) {
    EXPECT_FLOAT_EQ(r->speed, c.rollerSpeed);
    EXPECT_EQ(r->count, c.count);
  }
  if (s) {
    EXPECT_FLOAT_EQ(s->speed, c.sawSpeed);
  }
  if (*c.error) {
    ASSERT_EQ(report.problems().size(), 1u);
    EXPECT_NE(report.problems()[0].what.find(c.error), std::string::npos) << report.problems()[0].what;
  } else {
    // The message is evaluated only on failure, when there is a problem to index.
    EXPECT_TRUE(report.problems().empty()) << report.problems()[0].what;
  }
}

const double kHuge = 1e300;
// 1 << 40 has its low 32 bits clear, so narrowing it to 32 bits before the range check would give
// an acceptable 0. As count is 0 by default, only the expected error tells the two apart.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelObjectFields,
    ::testing::Values(
        Case{"SpeedOnTheRoller", true, false, Prop("speed", "float", 5.0), 5, 2, 0, ""},
        Case{"SpeedOnTheSaw", false, true, Prop("speed", "float", 7.0), 1, 7, 0, ""},
        Case{"BothTakeTheFirstKindRegistered", true, true, Prop("speed", "float", 3.0), 3, 2, 0, ""},
        Case{"KindNamedOutright", true, true, Prop("TestSaw.speed", "float", 4.0), 1, 4, 0, ""},
        Case{"NamedKindMissing", true, false, Prop("TestSaw.speed", "float", 4.0), 1, 2, 0, "nothing to set"},
        Case{"NeitherKindOnTheObject", false, false, Prop("speed", "float", 4.0), 1, 2, 0, "nothing to set"},
        Case{"UnknownName", true, false, Prop("colour", "string", std::string("red")), 1, 2, 0, "unknown property"},
        Case{"WrongKind", true, false, Prop("speed", "string", std::string("fast")), 1, 2, 0, "must be float"},
        Case{"CountInRange", true, false, Prop("count", "int", int64_t(9)), 1, 2, 9, ""},
        Case{"CountOutOfRange", true, false, Prop("count", "int", int64_t(10)), 1, 2, 0, "cannot be"},
        Case{"CountBeyondInt", true, false, Prop("count", "int", int64_t(1) << 40), 1, 2, 0, "cannot be"},
        Case{"FloatBeyondFloat", true, false, Prop("speed", "float", kHuge), 1, 2, 0, "cannot be"},
        Case{"FloatNotANumber", true, false, Prop("speed", "float", std::nan("")), 1, 2, 0, "cannot be"}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
