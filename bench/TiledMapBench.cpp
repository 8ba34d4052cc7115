// Reading a level-sized Tiled map and tracing its ground.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/content/TiledMap.h"
#include "engine/content/TiledOutlines.h"

namespace {

// A 300 x 20 level: a floor with gaps, floating platforms, 200 markers.
std::string LevelText() {
  using nlohmann::json;
  // At 32 pixels a tile the map is 9600 x 640 pixels, which bounds the marker positions below.
  const int w = 300, h = 20;
  json data = json::array();
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) {
      // The floor fills rows 17 to 19 and leaves columns 34 to 39 of every 40 open, so the outline
      // tracer meets several separate pieces instead of one long block.
      bool floor = r >= 17 && (c % 40) < 34;
      bool platform = r == 11 && (c % 23) < 5;
      // The conditional binds looser than ||, so both kinds of ground get ids 1 to 3 and all other
      // cells get 0, Tiled's empty cell. The ids fit the tileset below, whose 16 tiles start at 1.
      data.push_back(floor || platform ? 1 + (c % 3) : 0);
    }
  }
  json objects = json::array();
  for (int i = 0; i < 200; ++i) {
    // The last marker starts at x = 199 * 48 = 9552, still inside the map. With y = 512 and a
    // height of 32 a marker ends at 544, the top of floor row 17.
    objects.push_back({{"id", i + 1}, {"name", ""}, {"type", "turtle"}, {"x", i * 48}, {"y", 512},
                       {"width", 32}, {"height", 32}, {"rotation", 0}, {"visible", true},
                       {"properties", json::array({{{"name", "mapObjType"}, {"type", "string"},
                                                    {"value", "turtle"}}})}});
  }
  json map = {{"type", "map"}, {"orientation", "orthogonal"}, {"width", w}, {"height", h},
              {"tilewidth", 32}, {"tileheight", 32}, {"infinite", false},
              {"tilesets", json::array({{{"firstgid", 1}, {"name", "ground"}, {"tilecount", 16},
                                         {"columns", 4}, {"image", "ground.png"},
                                         {"tilewidth", 32}, {"tileheight", 32}}})},
              {"layers", json::array({{{"type", "tilelayer"}, {"name", "ground"}, {"width", w},
                                       {"height", h}, {"data", data}},
                                      {{"type", "objectgroup"}, {"name", "enemies"},
                                       {"objects", objects}}})}};
  // The indent of 1 puts line breaks and spaces into the text, so the parser also has whitespace
  // to skip.
  return map.dump(1);
}

void BM_TiledParseLevel(benchmark::State& state) {
  // Built once before the loop, so only the parsing is timed.
  const std::string text = LevelText();
  for (auto _ : state) {
    std::string error;
    auto map = engine::TiledMap::Parse(text, "Level.tmj", &error);
    benchmark::DoNotOptimize(map);
  }
}
BENCHMARK(BM_TiledParseLevel)->Unit(benchmark::kMicrosecond);

void BM_TiledSolidOutlines(benchmark::State& state) {
  std::string error;
  // Parsed outside the loop, so that only the tracing is timed; the map must outlive the loop
  // because the layer pointer comes from it.
  auto map = engine::TiledMap::Parse(LevelText(), "Level.tmj", &error);
  const engine::TiledTileLayer* ground = map->FindTileLayer("ground");
  for (auto _ : state) {
    auto loops = engine::SolidOutlines(*ground, *map);
    benchmark::DoNotOptimize(loops);
  }
}
BENCHMARK(BM_TiledSolidOutlines)->Unit(benchmark::kMicrosecond);

}  // namespace
