// Custom properties: every declared type read from a file, and the lenient
// and strict accessors.

#include <gtest/gtest.h>

#include "engine/content/TiledMap.h"
#include "tests/engine/content/tiled_test_files.h"

using namespace engine;
using namespace tiledtest;

// Takes each row from JSON text on disk through TiledMap::Load, so it checks the stored type as
// well as the value. The whole number 2 declared as "float" must come back as the double 2.0, and
// an "object" reference as the integer 12.
TEST(TiledProperties, ReadsEveryDeclaredType) {
  struct Case {
    const char* type;
    json value;
    TiledValue expected;
    const char* text;
  };
  // The value 4000000000 does not fit a signed 32-bit int, so that row fails if integers are
  // narrowed on the way. Colors and file paths are expected back as the unchanged text.
  const Case cases[] = {
      {"string", "turtle", std::string("turtle"), "turtle"},
      {"string", "", std::string(""), ""},
      {"int", -3, int64_t{-3}, "-3"},
      {"int", 4000000000ll, int64_t{4000000000ll}, "4000000000"},
      {"float", 0.25, 0.25, "0.25"},
      {"float", 2, 2.0, "2"},  // Tiled writes whole floats without a point
      {"bool", true, true, "true"},
      {"color", "#ff102030", std::string("#ff102030"), "#ff102030"},
      {"file", "../music/a.ogg", std::string("../music/a.ogg"), "../music/a.ogg"},
      {"object", 12, int64_t{12}, "12"},
  };
  json props = json::array();
  int i = 0;
  for (const Case& c : cases) {
    // Names run p0 to p9 in row order, which lets the loop after loading pair property k with row
    // k.
    props.push_back({{"name", "p" + std::to_string(i++)}, {"type", c.type}, {"value", c.value}});
  }
  props.push_back({{"name", "untyped"}, {"value", "x"}});  // "string" is the default
  props.push_back({{"name", "speed"}, {"type", "class"}, {"propertytype", "Chain"},
                   {"value", {{"turns", 2}}}});
  json map = Map(1, 1, json::array({TileLayer("ground", 1, 1, {0})}));
  map["properties"] = props;

  TempDir dir;
  std::string error;
  auto m = TiledMap::Load(dir.Write("Props.tmj", map.dump()), &error);
  ASSERT_TRUE(m) << error;
  // Ten rows plus "untyped" and "speed" make 12. This has to be an ASSERT because the loop below
  // indexes into the list.
  ASSERT_EQ(m->properties.Size(), std::size(cases) + 2);
  for (size_t k = 0; k < std::size(cases); ++k) {
    const TiledProperty& p = m->properties[k];
    SCOPED_TRACE(p.name + " " + p.type);
    EXPECT_EQ(p.name, "p" + std::to_string(k));  // file order kept
    EXPECT_EQ(p.type, cases[k].type);
    EXPECT_EQ(p.value, cases[k].expected);
    EXPECT_EQ(p.ToText(), cases[k].text);
  }
  EXPECT_EQ(m->properties.Get("untyped")->type, "string");
  EXPECT_EQ(m->properties.GetString("untyped"), "x");
  const TiledProperty* cls = m->properties.Get("speed");
  ASSERT_TRUE(cls);
  EXPECT_EQ(cls->type, "class");
  EXPECT_EQ(cls->propertyType, "Chain");
  // Both sides are compared as parsed JSON, so spacing in the stored text does not matter.
  EXPECT_EQ(json::parse(cls->AsString()), json({{"turns", 2}}));
}

// The Get calls with a fallback return it for a missing name and for a value of the wrong type
// alike. The Try calls give an empty result instead and explain it through the error string.
TEST(TiledProperties, LenientReadsFallBackAndStrictReadsReport) {
  TiledProperties props;
  props.Set({"name", "string", "", std::string("goomba")});
  props.Set({"count", "int", "", int64_t{5}});
  props.Set({"speed", "float", "", 1.5});
  props.Set({"hidden", "bool", "", true});

  EXPECT_EQ(props.GetString("name", "none"), "goomba");
  // No conversion to text happens here, although ToText could print the 5.
  EXPECT_EQ(props.GetString("count", "none"), "none");
  EXPECT_EQ(props.GetString("missing", "none"), "none");
  EXPECT_EQ(props.GetInt("count", -1), 5);
  EXPECT_EQ(props.GetInt("speed", -1), -1);  // a float is not silently truncated
  EXPECT_EQ(props.GetFloat("count", -1), 5.0);  // an int widens to float
  EXPECT_EQ(props.GetFloat("speed", -1), 1.5);
  EXPECT_EQ(props.GetFloat("name", -1), -1.0);
  EXPECT_TRUE(props.GetBool("hidden", false));
  // A nonzero int does not count as true, so the fallback false comes back.
  EXPECT_FALSE(props.GetBool("count", false));
  EXPECT_TRUE(props.Has("speed"));
  // Names are matched case-sensitively.
  EXPECT_FALSE(props.Has("Speed"));

  std::string error;
  EXPECT_EQ(props.Get("count")->TryInt(&error), 5);
  EXPECT_FALSE(props.Get("name")->TryInt(&error));
  // The message must name both the property and the wanted type, so that a level author can find
  // the entry.
  EXPECT_NE(error.find("\"name\""), std::string::npos) << error;
  EXPECT_NE(error.find("int"), std::string::npos) << error;
  EXPECT_FALSE(props.Get("hidden")->TryString(&error));
  EXPECT_NE(error.find("\"hidden\""), std::string::npos) << error;
  // A null error pointer is allowed for callers that only need to know whether the read worked.
  EXPECT_FALSE(props.Get("speed")->TryBool(nullptr));
  EXPECT_EQ(props.Get("count")->TryFloat(), 5.0);

  // Set replaces a property of the same name in place.
  props.Set({"name", "string", "", std::string("koopa")});
  // Still 4, not 5, and "name" keeps index 0 because it was the first one set.
  EXPECT_EQ(props.Size(), 4u);
  EXPECT_EQ(props[0].AsString(), "koopa");
}
