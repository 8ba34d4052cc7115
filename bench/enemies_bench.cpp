// A level with 100 awake walkers walking and probing, against the same level
// without them: one frame (update and physics) of each, headless. Five
// walled corridors (floors at y = -1, -3, -5, -7, -9) of 20 walkers each,
// all within ten units of the hero, who waits on a strip above. Target: the
// walkers cost under 0.3 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "art/GameContent.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/Layers.h"
#include "enemies/Enemy.h"
#include "enemies/templates.h"
#include "engine/render/Animator.h"
#include "engine/content/TiledMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/testing/TestWorld.h"
#include "frontend/UIGameController.h"
#include "level/LevelBuilder.h"
#include "level/LevelReport.h"
#include "player/TamsoPlayerController.h"
#include "player/templates.h"

using namespace engine;

namespace {

// With 20 slots the last walker stands at 6.5 + 19 * 0.84 = 22.46, just inside the right wall at
// column 23; the first is just past the left wall at column 5. Raising the count or the spacing
// would put walkers into the wall.
constexpr int PER_FLOOR = 20;
constexpr float HERO_X = 14;
constexpr float FIRST_X = 6.5f, SPACING = 0.84f;

// Writes the corridors as Tiled JSON text, so the level goes through the same parser and builder
// as a map file.
std::string Floors() {
  using nlohmann::json;
  const int w = 26, h = 11;
  json data = json::array();
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      const bool floor = row % 2 == 0;                      // the hero's strip and the five floors
      const bool wall = row % 2 == 1 && (col == 5 || col == 23);  // the corridors' ends
      // Tile ids start at firstgid 1, so 2 means the second tile of the set, and 0 is Tiled's
      // empty cell.
      data.push_back(floor || wall ? 2 : 0);
    }
  json tileset = {{"firstgid", 1},     {"name", "tiles_spring"}, {"tilewidth", 32}, {"tileheight", 32},
                  {"tilecount", 13},   {"columns", 8},           {"image", "tiles_spring.png"},
                  {"imagewidth", 256}, {"imageheight", 64}};
  json ground = {{"type", "tilelayer"}, {"id", 1}, {"name", "ground"}, {"width", w}, {"height", h},
                 {"data", data},        {"visible", true}, {"opacity", 1}, {"x", 0}, {"y", 0}};
  // The worldTop property of 1 puts the top of row 0 at y = 1, under the hero, and the top of row
  // 2 at y = -1, the first corridor floor. The spawn heights below depend on it.
  json map = {{"type", "map"},       {"version", "1.8"}, {"tiledversion", "1.8.2"}, {"orientation", "orthogonal"},
              {"renderorder", "right-down"}, {"width", w}, {"height", h}, {"tilewidth", 32}, {"tileheight", 32},
              {"infinite", false},  {"layers", json::array({ground})}, {"tilesets", json::array({tileset})},
              {"nextlayerid", 2},   {"nextobjectid", 1},
              {"properties", json::array({{{"name", "worldTop"}, {"type", "float"}, {"value", 1}}})}};
  return map.dump();
}

// The world is a member initialiser, so it exists before the constructor body creates any object.
struct Level {
  std::unique_ptr<testing::TestWorld> world = std::make_unique<testing::TestWorld>();
  int awake = 0;

  explicit Level(int enemies) {
    RegisterGameContent({.pixels = false, .samples = false});
    RegisterEnemyTemplates();
    // These flags are static and outlive a world, so they are reset for each run to start with the
    // same hero.
    GameData::playerHasMush = GameData::playerCanShoot = GameData::playerHasSheild = false;
    GameData::inSecretMap = false;
    Layers::ApplyStartingCollisions();
    std::string error;
    auto map = TiledMap::Parse(Floors(), "floors.tmj", &error);
    GameObject* level = GameObject::Create("Level");
    LevelReport report("floors.tmj");
    if (map) LevelBuilder::Build(*map, *level, report);
    GameObject* ctl = GameObject::Create("GameController");
    // The object stays inactive while its components are added, so GameController is already
    // disabled when the object becomes active; UIGameController remains enabled.
    ctl->SetActive(false);
    ctl->AddComponent<UIGameController>();
    auto* gc = ctl->AddComponent<GameController>();
    gc->SetEnabled(false);
    ctl->SetActive(true);
    GameObject* hero = Instantiate(Resources::LoadTemplate(HERO_TEMPLATE), Vec3{HERO_X, 1.35f, 0});
    gc->gPlayer = hero->transform();
    for (int i = 0; i < enemies; ++i) {
      // Walker 45, for example, gets floor 2 and slot 5: x = 6.5 + 5 * 0.84 = 10.7 and y = -1 - 4
      // + 0.33 = -4.67, a little above the floor at -5.
      const int floor = i / PER_FLOOR, slot = i % PER_FLOOR;
      const float x = FIRST_X + SPACING * float(slot);
      const float y = -1.0f - 2.0f * float(floor) + 0.33f;
      GameObject* g = Instantiate(Resources::LoadTemplate("Prefabs/Enemies/walker"), Vec3{x, y, 0});
      g->name = "walker";
      if (slot % 2) g->GetComponent<Enemy>()->Flip(-1, 1);
    }
    // One simulated second passes here, outside the timed loop, so start-up work is not counted as
    // frame cost.
    world->StepSeconds(1);
  }

  // Counts a walker only if it is in the running state and its animator is enabled. The && chain
  // stops at a missing component and adds 0 or 1.
  int Awake() const {
    int n = 0;
    for (GameObject* g : GameObject::FindGameObjectsWithTag(Tags::ENEMY)) {
      auto* e = g->GetComponent<Enemy>();
      n += e && e->enemyState == Enemy::ENEMY_STATE::RUNNING && e->anim && e->anim->enabled();
    }
    return n;
  }
};

void BM_LevelFrame(benchmark::State& state) {
  const int enemies = int(state.range(0));
  Level level(enemies);
  for (auto _ : state) level.world->StepFrame();
  const int awake = level.Awake();
  state.counters["awake"] = awake;
  // Guards against a flattering result from sleeping walkers: with 100 at least 90 must still be
  // awake after the last frame. With 0 the test is 0 < 0, so the empty level passes.
  if (awake < enemies * 9 / 10) state.SkipWithError("the walkers did not stay awake");
}
// The iteration count is fixed, so both levels are timed over the same 600 frames, and each
// repetition builds its level anew.
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
