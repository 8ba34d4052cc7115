// Malformed level files: each gives one clear message naming the file and
// the place, and none crashes the reader.

#include <gtest/gtest.h>

#include <functional>

#include "engine/content/TiledMap.h"
#include "tests/engine/content/tiled_test_files.h"

using namespace engine;
using namespace tiledtest;

namespace {

// The base that the faults are made from: an empty top row over three tiles, one point object and
// one int property. The expected messages quote "ground", "markers", object 5, "start" and
// "typeMap", so renaming anything here means changing the phrases as well.
json GoodMap() {
  json objects = json::array({{{"id", 5}, {"name", "start"}, {"type", "player"}, {"x", 32}, {"y", 64},
                               {"width", 0}, {"height", 0}, {"point", true}}});
  json map = Map(3, 2, json::array({TileLayer("ground", 3, 2, {0, 0, 0, 1, 1, 1}),
                                    ObjectGroup("markers", objects)}));
  map["properties"] = json::array({{{"name", "typeMap"}, {"type", "int"}, {"value", 6}}});
  return map;
}

// Both helpers find their target by position, so GoodMap must keep the tile layer first and the
// object group second. They return references into the document passed in, which lets an edit
// assign to them or erase keys directly.
json& Ground(json& m) { return m["layers"][0]; }
json& Marker(json& m) { return m["layers"][1]["objects"][0]; }

struct ErrorCase {
  const char* label;
  std::function<std::string()> text;  // the file's contents
  std::vector<const char*> phrases;   // each must appear in the message
};

// Each call builds a new good map, so one case's edit cannot leak into the next and each file
// carries only its own fault.
std::string Edited(const std::function<void(json&)>& edit) {
  json m = GoodMap();
  edit(m);
  return m.dump(1);
}

}  // namespace

// The control for the tests below: because the unedited map loads, a failure there comes from the
// edit and not from the base.
TEST(TiledMapErrors, GoodMapLoads) {
  TempDir dir;
  std::string error;
  EXPECT_TRUE(TiledMap::Load(dir.Write("Good.tmj", GoodMap().dump()), &error)) << error;
}

