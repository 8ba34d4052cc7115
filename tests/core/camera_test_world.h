#pragma once
#include <algorithm>

// A level-like world for the camera and background tests: the real camera rig
// and a hero stand-in that the test moves by hand, with the run state the
// camera reads set to a plain level.
#include "core/CameraFollow.h"
#include "core/GameData.h"
#include "core/MapHidden.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"

struct CameraTestWorld : engine::testing::TestWorld {
  explicit CameraTestWorld(int screenW = 1280, int screenH = 720, float frameTime = 1.0f / 60.0f)
      : engine::testing::TestWorld(frameTime) {
    engine::Screen::width = screenW;
    engine::Screen::height = screenH;
    GameData::maxX = 1000;
    GameData::minX = 0;
    GameData::typeMap = 6;
    GameData::typeUnderMap = -2;
    GameData::inSecretMap = false;
    GameData::hasUseRevival = false;
    GameData::isCheckPoint = false;
    GameData::isReplayClick = false;
    GameData::fallDownPos = {};
    GameData::spawnPos = {};
  }
  ~CameraTestWorld() override {
    engine::Screen::Reset();
    // Back to the class defaults for the tests that follow.
    GameData::maxX = GameData::minX = 0;
    GameData::typeMap = GameData::typeUnderMap = 0;
    GameData::inSecretMap = GameData::hasUseRevival = GameData::isCheckPoint = GameData::isReplayClick = false;
    GameData::fallDownPos = GameData::spawnPos = {};
  }

  // The hero stand-in at (x, y) with his controller, death and secret-area parts.
  engine::GameObject* MakeHero(float x = 0, float y = -2) {
    hero = engine::GameObject::Create("Player");
    hero->layer = 8;
    hero->transform()->SetPosition({x, y, 0});
    controller = hero->AddComponent<TamsoPlayerController>();
    die = hero->AddComponent<PlayerDie>();
    secret = hero->AddComponent<MapHidden>();
    return hero;
  }

  // The level's camera rig from its template, at (x, 0, -10).
  CameraFollow* MakeCamera(float x = 0) {
    engine::GameObject* cam =
        engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/Camera/MainCamera"), engine::Vec3{x, 0, -10});
    follow = cam->GetComponent<CameraFollow>();
    return follow;
  }

  float CameraX() const { return follow->transform()->position().x; }
  void MoveHero(float x) {
    engine::Vec3 p = hero->transform()->position();
    hero->transform()->SetPosition({x, p.y, p.z});
  }
  // Walks the hero to x in steps of `step` per frame.
  void WalkHeroTo(float x, float step = 0.05f) {
    float cur = hero->transform()->position().x;
    float dir = x > cur ? 1.0f : -1.0f;
    while (cur != x) {
      cur = (x - cur) * dir <= step + 1e-5f ? x : cur + dir * step;
      MoveHero(cur);
      StepFrame();
    }
  }

  engine::GameObject* hero = nullptr;
  TamsoPlayerController* controller = nullptr;
  PlayerDie* die = nullptr;
  MapHidden* secret = nullptr;
  CameraFollow* follow = nullptr;
};
