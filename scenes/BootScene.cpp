// The first scene: the run-wide objects that survive every later scene, and
// the loader that brings up the main menu.
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/ItemInfo.h"
#include "core/Layers.h"
#include "frontend/LoadingScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "scenes/SceneNames.h"
#include "services/IronsourceController.h"
#include "services/LocalAdScreen.h"
#include "services/SDKInitializer.h"

using namespace engine;

namespace {

void BuildBoot() {
  // The collision matrix the game starts with; the level rules switch pairs later.
  Layers::ApplyStartingCollisions();

  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();

  GameObject* data = GameObject::Create("GameData");
  data->AddComponent<GameData>();

  GameObject* controllerObj = GameObject::Create("GameDataController");
  auto* info = controllerObj->AddComponent<ItemInfo>();
  ItemInfo::ApplyShippedValues(*info);
  controllerObj->AddComponent<GameDataController>()->item = info;

  // The two audio singletons survive every scene; later copies remove themselves.
  Instantiate(Resources::LoadTemplate("Prefabs/Sound/SoundBase"));
  Instantiate(Resources::LoadTemplate("Prefabs/Sound/BGSounds"));

  GameObject::Create("SDKInitializer")->AddComponent<SDKInitializer>();

  // The ad controller survives every scene; the stand-in ad screen rides with it.
  GameObject* ads = GameObject::Create("IronsourceController");
  ads->AddComponent<IronsourceController>();
  ads->AddComponent<LocalAdScreen>();

  GameObject* loader = GameObject::Create("LoadingScene");
  auto* loading = loader->AddComponent<LoadingScene>();
  loading->gCanvasLoading = Resources::LoadTemplate("CanvasLoading");
}

const bool registered = [] {
  SceneManager::Register(scenes::BOOT, BuildBoot);
  return true;
}();

}  // namespace
