// Level files name each platform by its type, and custom properties set the
// fields of what it builds; bad values are reported, never applied.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint.h"
#include "engine/testing/TestWorld.h"
#include "level/LevelObjectRegistry.h"
#include "level/LevelReport.h"
#include "world/Box.h"
#include "world/Collapsed.h"
#include "world/MotorNormal.h"
#include "world/MovingPlatform.h"
#include "world/PlatformMutil.h"
#include "world/RotateMotor.h"
#include "world/StandDestroyBlock.h"
#include "world/Trampoline.h"
#include "world/Zigzag.h"
#include "world/pHorizontal.h"

namespace {

using namespace engine;

// Builds a property as a level file would supply it: the type is the declared type name, and the
// value may disagree with it, as in the boxLift row that declares a float but holds text.
TiledProperty Prop(std::string name, std::string type, TiledValue value) {
  TiledProperty p;
  p.name = std::move(name);
  p.type = std::move(type);
  p.value = std::move(value);
  return p;
}

// One row: a level type name, a single property to apply to what it builds, and whether that
// property should be accepted.
struct KindCase {
  const char* type;
  TiledProperty prop;
  bool valid;
  // For a rejected row this checks instead that the field still has the value it was built with,
  // such as a boxLift distance of 2.
  std::function<bool(GameObject&)> applied;  // the field holds the value
};

TEST(PlatformKinds, PropertiesSetTheFieldsOfWhatEachTypeBuilds) {
  // The rows that set only a tag look just for the component their type must add, so they test the
  // type name and that a tag raises no problem, not the tag's value.
  const KindCase cases[] = {
      {"movingPlatform", Prop("typePlaform", "int", int64_t(2)), true,
       [](GameObject& g) { return g.GetComponent<MovingPlatform>()->typePlaform == MovingPlatform::platform_horizontal; }},
      {"movingPlatform", Prop("typePlaform", "int", int64_t(3)), false,
       [](GameObject& g) { return g.GetComponent<MovingPlatform>()->typePlaform == MovingPlatform::platform_vertical; }},
      {"movingPlatform", Prop("posX", "float", 42.5), true,
       [](GameObject& g) { return g.GetComponent<MovingPlatform>()->posX == 42.5f; }},
      {"movingPlatform", Prop("isFalling", "bool", true), true,
       [](GameObject& g) { return g.GetComponent<MovingPlatform>()->isFalling; }},
      {"elevator", Prop("type", "int", int64_t(1)), true,
       [](GameObject& g) { return g.GetComponent<PlatformMutil>()->type == PlatformMutil::down; }},
      {"elevator", Prop("speedMove", "float", 1.25), true,
       [](GameObject& g) { return g.GetComponent<PlatformMutil>()->speedMove == 1.25f; }},
      {"zigzag", Prop("isLeft", "bool", true), true, [](GameObject& g) { return g.GetComponent<Zigzag>()->isLeft; }},
      {"zigzag", Prop("speed", "float", 2.0), true, [](GameObject& g) { return g.GetComponent<Zigzag>()->speed == 2; }},
      {"shuttle", Prop("typeMove", "int", int64_t(0)), true,
       [](GameObject& g) { return g.GetComponent<pHorizontal>()->typeMove == pHorizontal::left; }},
      {"shuttle", Prop("posX", "float", 3.0), true, [](GameObject& g) { return g.GetComponent<pHorizontal>()->posX == 3; }},
      {"boxLift", Prop("dir", "int", int64_t(1)), true, [](GameObject& g) { return g.GetComponent<Box>()->dir == Box::DOWN; }},
      {"boxLift", Prop("distance", "float", std::string("far")), false,
       [](GameObject& g) { return g.GetComponent<Box>()->distance == 2; }},
      {"hingedPlatform", Prop("anchorX", "float", 1.5), true,
       [](GameObject& g) { return g.GetComponent<HingeJoint>()->anchor.x == 1.5f && g.GetComponent<Collapsed>(); }},
      {"wheel", Prop("tag", "string", std::string("Platform")), true, [](GameObject& g) { return g.GetComponent<RotateMotor>(); }},
      {"tiltPlatform", Prop("tag", "string", std::string("Platform")), true, [](GameObject& g) { return g.GetComponent<MotorNormal>(); }},
      {"crumblingBlock", Prop("timeChange", "float", 0.5), true,
       [](GameObject& g) { return g.GetComponent<StandDestroyBlock>()->timeChange == 0.5f; }},
      {"trampoline", Prop("tag", "string", std::string("Platform")), true, [](GameObject& g) { return g.GetComponent<Trampoline>(); }},
  };
  for (const KindCase& c : cases) {
    // Adds the type and property to any failure message in this pass, since all rows share the
    // same checks.
    SCOPED_TRACE(std::string(c.type) + " " + c.prop.name);
    // A new world for each row keeps the objects built for one row away from the next.
    engine::testing::TestWorld world;
    const LevelObjectRegistry::Factory* f = LevelObjectRegistry::FindType(c.type);
    // An unknown type name ends the whole test here, later rows included, because the pointer is
    // called below.
    ASSERT_NE(f, nullptr);
    GameObject* g = GameObject::Create(c.type);
    // The map, object and group stay empty: the factory needs a context to run, while the property
    // under test is handed over separately afterwards.
    TiledMap map;
    TiledObject o;
    TiledObjectGroup group;
    LevelReport report;
    // Some rows are wrong on purpose; their problems are read from the report itself further down,
    // not from the log.
    report.toLog = false;
    LevelObjectContext ctx{map, o, group, report, "here"};
    (*f)(*g, ctx);
    TiledProperties props;
    props.Set(c.prop);
    // This has to follow the factory call, which adds the components whose fields the properties
    // set.
    LevelObjectRegistry::ApplyProperties(*g, props, "here", report);
    // A valid row must leave the report empty and an invalid one must leave at least one problem
    // in it. A value dropped silently fails here, and one reported but still applied fails on the
    // next line.
    EXPECT_EQ(report.problems().empty(), c.valid);
    EXPECT_TRUE(c.applied(*g));
  }
}

}  // namespace
