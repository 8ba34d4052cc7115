// The front end's main menu. For now it shows the game's title and a Play
// button that opens the level map.
#include "frontend/UiFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/SceneNames.h"

using namespace engine;

namespace {

void BuildMainMenu() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 4.8f;
  camera->backgroundColor = Color::FromBytes(120, 190, 240);

  GameObject* sky = GameObject::Create("Background");
  sky->AddComponent<SpriteRenderer>("bg_far_spring")->SetSortingLayerName("Background");
  sky->transform()->SetLocalScale({1, 0.8f, 1});

  GameObject* canvasObj = GameObject::Create("Canvas");
  ui::MakeCanvas(*canvasObj, 0);
  ui::AddImage(*canvasObj, "Logo", ui::Place::At({0.5f, 0.62f}, {0, 0}, {560, 240}), "ui_logo_mainMenu");
  Button* play = ui::AddButton(*canvasObj, "BtnPlay", ui::Place::At({0.5f, 0.22f}, {0, 0}, {260, 90}), "Play");
  play->onClick.AddListener([] { SceneManager::LoadScene(scenes::MAP_MENU); });
}

const bool registered = [] {
  SceneManager::Register(scenes::MAIN_MENU, BuildMainMenu);
  return true;
}();

}  // namespace
