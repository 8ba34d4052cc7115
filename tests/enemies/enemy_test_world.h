#pragma once
// A small level for the enemies' tests, built from a Tiled map the way the
// game builds its levels: ground with its top at y = -3 from x = 0 to the
// ledge at x = LEDGE_X, a wall two tiles high whose face is at x = WALL_X,
// and a high strip (top at y = 6) where the hero waits out of reach. The
// level controller (never started) and the hero come from their templates.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "art/GameContent.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/Layers.h"
#include "enemies/Enemy.h"
#include "enemies/templates.h"
#include "engine/content/TiledMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/TestWorld.h"
#include "frontend/AchievementController.h"
#include "frontend/UIGameController.h"
#include "level/LevelBuilder.h"
#include "level/LevelReport.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"
#include "player/templates.h"

namespace enemytest {

constexpr float GROUND_Y = -3;
constexpr float WALL_X = 4;
constexpr float LEDGE_X = 30;
constexpr float HIGH_Y = 6;
constexpr float HERO_REST = 0.35f;   // the hero's position above what he stands on
constexpr float ENEMY_REST = 0.33f;  // an enemy's position above its feet

inline std::string FixtureMap() {
  using nlohmann::json;
  const int w = 40, h = 12;
  json data = json::array();
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      bool high = row == 0;
      bool ground = row >= 9 && col < int(LEDGE_X);
      bool wall = (row == 7 || row == 8) && (col == 2 || col == 3);
      data.push_back(high || ground || wall ? 2 : 0);
    }
  json tileset = {{"firstgid", 1},     {"name", "tiles_spring"}, {"tilewidth", 32}, {"tileheight", 32},
                  {"tilecount", 13},   {"columns", 8},           {"image", "tiles_spring.png"},
                  {"imagewidth", 256}, {"imageheight", 64}};
  json ground = {{"type", "tilelayer"}, {"id", 1}, {"name", "ground"}, {"width", w}, {"height", h},
                 {"data", data},        {"visible", true}, {"opacity", 1}, {"x", 0}, {"y", 0}};
  json map = {{"type", "map"},       {"version", "1.8"}, {"tiledversion", "1.8.2"}, {"orientation", "orthogonal"},
              {"renderorder", "right-down"}, {"width", w}, {"height", h}, {"tilewidth", 32}, {"tileheight", 32},
              {"infinite", false},  {"layers", json::array({ground})}, {"tilesets", json::array({tileset})},
              {"nextlayerid", 2},   {"nextobjectid", 1},
              {"properties", json::array({{{"name", "worldTop"}, {"type", "float"}, {"value", 6}}})}};
  return map.dump();
}

inline void ResetRunState() {
  GameData::playerHasMush = GameData::playerCanShoot = GameData::playerHasSheild = false;
  GameData::inSecretMap = false;
  GameData::typeMap = 6;
  GameData::scores = 0;
  GameData::hasUseRevival = false;
  GameData::level = 1;
  AchievementController::ClearReports();
}

class EnemyWorld : public engine::testing::TestWorld {
 public:
  engine::GameObject* heroObj = nullptr;
  TamsoPlayerController* hero = nullptr;
  GameController* gc = nullptr;

  // The libraries' defaults again for later tests.
  ~EnemyWorld() override { RegisterGameContent({}); }

  // The hero waits on the high strip at x = heroX unless a test moves him.
  explicit EnemyWorld(float heroX = 15, bool big = false) {
    RegisterGameContent({.pixels = false, .samples = false});
    RegisterEnemyTemplates();  // another suite may have put a recipe of its own under one of the names
    ResetRunState();
    GameData::playerHasMush = big;
    engine::Physics::gravity = {0, -9.81f};
    Layers::ApplyStartingCollisions();
    std::string error;
    auto map = engine::TiledMap::Parse(FixtureMap(), "fixture.tmj", &error);
    EXPECT_TRUE(map) << error;
    engine::GameObject* level = engine::GameObject::Create("Level");
    LevelReport report("fixture.tmj");
    if (map) LevelBuilder::Build(*map, *level, report);

    engine::GameObject* ctl = engine::GameObject::Create("GameController");
    ctl->SetActive(false);
    ctl->AddComponent<UIGameController>();
    gc = ctl->AddComponent<GameController>();
    gc->SetEnabled(false);
    ctl->SetActive(true);

    heroObj = engine::Instantiate(engine::Resources::LoadTemplate(HERO_TEMPLATE),
                                  engine::Vec3{heroX, HIGH_Y + HERO_REST, 0});
    hero = heroObj->GetComponent<TamsoPlayerController>();
    gc->gPlayer = heroObj->transform();
    StepFrames(10);
  }

  // An enemy from its template, named as a level marker names it, standing
  // on the ground at x (or at the given height).
  Enemy* Spawn(const std::string& name, float x, float y = GROUND_Y + ENEMY_REST) {
    engine::GameObject* g =
        engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/Enemies/" + name), engine::Vec3{x, y, 0});
    g->name = name;
    return g->GetComponent<Enemy>();
  }

  void PutHero(float x, float y) {
    heroObj->transform()->SetPosition({x, y, 0});
    hero->body()->SetVelocity({0, 0});
  }
  void PutHeroOnGround(float x) { PutHero(x, GROUND_Y + HERO_REST); }
  bool HeroDead() const { return hero->playerState == TamsoPlayerController::DIE; }
  static engine::Vec3 Pos(const Enemy* e) { return e->transform()->position(); }
  static engine::Vec2 Vel(const Enemy* e) { return e->rig->velocity(); }
};

}  // namespace enemytest
