#pragma once
// A small level for the trap tests: long flat ground with its top at y = -3,
// a level controller that never starts, the hero standing at x = 0, and the
// event log's lines caught while it lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/TestWorld.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "frontend/UIGameController.h"
#include "player/EventLog.h"
#include "player/TamsoPlayerController.h"
#include "player/templates.h"
#include "tests/player/event_lines.h"
#include "tests/player/hero_test_world.h"

namespace traptest {

constexpr float GROUND_Y = -3;
constexpr float REST_Y = GROUND_Y + 0.35f;
// High above the hero: traps there never touch him.
constexpr float AIR_Y = 3;

class TrapWorld : public engine::testing::TestWorld {
 public:
  engine::GameObject* heroObj = nullptr;
  TamsoPlayerController* hero = nullptr;
  GameController* gc = nullptr;
  std::vector<std::string> lines;

  explicit TrapWorld(float frameTime = 1.0f / 60.0f) : TestWorld(frameTime) {
    herotest::ResetRunState();
    GameData::typeMap = 1;
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->layer = herotest::GROUND_LAYER;
    ground->AddComponent<engine::EdgeCollider>(std::vector<engine::Vec2>{{-60, GROUND_Y}, {60, GROUND_Y}});

    engine::GameObject* ctl = engine::GameObject::Create("GameController");
    ctl->SetActive(false);
    ctl->AddComponent<UIGameController>();
    gc = ctl->AddComponent<GameController>();
    gc->SetEnabled(false);
    ctl->SetActive(true);

    heroObj = engine::Instantiate(engine::Resources::LoadTemplate(HERO_TEMPLATE), engine::Vec3{0, REST_Y, 0});
    hero = heroObj->GetComponent<TamsoPlayerController>();
    StepFrames(10);
    EventLog::SetSink([this](const std::string& l) { lines.push_back(WithoutFrame(l)); });
    EnableEventLog(true);
  }
  ~TrapWorld() override {
    EnableEventLog(false);
    EventLog::SetSink({});
    engine::Time::timeScale = 1;
    GameData::inSecretMap = false;
  }

  // Puts the hero at x on the ground, at rest.
  void PutHero(float x) {
    heroObj->transform()->SetPosition({x, REST_Y, 0});
    heroObj->GetComponent<engine::RigidBody>()->SetVelocity({0, 0});
  }
  engine::Vec3 heroPos() const { return heroObj->transform()->position(); }
  int Count(const std::string& prefix) const {
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
};

}  // namespace traptest
