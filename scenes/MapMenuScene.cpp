// The level map. For now a title and a button that plays level 1.
#include "core/GameData.h"
#include "frontend/UiFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "scenes/SceneNames.h"

using namespace engine;

namespace {

void BuildMapMenu() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 4.8f;
  camera->backgroundColor = Color::FromBytes(90, 170, 110);

  GameObject* canvasObj = GameObject::Create("Canvas");
  ui::MakeCanvas(*canvasObj, 0);
  ui::AddText(*canvasObj, "Title", ui::Place::At({0.5f, 0.7f}, {0, 0}, {800, 100}), "WORLD MAP", 64);
  Button* play = ui::AddButton(*canvasObj, "BtnLevel1", ui::Place::At({0.5f, 0.35f}, {0, 0}, {260, 90}), "Level 1");
  play->onClick.AddListener([] {
    GameData::level = 1;
    SceneManager::LoadScene(scenes::MAIN_PLAY);
  });
}

const bool registered = [] {
  SceneManager::Register(scenes::MAP_MENU, BuildMapMenu);
  return true;
}();

}  // namespace
