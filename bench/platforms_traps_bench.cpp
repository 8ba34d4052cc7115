// A level with 50 moving platforms (vertical and horizontal moving platforms,
// elevators, wheels, zigzag lifts, shuttles) and 50 running traps (saws,
// rectangle traps, fire jets, thorn traps, chains, lasers), all placed from
// the level file by kind, against the same level without them: one frame
// (update and physics) of each, headless. The hero waits on a strip at the
// top with everything in the band below him, within every wake range.
// Target: the platforms and traps cost under 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/GameContent.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/Layers.h"
#include "engine/content/TiledMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "frontend/UIGameController.h"
#include "level/LevelBuilder.h"
#include "level/LevelReport.h"
#include "player/TamsoPlayerController.h"
#include "player/templates.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int W = 30, H = 32;  // tiles; the world's top is y = 1
constexpr float HERO_X = 15;
constexpr float FIRST_X = 10.5f, STEP_X = 1;  // ten columns, all within the fire jets' 5 units of the hero

// One of the things, with its level-file properties.
struct Thing {
  const char* kind;
  json properties = json::array();
  json polyline = nullptr;  // points in world units from the object, y up
  bool polygon = false;
};

json Prop(const char* name, const char* type, json value) { return {{"name", name}, {"type", type}, {"value", value}}; }

std::vector<Thing> MovingPlatforms() {
  std::vector<Thing> kinds = {
      {"movingPlatform", json::array({Prop("typePlaform", "int", 0)})},
      {"movingPlatform", json::array({Prop("typePlaform", "int", 2)})},  // its far end is set per object
      {"elevator"},
      {"wheel"},
      {"zigzag"},
      {"shuttle", json::array({Prop("typeMove", "int", 1), Prop("posX", "float", 1.0),
                               Prop("speedMove", "float", 2.0)})},
  };
  std::vector<Thing> out;
  for (int i = 0; i < 50; ++i) out.push_back(kinds[i % kinds.size()]);
  return out;
}

std::vector<Thing> Traps() {
  json line = json::array({json::array({0, 0}), json::array({3, 0})});
  json square = json::array({json::array({0, 0}), json::array({1.5, 0}), json::array({1.5, 1.5}), json::array({0, 1.5})});
  std::vector<Thing> kinds = {
      {"saw", json::array(), line},
      {"trapRectangle", json::array(), square, true},
      {"fireJet"},
      {"thornTrap"},
      {"chain"},
      {"laser"},
  };
  std::vector<Thing> out;
  for (int i = 0; i < 50; ++i) out.push_back(kinds[i % kinds.size()]);
  return out;
}

std::string Map(bool furnished) {
  json data = json::array();
  for (int row = 0; row < H; ++row)
    for (int col = 0; col < W; ++col) data.push_back(row == 0 ? 2 : 0);  // the hero's strip
  json tileset = {{"firstgid", 1},     {"name", "tiles_spring"}, {"tilewidth", 32}, {"tileheight", 32},
                  {"tilecount", 13},   {"columns", 8},           {"image", "tiles_spring.png"},
                  {"imagewidth", 256}, {"imageheight", 64}};
  json ground = {{"type", "tilelayer"}, {"id", 1}, {"name", "ground"}, {"width", W}, {"height", H},
                 {"data", data},        {"visible", true}, {"opacity", 1}, {"x", 0}, {"y", 0}};
  json layers = json::array({ground});
  if (furnished) {
    json objects = json::array();
    int id = 1;
    // Platforms in five rows from y = -7 down (the highest rise stays well
    // below the strip), traps in five rows under them.
    auto place = [&](const std::vector<Thing>& things, float topY) {
      for (size_t i = 0; i < things.size(); ++i) {
        const Thing& t = things[i];
        const float x = FIRST_X + STEP_X * float(i % 10);
        const float y = topY - 2.5f * float(i / 10);
        json props = t.properties;
        if (std::string(t.kind) == "movingPlatform" && props[0]["value"] == 2)
          props.push_back(Prop("posX", "float", x + 2));
        json o = {{"id", id++}, {"name", t.kind}, {"type", t.kind}, {"x", x * 32}, {"y", (1 - y) * 32},
                  {"properties", props}};
        if (t.polyline.is_null()) {
          o["point"] = true;
        } else {
          json pts = json::array();
          for (const json& p : t.polyline) pts.push_back({{"x", p[0].get<float>() * 32}, {"y", -p[1].get<float>() * 32}});
          o[t.polygon ? "polygon" : "polyline"] = pts;
        }
        objects.push_back(o);
      }
    };
    place(MovingPlatforms(), -7);
    place(Traps(), -19.5f);
    layers.push_back({{"type", "objectgroup"}, {"id", 2}, {"name", "furniture"}, {"objects", objects},
                      {"visible", true}, {"opacity", 1}, {"x", 0}, {"y", 0}});
  }
  json map = {{"type", "map"},       {"version", "1.8"}, {"tiledversion", "1.8.2"}, {"orientation", "orthogonal"},
              {"renderorder", "right-down"}, {"width", W}, {"height", H}, {"tilewidth", 32}, {"tileheight", 32},
              {"infinite", false},  {"layers", layers}, {"tilesets", json::array({tileset})},
              {"nextlayerid", 3},   {"nextobjectid", 200},
              {"properties", json::array({{{"name", "worldTop"}, {"type", "float"}, {"value", 1}}})}};
  return map.dump();
}

