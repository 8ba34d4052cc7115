#pragma once
// A small level for the hero's tests: a flat ground chain on the ground layer
// with its top at y = -3 ending in a ledge at x = LEDGE_X, a water area, a
// level controller that never starts, the hero from his template and the
// touch controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/CloundMap.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "frontend/UIGameController.h"
#include "player/FunctionItem.h"
#include "player/PlayerDie.h"
#include "player/TamsoControls.h"
#include "player/TamsoPlayerController.h"
#include "player/TestControllEditor.h"
#include "player/templates.h"

namespace herotest {

constexpr float GROUND_Y = -3;
constexpr float LEDGE_X = 10;
constexpr int GROUND_LAYER = 10;
constexpr float REST_Y = GROUND_Y + 0.35f;  // the hero's position when standing

inline void ResetRunState() {
  GameData::playerHasMush = GameData::playerCanShoot = GameData::playerHasSheild = false;
  GameData::curHaveMush = GameData::curHaveShots = false;
  GameData::inSecretMap = false;
  GameData::typeUnderMap = 0;
  GameData::hasUseRevival = false;
  GameData::totalCoinsCollect = 0;
  GameData::level = 1;
  GameData::isNoel = false;
  GameData::eventXMas = "";
  PlayerDie::ResetLoggedCoins();
}

class HeroWorld : public engine::testing::TestWorld {
 public:
  engine::GameObject* heroObj = nullptr;
  TamsoPlayerController* hero = nullptr;
  GameController* gc = nullptr;
  UIGameController* hud = nullptr;
  TamsoControls* controls = nullptr;

  explicit HeroWorld(bool big = false, bool fire = false) {
    ResetRunState();
    GameData::playerHasMush = big || fire;
    GameData::playerCanShoot = fire;
    engine::Physics::gravity = {0, -9.81f};

    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->layer = GROUND_LAYER;
    ground->AddComponent<engine::EdgeCollider>(
        std::vector<engine::Vec2>{{-40, GROUND_Y}, {LEDGE_X, GROUND_Y}, {LEDGE_X, GROUND_Y - 6}});

    // The level controller and HUD, woken but never started (no level to build).
    engine::GameObject* ctl = engine::GameObject::Create("GameController");
    ctl->SetActive(false);
    hud = ctl->AddComponent<UIGameController>();
    gc = ctl->AddComponent<GameController>();
    gc->SetEnabled(false);
    ctl->SetActive(true);

    heroObj = engine::Instantiate(engine::Resources::LoadTemplate(HERO_TEMPLATE), engine::Vec3{0, REST_Y, 0});
    hero = heroObj->GetComponent<TamsoPlayerController>();
    controls = engine::Instantiate(engine::Resources::LoadTemplate(CONTROLS_TEMPLATE))->GetComponent<TamsoControls>();
    StepFrames(30);  // start, settle on the ground, finish any grow routine
  }

  engine::RigidBody* body() const { return heroObj->GetComponent<engine::RigidBody>(); }
  engine::Vec2 velocity() const { return body()->velocity(); }
  engine::Vec3 pos() const { return heroObj->transform()->position(); }
  void Hold(TamsoControls::Button b) { controls->Press(b); }
  void LetGo(TamsoControls::Button b) { controls->Release(b); }
  void Underwater() {
    GameData::inSecretMap = true;
    GameData::typeUnderMap = 2;
  }
  bool Collide(int a, int b) const { return engine::Physics::GetLayerCollision(a, b); }
};

}  // namespace herotest