TEST(TiledMapErrors, EachFaultGivesAMessageNamingTheFileAndPlace) {
  // Each case changes one thing and lists the fragments that make its message useful: the place,
  // the offending value and often the remedy. Positions are worked out from the data index: in
  // "tile without tileset", index 4 of a map 3 wide is 1 x 3 + 1, so the message must say column
  // 1, row 1.
  const ErrorCase cases[] = {
      {"not JSON", [] { return std::string("{\n  \"width\": 3,\n  oops\n}"); },
       {"not valid JSON", "line 3"}},
      {"empty file", [] { return std::string(); }, {"not valid JSON"}},
      {"JSON but no object", [] { return std::string("[1, 2]"); }, {"not a Tiled map"}},
      {"a tileset file", [] { return json({{"type", "tileset"}, {"name", "x"}}).dump(); },
       {"not a Tiled map", "tileset"}},
      {"base64 data",
       [] {
         // The encoding must be refused by name, along with the advice to save the layer as a
         // plain array.
         return Edited([](json& m) {
           Ground(m)["encoding"] = "base64";
           Ground(m)["data"] = "AAAAAAAAAAAAAAAAAQAAAAEAAAABAAAA";
         });
       },
       {"layer \"ground\"", "base64", "save as CSV/array"}},
      {"compressed data",
       [] {
         // When the data is also compressed, the message has to name the compression, since that
         // is a separate setting in the editor.
         return Edited([](json& m) {
           Ground(m)["encoding"] = "base64";
           Ground(m)["compression"] = "zlib";
           Ground(m)["data"] = "eJxjYGBgYAQAAA0AAg==";
         });
       },
       {"layer \"ground\"", "zlib", "save as CSV/array"}},
      {"wrong data size",
       [] { return Edited([](json& m) { Ground(m)["data"] = {0, 0, 1, 1, 1}; }); },
       {"layer \"ground\"", "5 tiles", "3 x 2 = 6"}},
      {"infinite map", [] { return Edited([](json& m) { m["infinite"] = true; }); },
       {"infinite"}},
      {"chunks in a layer",
       [] {
         // The map's own "infinite" flag is left alone here, so the chunks in the layer must be
         // enough to trigger the refusal. The "data" key is removed because a chunked layer keeps
         // its tiles inside the chunks.
         return Edited([](json& m) {
           Ground(m).erase("data");
           Ground(m)["chunks"] = json::array({{{"x", 0}, {"y", 0}, {"width", 16}, {"height", 16},
                                              {"data", json::array()}}});
         });
       },
       {"layer \"ground\"", "infinite"}},
      {"object without x", [] { return Edited([](json& m) { Marker(m).erase("x"); }); },
       {"layer \"markers\", object 5 \"start\"", "\"x\""}},
      {"object without y", [] { return Edited([](json& m) { Marker(m).erase("y"); }); },
       {"object 5", "\"y\""}},
      {"int property holding text",
       [] { return Edited([](json& m) { m["properties"][0]["value"] = "six"; }); },
       {"map property \"typeMap\"", "declared \"int\"", "\"six\""}},
      {"int property holding a fraction",
       [] { return Edited([](json& m) { m["properties"][0]["value"] = 6.5; }); },
       {"property \"typeMap\"", "6.5"}},
      {"bool property holding a number",
       [] {
         // The bad property sits on an object instead of on the map, so the message must name the
         // object as well as the property. The number 1 is not accepted as true.
         return Edited([](json& m) {
           Marker(m)["properties"] = json::array({{{"name", "isMax"}, {"type", "bool"}, {"value", 1}}});
         });
       },
       {"object 5", "property \"isMax\"", "declared \"bool\""}},
      {"unknown property type",
       [] { return Edited([](json& m) { m["properties"][0]["type"] = "vector"; }); },
       {"property \"typeMap\"", "unknown type \"vector\""}},
      {"string worldTop",
       [] {
         // The property is valid as a string, so the general type check has nothing to object to.
         // It fails because worldTop has to be a number, and the text "6" is not converted.
         return Edited([](json& m) {
           m["properties"].push_back({{"name", "worldTop"}, {"type", "string"}, {"value", "6"}});
         });
       },
       {"worldTop"}},
      {"tile without tileset",
       [] { return Edited([](json& m) { Ground(m)["data"][4] = 40; }); },
       {"layer \"ground\"", "tile id 40", "column 1, row 1", "no tileset"}},
      {"no tilesets at all",
       [] { return Edited([](json& m) { m["tilesets"] = json::array(); }); },
       {"layer \"ground\"", "no tileset"}},
      {"tile object without tileset",
       [] { return Edited([](json& m) { Marker(m)["gid"] = 99; }); },
       {"object 5", "tile id 99", "no tileset"}},
      {"missing external tileset",
       [] {
         // Replaces the embedded tileset with a reference to a file that is not written into the
         // folder, so the error must name the tileset and not just the map.
         return Edited([](json& m) {
           m["tilesets"][0] = {{"firstgid", 1}, {"source", "nowhere.tsj"}};
         });
       },
       {"tileset \"nowhere.tsj\"", "cannot open"}},
      {"external XML tileset",
       [] {
         // This file does exist, as it is written below before the cases run. The refusal is
         // therefore about the XML format and not about a missing file.
         return Edited([](json& m) { m["tilesets"][0] = {{"firstgid", 1}, {"source", "xml.tsx"}}; });
       },
       {"tileset \"xml.tsx\"", "XML", ".tsj"}},
      {"negative tile id",
       [] { return Edited([](json& m) { Ground(m)["data"][0] = -1; }); },
       {"layer \"ground\"", "not a tile id"}},
      {"width as text", [] { return Edited([](json& m) { m["width"] = "3"; }); },
       {"\"width\"", "whole number"}},
      {"isometric map", [] { return Edited([](json& m) { m["orientation"] = "isometric"; }); },
       {"isometric"}},
      {"object template",
       [] { return Edited([](json& m) { Marker(m)["template"] = "enemy.tj"; }); },
       {"object 5", "template"}},
      {"old object-style properties",
       [] { return Edited([](json& m) { m["properties"] = {{"typeMap", 6}}; }); },
       {"map", "\"properties\" must be an array"}},
  };

  TempDir dir;
  // Must be written before the loop, or the XML case would fail with "cannot open" instead.
  dir.Write("xml.tsx", "<?xml version=\"1.0\"?><tileset/>");
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The case's index in the array makes the file name, for example "Bad_0.tmj" for the first.
    // This needs c to be a reference, since the address of a copy would not lie inside the array.
    // A name per case also proves that the message speaks of this very file.
    std::string file = std::string("Bad_") + std::to_string(&c - cases) + ".tmj";
    std::string error;
    auto map = TiledMap::Load(dir.Write(file, c.text()), &error);
    // Non-fatal checks let the loop go on, so one run shows every case and phrase that is wrong.
    EXPECT_FALSE(map);
    EXPECT_NE(error.find(file), std::string::npos) << error;
    for (const char* phrase : c.phrases) EXPECT_NE(error.find(phrase), std::string::npos) << error;
  }
}