// Where everything under the level stands and turns: what changes has run.
std::vector<float> Poses(GameObject* level) {
  std::vector<float> out;
  for (Transform* group : level->transform()->children())
    for (Transform* thing : group->children()) {
      float sum = 0;
      std::vector<Transform*> stack{thing};
      while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        Vec3 p = t->position();
        sum += p.x * 3.1f + p.y * 7.3f + t->eulerAngles().z * 0.01f + (t->gameObject()->activeSelf() ? 0.5f : 0);
        if (const Collider* c = t->gameObject()->GetComponent<Collider>()) sum += c->enabled() ? 0.25f : 0;
        for (Transform* c : t->children()) stack.push_back(c);
      }
      out.push_back(sum);
    }
  return out;
}

struct Level {
  std::unique_ptr<testing::TestWorld> world = std::make_unique<testing::TestWorld>();
  GameObject* level = nullptr;
  GameObject* hero = nullptr;
  int errors = 0;

  explicit Level(bool furnished) {
    Log::SetEnabled(false);  // as the game's scenes do: the debug lines cost a write each
    RegisterGameContent({.pixels = false, .samples = false});
    GameData::playerHasMush = GameData::playerCanShoot = GameData::playerHasSheild = false;
    GameData::inSecretMap = false;
    Layers::ApplyStartingCollisions();
    std::string error;
    auto map = TiledMap::Parse(Map(furnished), "furnished.tmj", &error);
    level = GameObject::Create("Level");
    LevelReport report("furnished.tmj");
    report.toLog = false;
    if (map) LevelBuilder::Build(*map, *level, report);
    errors = map ? report.ErrorCount() : 1;
    for (const LevelProblem& p : report.problems()) if (p.error) fprintf(stderr, "%s: %s\n", p.where.c_str(), p.what.c_str());
    GameObject* ctl = GameObject::Create("GameController");
    ctl->SetActive(false);
    ctl->AddComponent<UIGameController>();
    auto* gc = ctl->AddComponent<GameController>();
    gc->SetEnabled(false);
    ctl->SetActive(true);
    hero = Instantiate(Resources::LoadTemplate(HERO_TEMPLATE), Vec3{HERO_X, 1.35f, 0});
    gc->gPlayer = hero->transform();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = Tags::MAIN_CAMERA;
    cam->transform()->SetPosition({HERO_X, -8, -10});
    cam->AddComponent<Camera>()->orthographicSize = 4.8f;
    world->StepSeconds(1);
  }
};

void BM_FurnishedLevelFrame(benchmark::State& state) {
  const bool furnished = state.range(0) != 0;
  Level level(furnished);
  if (level.errors) {
    state.SkipWithError("the level did not build cleanly");
    return;
  }
  std::vector<float> before = Poses(level.level);
  for (auto _ : state) level.world->StepFrame();
  // What has run: its pose or its parts changed between some two looks (a
  // few, so that a thing back where it was by its period still counts).
  std::vector<bool> ran(before.size(), false);
  for (int look = 0; look < 6; ++look) {
    if (look) level.world->StepFrames(23);
    std::vector<float> now = Poses(level.level);
    for (size_t i = 0; i < ran.size() && i < now.size(); ++i) ran[i] = ran[i] || now[i] != before[i];
    before = std::move(now);
  }
  int running = 0;
  for (bool r : ran) running += r;
  state.counters["things"] = double(ran.size());
  state.counters["running"] = running;
  auto* hero = level.hero->GetComponent<TamsoPlayerController>();
  if (!hero || hero->playerState == TamsoPlayerController::DIE || hero->transform()->parent())
    state.SkipWithError("the hero did not wait on his strip");
  if (furnished && running != 100) state.SkipWithError("the platforms and traps did not all run");
}
BENCHMARK(BM_FurnishedLevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
