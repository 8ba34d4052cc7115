// The level map: six pages of level buttons (twenty a page, the last ten),
// page arrows, the way back to the menu and the shop, and the map music on
// the camera.
#include <string>

#include "art/GameArt.h"
#include "core/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "frontend/DailyPanel.h"
#include "frontend/FreeGiftPanel.h"
#include "frontend/LevelLoadController.h"
#include "frontend/MapScroll.h"
#include "frontend/ProfilePanels.h"
#include "frontend/ShopPanel.h"
#include "frontend/UIMainMenuController.h"
#include "frontend/UIMapController.h"
#include "frontend/UiFactory.h"
#include "scenes/SceneNames.h"
#include "services/ShowHideBannerController.h"

using namespace engine;

namespace {

// The last level number. Pages, their ranges and the short last page all follow from this and the
// page size: 110 levels at 20 a page start pages at 1, 21, 41, 61, 81 and 101.
constexpr int LEVELS = 110;
constexpr int LEVELS_PER_PAGE = 20;

void BuildMapMenu() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 4.8f;
  camera->backgroundColor = Color::FromBytes(90, 170, 110);
  // Clip, loop and volume are set before Play. The volume is read from GameData once, while the
  // scene is being built; nothing here updates it later.
  auto* music = cam->AddComponent<AudioSource>();
  music->clip = AudioClip::Named("underground_bonus");
  music->loop = true;
  music->volume = GameData::volumeSound;
  music->Play();

  GameObject* canvasObj = GameObject::Create("Canvas");
  ui::MakeCanvas(*canvasObj, 0);
  canvasObj->AddComponent<UIMapController>();
  // The popup host: click sounds, pause and resume, the daily reward on a new day.
  auto* host = canvasObj->AddComponent<UIMainMenuController>();
  auto* map = canvasObj->AddComponent<MapScroll>();
  map->gCamera = cam;
  // The backdrop starts with the spring picture, the first name in the bgWorld list filled below.
  // It covers the whole canvas, so it is taken out of pointer hit tests.
  map->imgWorld = ui::AddImage(*canvasObj, "World", ui::Place::Fill(), "bg_far_spring");
  map->imgWorld.get()->raycastTarget = false;
  // Six names, as many as the loop below makes pages. A change to LEVELS or LEVELS_PER_PAGE that
  // alters the page count does not change this list.
  for (const char* key : {"spring", "winter", "desert", "dungeon", "ghost", "wedding"})
    map->bgWorld.push_back(std::string("bg_far_") + key);

  ui::AddText(*canvasObj, "Title", ui::Place::At({0.5f, 1}, {0, -45}, {800, 70}), "WORLD MAP", 52);

  GameObject* pages = ui::Node(*canvasObj, "Pages", ui::Place::Centre({0, 6}, {1000, 528}));
  map->gMapPannel = pages;
  for (int first = 1; first <= LEVELS; first += LEVELS_PER_PAGE) {
    const int page = (first - 1) / LEVELS_PER_PAGE;
    GameObject* pageObj = ui::Node(*pages, "Page" + std::to_string(page + 1), ui::Place::Fill());
    auto* loader = pageObj->AddComponent<LevelLoadController>();
    loader->minLevel = first;
    // Despite its name this is a count, not the last level number: the page from 21 gets min(20,
    // 90) = 20, and the page from 101 gets min(20, 10) = 10.
    loader->maxLevel = std::min(LEVELS_PER_PAGE, LEVELS - first + 1);
    loader->posSpawn = pageObj->transform();
    loader->map = map;
    // Called only once the range, the parent transform and the map are set, since this call takes
    // no arguments.
    loader->Build();
    map->gMapScroll.push_back(pageObj);
  }

  Button* back = ui::AddButton(*canvasObj, "BtnBack", ui::Place::At({0, 0.5f}, {70, 0}, {90, 90}), "", "ui_arrow_back");
  Button* forward =
      ui::AddButton(*canvasObj, "BtnForward", ui::Place::At({1, 0.5f}, {-70, 0}, {90, 90}), "", "ui_arrow_forward");
  map->gButtonBack = back->gameObject();
  map->gButtonForward = forward->gameObject();
  // The listeners of the five buttons each copy this Ref and ask it for the map at click time, so
  // a click does nothing when the Ref no longer yields one. A raw pointer would not allow that
  // check.
  Ref<MapScroll> m(map);
  back->onClick.AddListener([m] {
    if (MapScroll* s = m.get()) s->ButtonBack();
  });
  forward->onClick.AddListener([m] {
    if (MapScroll* s = m.get()) s->ButtonForward();
  });

  GameObject* bottom = ui::Node(*canvasObj, "ButtonBottom", ui::Place::At({0.5f, 0}, {0, 50}, {1200, 80}));
  map->gButtonBottom = bottom;
  Button* menu = ui::AddButton(*bottom, "BtnMenu", ui::Place::At({0, 0.5f}, {110, 0}, {200, 70}), "Menu");
  menu->onClick.AddListener([m] {
    if (MapScroll* s = m.get()) s->CallBackToMenu();
  });
  Button* shop = ui::AddButton(*bottom, "BtnShop", ui::Place::At({1, 0.5f}, {-110, 0}, {200, 70}), "Shop");
  shop->onClick.AddListener([m] {
    if (MapScroll* s = m.get()) s->CallShowShop();
  });
  Button* board =
      ui::AddButton(*canvasObj, "BtnLeaderboard", ui::Place::At({1, 1}, {-140, -45}, {240, 64}), "Leaderboard");
  board->onClick.AddListener([m] {
    if (MapScroll* s = m.get()) s->ShowLeaderboard();
  });

  Text* loading = ui::AddText(*canvasObj, "TxtLoading", ui::Place::Centre({0, 0}, {600, 80}), "Loading...", 48);
  map->txtLoading = loading;
  map->gShopCanvas = shop::BuildShopPanel(*canvasObj).panel;
  // The banner is up on the map and down while its shop is open.
  canvasObj->AddComponent<ShowHideBannerController>()->isShowOnEnable = true;
  // Needs gShopCanvas from the shop panel built above, so the order of these lines matters.
  map->gShopCanvas.get()->AddComponent<ShowHideBannerController>()->isShowOnEnable = false;
  map->panelLeaderboard = profile::BuildLeaderboardPanel(*canvasObj, map).panel;
  host->panelDaily = daily::BuildDailyPanel(*canvasObj, host);
  host->panelFreeGift = freegift::BuildFreeGiftPanel(*canvasObj);  // the shop's gift button opens it
  host->panelShowCongra = daily::BuildCongratulationPanel(*canvasObj, host);
  // Starts empty and inactive, so it stays hidden until other code activates it through the map's
  // reference.
  Text* failed = ui::AddText(*canvasObj, "TxtShowRewardedFailed", ui::Place::Centre({0, 250}, {800, 100}), "", 36);
  failed->gameObject()->SetActive(false);
  map->txtShowRewardedFailed = failed;
}

// The initialiser runs during static initialisation and only registers the builder under the
// scene's name; no object is created until the builder is called. The bool exists just to give the
// lambda a place to run.
const bool registered = [] {
  SceneManager::Register(scenes::MAP_MENU, BuildMapMenu);
  return true;
}();

}  // namespace