// Covers paths that give no text to parse at all. The result is null as for a malformed file, and
// the message still names the missing path.
TEST(TiledMapErrors, MissingFileIsReported) {
  TempDir dir;
  std::string error;
  EXPECT_FALSE(TiledMap::Load(dir.Path() / "Level999.tmj", &error));
  EXPECT_NE(error.find("Level999.tmj"), std::string::npos) << error;
  EXPECT_FALSE(TiledMap::Load(dir.Path(), &error));  // a folder is not a map
  EXPECT_FALSE(error.empty());
  // The error pointer is optional: a caller that passes null must simply get a null map back.
  EXPECT_FALSE(TiledMap::Load(dir.Path() / "Level999.tmj", nullptr));  // no message wanted
}

TEST(TiledMapErrors, DamagedFilesNeverCrash) {
  // Every cut of a good file, and every single-character damage of a small
  // one, either loads or fails with a message naming the file.
  json m = GoodMap();
  // Adds a tile with its own property, and below it a polygon, so that the damage also reaches the
  // code that reads tiles, tile properties and point lists.
  m["tilesets"][0]["tiles"] = json::array({{{"id", 0}, {"type", "brick"},
                                            {"properties", json::array({{{"name", "n"}, {"type", "float"}, {"value", 1}}})}}});
  Marker(m)["polygon"] = json::array({{{"x", 0}, {"y", 0}}, {{"x", 32}, {"y", 0}}, {{"x", 0}, {"y", 32}}});
  // Dumped without indentation, so nearly every character carries meaning and few changes land on
  // harmless white space.
  const std::string good = m.dump();
  const char replacements[] = {'"', '}', ']', '-', '9', 'x', ','};
  // The cut has length i, which is always less than the whole, so the outermost brace is never
  // closed. Even the longest cut is invalid JSON, which is why a cut must always fail.
  for (size_t i = 0; i < good.size(); ++i) {
    std::string cut = good.substr(0, i);
    std::string error;
    EXPECT_FALSE(TiledMap::Parse(cut, "cut.tmj", &error)) << i;
    EXPECT_NE(error.find("cut.tmj"), std::string::npos) << error;
    for (char r : replacements) {
      std::string damaged = good;
      damaged[i] = r;
      auto map = TiledMap::Parse(damaged, "damaged.tmj", &error);
      // Damage may leave a readable map: a digit can turn into a 9, a letter in a name into an x,
      // or a character can be replaced by itself. So success is allowed, and only a failure has to
      // name its file.
      if (!map) {
        EXPECT_NE(error.find("damaged.tmj"), std::string::npos) << error;
      }
    }
  }
}

// Nesting this deep could exhaust the call stack of a reader that recurses without a limit, so it
// must be refused with an ordinary message.
TEST(TiledMapErrors, DeeplyNestedFilesAreRefused) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  std::string nestedGroups;
  // Each step opens a group object and its "layers" array, and the second loop closes them in
  // reverse with "]}". The result is well-formed JSON, so only the depth can be the reason for
  // refusing it.
  for (int i = 0; i < 5000; ++i) nestedGroups += R"({"type":"group","name":"g","layers":[)";
  for (int i = 0; i < 5000; ++i) nestedGroups += "]}";
  // Left without its closing brace on purpose: each case adds its own members and then closes the
  // object.
  const std::string head = R"({"type":"map","width":1,"height":1,"tilewidth":32,"tileheight":32,)";
  struct Case {
    const char* label;
    std::string text;
    const char* phrase;
  };
  // The deep value is tried in different places because they give different errors. Under a class
  // property or in nested groups the depth itself is reported, while an int property is refused
  // because an array is not an int.
  const Case cases[] = {
      {"class property", head + R"("properties":[{"name":"c","type":"class","value":{"m":)" + deep +
                             R"(}}],"layers":[]})",
       "too deeply"},
      {"int property", head + R"("properties":[{"name":"c","type":"int","value":)" + deep + R"(}],"layers":[]})",
       "declared \"int\""},
      {"groups", head + R"("layers":[)" + nestedGroups + "]}", "too deeply"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    EXPECT_FALSE(TiledMap::Parse(c.text, "deep.tmj", &error));
    // Prints only the first 200 characters, so that a message quoting the huge input would not
    // flood the test log.
    EXPECT_NE(error.find("deep.tmj"), std::string::npos) << error.substr(0, 200);
    EXPECT_NE(error.find(c.phrase), std::string::npos) << error.substr(0, 200);
  }
}
