// The hero of the level scene, his touch controls and the debug-log switch,
// each from its template. Kept apart from the scene's UI and sprite wiring.
#include "scenes/MainPlayHero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "player/MrPellDebug.h"
#include "player/TamsoPlayerController.h"
#include "player/templates.h"
#include "world/InitObject.h"

using namespace engine;

namespace {
constexpr Vec3 HERO_START{-6, -2.4f, 0};
}  // namespace

GameObject* BuildMainPlayHero() {
  GameObject* hero = Instantiate(Resources::LoadTemplate(HERO_TEMPLATE), HERO_START);
  if (!hero) hero = GameObject::Create("Player");
  hero->name = "Player";
  // The spawner of what the blocks release.
  auto* spawner = GameObject::Create("InitObject")->AddComponent<InitObject>();
  spawner->tamsoController = hero->GetComponent<TamsoPlayerController>();
  spawner->magent = Resources::LoadTemplate(MAGNET_TEMPLATE);
  return hero;
}

GameObject* BuildMainPlayControls() {
  GameObject* controls = Instantiate(Resources::LoadTemplate(CONTROLS_TEMPLATE));
  if (controls) controls->name = "Controls";
  GameObject::Create("MrPellDebug")->AddComponent<MrPellDebug>();
  return controls;
}
