// The hero of the level scene: a small box body on the hero's layer with the
// hero's components. Kept apart from the scene's UI and sprite wiring.
#include "scenes/MainPlayHero.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "player/FunctionItem.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"
#include "player/TestControllEditor.h"

using namespace engine;

namespace {
constexpr int HERO_LAYER = 8;
}  // namespace

GameObject* BuildMainPlayHero() {
  GameObject* hero = GameObject::Create("Player");
  hero->tag = "TamsoPlayer";
  hero->layer = HERO_LAYER;
  hero->transform()->SetPosition({-6, -2.4f, 0});
  auto* body = hero->AddComponent<RigidBody>();
  body->constraints = RigidbodyConstraints::FreezeRotation;
  hero->AddComponent<BoxCollider>(Vec2{0.8f, 0.95f});
  hero->AddComponent<TamsoPlayerController>();
  hero->AddComponent<FunctionItem>();
  hero->AddComponent<PlayerDie>();
  hero->AddComponent<TestControllEditor>();
  GameObject::Create("Shadow", hero->transform());
  GameObject::Create("Figure", hero->transform());
  return hero;
}

