// The level scene: the level controller with the HUD and the outcome panels,
// the camera, the hero, the loader that places the level template, and the
// "GET READY" banner.
#include "scenes/MainPlayScene.h"
#include "scenes/MainPlayHero.h"

#include <string>

#include "core/GameController.h"
#include "core/MapHidden.h"
#include "core/PanelChangeFade.h"
#include "engine/render/Animator.h"
#include "core/GameData.h"
#include "frontend/PanelShopControl.h"
#include "frontend/ShopPanel.h"
#include "frontend/LevelComplete.h"
#include "level/LoadLevelObject.h"
#include "frontend/PrepareStart.h"
#include "frontend/ProcessUI.h"
#include "core/SoundManager.h"
#include "frontend/UiFactory.h"
#include "core/WinLoseController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/AchievementController.h"
#include "frontend/BonusSpinPanel.h"
#include "frontend/HudParts.h"
#include "frontend/PopupMission.h"
#include "frontend/ProfilePanels.h"
#include "frontend/RateUIController.h"
#include "frontend/UIGameController.h"
#include "scenes/SceneNames.h"
#include "services/ShowHideBannerController.h"

using namespace engine;

namespace {

const Color PANEL_COLOR = Color::FromBytes(30, 40, 70);
// The HUD canvas is 10 and the touch controls' 15; the dialogs cover both.
constexpr int DIALOG_CANVAS_ORDER = 20;
// The balloon's resting place: its height is where a released balloon
// appears (blocks stand at -0.5, so it rises to 1.5 and goes at 2).
constexpr Vec3 BALLOON_REST{-20, 0, 0};

// Returns the panel hidden, so callers fill it while it is inactive and pass it to the controller
// or the HUD. The shade's alpha of 140 out of 255 darkens what lies behind by about 55%.
GameObject* Panel(GameObject& canvas, const std::string& name, Vec2 size = {760, 520}) {
  GameObject* p = ui::Node(canvas, name, ui::Place::Fill());
  ui::AddImage(*p, "Shade", ui::Place::Fill(), "", Color::FromBytes(0, 0, 0, 140));
  ui::AddImage(*p, "Frame", ui::Place::Centre({0, 0}, size), "ui_panel", PANEL_COLOR);
  p->SetActive(false);
  return p;
}

// The ad banner is up while a panel with isShowOnEnable is open and down
// while one without it is.
void BannerWhileOpen(GameObject& panel, bool up) {
  panel.AddComponent<ShowHideBannerController>()->isShowOnEnable = up;
}

// The level-start popup: the level number and the two mission targets, in
// the band between the star row and the "GET READY" banner.
GameObject* BuildPopupMission(GameObject& canvas) {
  GameObject* p = ui::Node(canvas, "PopupMission", ui::Place::At({0.5f, 1}, {0, -182}, {560, 150}));
  p->SetActive(false);
  auto* popup = p->AddComponent<PopupMission>();
  Image* bg = ui::AddImage(*p, "BgPanelmission", ui::Place::Fill(), "ui_panel", PANEL_COLOR);
  popup->bgPanelmission = bg->gameObject();
  ui::AddText(*p, "LblLevel", ui::Place::At({0, 0.5f}, {80, 26}, {140, 40}), "LEVEL", 28);
  popup->txtLevel = ui::AddText(*p, "TxtLevel", ui::Place::At({0, 0.5f}, {80, -20}, {140, 56}), "", 44);
  GameObject* mission = ui::Node(*p, "MissionOnly", ui::Place::Fill());
  popup->gMissionOnly = mission;
  ui::AddText(*mission, "LblMission", ui::Place::At({0, 1}, {300, -28}, {260, 36}), "MISSION", 28);
  popup->imgM1 = ui::AddImage(*mission, "ImgM1", ui::Place::At({0, 0}, {200, 52}, {56, 56}), "");
  popup->txtCoinMission = ui::AddText(*mission, "TxtM1", ui::Place::At({0, 0}, {262, 52}, {70, 44}), "", 30);
  popup->imgM2 = ui::AddImage(*mission, "ImgM2", ui::Place::At({0, 0}, {340, 52}, {56, 56}), "");
  popup->txtEnemyMission = ui::AddText(*mission, "TxtM2", ui::Place::At({0, 0}, {402, 52}, {70, 44}), "", 30);
  GameObject* sale = ui::Node(*p, "HaveSaleOff", ui::Place::Fill());
  ui::AddText(*sale, "LblSale", ui::Place::At({0, 1}, {300, -28}, {260, 36}), "SALE", 28);
  sale->SetActive(false);
  popup->gHaveSaleOff = sale;
  Ref<PopupMission> self(popup);
  Button* close = ui::AddButton(*p, "BtnCloseMission", ui::Place::At({1, 1}, {-28, -28}, {44, 44}), "X");
  close->onClick.AddListener([self] {
    if (PopupMission* m = self.get()) m->Close();
  });
  return p;
}

// A button on a panel that calls the controller while it exists.
Button* Action(GameObject& parent, const std::string& name, Vec2 pos, const std::string& label,
               void (GameController::*method)(), Vec2 size = {240, 80}) {
  Button* b = ui::AddButton(parent, name, ui::Place::Centre(pos, size), label);
  // Only the method pointer is captured. Instance is looked up again at each click, so the button
  // never holds on to a controller that has since been destroyed or replaced.
  b->onClick.AddListener([method] {
    if (GameController::Instance) (GameController::Instance->*method)();
  });
  return b;
}

void BuildMainPlay() {
  // The controller's object carries the HUD; the HUD comes first so the
  // controller finds it when it wakes.
  GameObject* controllerObj = GameObject::Create("GameController");
  auto* hud = controllerObj->AddComponent<UIGameController>();
  auto* gc = controllerObj->AddComponent<GameController>();
  controllerObj->AddComponent<WinLoseController>();

  GameObject* soundObj = GameObject::Create("SoundManager");
  auto* sm = soundObj->AddComponent<SoundManager>();
  sm->audio = soundObj->AddComponent<AudioSource>();

  // The camera rig (follow camera and its edge boxes) and the themed scenery.
  GameObject* cam = Instantiate(Resources::LoadTemplate("Prefabs/Camera/MainCamera"), Vec3{0, 0, -10});
  if (cam) cam->GetComponent<Camera>()->backgroundColor = Color::FromBytes(120, 190, 240);
  Instantiate(Resources::LoadTemplate("Prefabs/Background/BackGround"), Vec3{0, 0, 0});

  GameObject* hero = BuildMainPlayHero();
  gc->gPlayer = hero->transform();

  // The level template goes under "Map"; the loader places it when it wakes.
  GameObject* map = GameObject::Create("Map");
  gc->posMap = map->transform();
  GameObject* loaderObj = GameObject::Create("LoadLevelObject");
  loaderObj->SetActive(false);
  loaderObj->AddComponent<LoadLevelObject>()->posMap = map->transform();

  // --- the HUD layer ---
  GameObject* canvasObj = GameObject::Create("Canvas");
  ui::MakeCanvas(*canvasObj, 10);
  GameObject* gui = ui::Node(*canvasObj, "GameGUI", ui::Place::Fill());
  gc->gGameGUI = gui;
  // The counters at top left, each text left-aligned beside its icon: the
  // coins up to "99999" (then "100k") and the score up to six digits stay
  // clear of the progress bar.
  ui::AddImage(*gui, "ImgCoin", ui::Place::At({0, 1}, {34, -40}, {38, 38}), "ui_icon_coin")->raycastTarget = false;
  hud->txtCoin = ui::AddText(*gui, "TxtCoin", ui::Place::At({0, 1}, {135, -40}, {150, 50}), "0", 30, Color::White(),
                             TextAnchor::MiddleLeft);
  ui::AddImage(*gui, "ImgScore", ui::Place::At({0, 1}, {236, -40}, {38, 38}), "ui_icon_score")->raycastTarget = false;
  hud->txtScore = ui::AddText(*gui, "TxtScore", ui::Place::At({0, 1}, {329, -40}, {134, 50}), "0", 30, Color::White(),
                              TextAnchor::MiddleLeft);
  // The coins a shot took: a red minus and a coin in the gap between the
  // coin total and the score, floating up as they fade.
  GameObject* coinsLose = ui::Node(*gui, "CoinsLose", ui::Place::At({0, 1}, {180, -40}, {60, 32}));
  auto* coinsLoseAnim = coinsLose->AddComponent<Animator>(CoinsLoseAnimator());
  coinsLose->AddComponent<CoinsLoseLook>()->rise = 18;
  ui::AddText(*coinsLose, "Minus", ui::Place::Centre({-15, 2}, {28, 32}), "-", 40, Color::FromBytes(255, 70, 50));
  ui::AddImage(*coinsLose, "Coin", ui::Place::Centre({13, 0}, {26, 26}), "ui_icon_coin")->raycastTarget = false;
  hud->objCoinsLose = coinsLoseAnim;
  // The level's stars, grey until collected.
  GameObject* starRow = ui::Node(*gui, "UIStar", ui::Place::At({0.5f, 1}, {0, -78}, {150, 40}));
  auto* stars = starRow->AddComponent<UIStar>();
  for (int i = 0; i < 3; ++i) {
    Image* s = ui::AddImage(*starRow, "Star" + std::to_string(i + 1), ui::Place::Centre({float(i - 1) * 48, 0}, {40, 40}),
                            "ui_star_on");
    s->SetGrey(true);
    s->raycastTarget = false;
    stars->star.push_back(s);
  }

  // The level's two mission targets under the coins.
  hud->imgM1 = ui::AddImage(*gui, "ImgM1", ui::Place::At({0, 1}, {60, -100}, {44, 44}), "");
  hud->txtMission1 = ui::AddText(*gui, "TxtMission1", ui::Place::At({0, 1}, {120, -100}, {70, 40}), "", 26);
  hud->imgM2 = ui::AddImage(*gui, "ImgM2", ui::Place::At({0, 1}, {190, -100}, {44, 44}), "");
  hud->txtMission2 = ui::AddText(*gui, "TxtMission2", ui::Place::At({0, 1}, {250, -100}, {70, 40}), "", 26);
  hud->txtTime = ui::AddText(*gui, "TxtTime", ui::Place::At({1, 1}, {-260, -40}, {160, 50}), "", 30);
  hud->txtLvlDisplay = ui::AddText(*gui, "TxtLevel", ui::Place::At({0.5f, 1}, {0, -120}, {300, 50}), "", 28);
  hud->txtHurryUp = ui::AddText(*gui, "TxtHurryUp", ui::Place::At({0.5f, 0.6f}, {0, 0}, {600, 80}), "HURRY UP!", 56,
                                Color::FromBytes(255, 90, 60));
  hud->txtHurryUp->gameObject()->SetActive(false);
  Button* pause = Action(*gui, "BtnPause", {0, 0}, "II", &GameController::CallPauseEvent, {80, 80});
  pause->gameObject()->GetComponent<RectLayout>()->anchorMin = {1, 1};
  pause->gameObject()->GetComponent<RectLayout>()->anchorMax = {1, 1};
  pause->gameObject()->GetComponent<RectLayout>()->anchoredPosition = {-70, -50};
  gc->btnPause = pause->gameObject();
  hud->btnPause = pause->gameObject();

  // The progress bar.
  GameObject* bar = ui::Node(*gui, "Process", ui::Place::At({0.5f, 1}, {0, -40}, {460, 24}));
  auto* process = bar->AddComponent<ProcessUI>();
  ui::AddImage(*bar, "Back", ui::Place::Fill(), "ui_slider_background");
  Image* fill = ui::AddImage(*bar, "Fill", ui::Place::Fill(), "ui_slider_fill");
  fill->type = Image::Type::Filled;
  fill->fillAmount = 0;
  process->imgProcessFill = fill;
  GameObject* marker = ui::Node(*bar, "ImgPlayer", ui::Place::At({0.5f, 0.5f}, {-220, 0}, {28, 28}));
  ui::AddImage(*marker, "Icon", ui::Place::Fill(), "ui_slider_handle");
  process->imgPlayer = marker->GetComponent<RectLayout>();
  process->posStart = -220;
  process->posEnd = 220;

  GameObject* controls = BuildMainPlayControls();
  if (controls)
    if (Transform* shield = controls->transform()->Find("Controls/BtnUseShield")) hud->useShield = shield->gameObject();

  // The dialogs and the banner: above the HUD and the touch controls.
  GameObject* dialogs = GameObject::Create("Dialogs");
  ui::MakeCanvas(*dialogs, DIALOG_CANVAS_ORDER);

  // The fade of the secret-area passages, under the banner and the panels.
  GameObject* fade = PanelChangeFade::Build(*dialogs);
  if (auto* hidden = hero->GetComponent<MapHidden>()) hidden->animpanelChangeFade = fade->GetComponent<Animator>();
  // The level's one bonus balloon waits out of sight until a block releases it.
  if (GameObject* balloon = Instantiate(Resources::LoadTemplate("Prefabs/Level/balloon"), BALLOON_REST)) {
    balloon->SetActive(false);
    gc->gBalloon = balloon;
  }

  // --- the banner ---
  GameObject* banner = ui::Node(*dialogs, "PrepareStart", ui::Place::Fill());
  ui::AddImage(*banner, "Back", ui::Place::Centre({0, 0}, {700, 200}), "ui_panel", PANEL_COLOR);
  ui::AddText(*banner, "Text", ui::Place::Centre({0, 0}, {680, 180}), "GET READY!", 48);
  auto* prepare = banner->AddComponent<PrepareStart>();
  auto* anim = banner->AddComponent<PrepareStartAnim>();
  anim->SetEnabled(false);
  prepare->anim = anim;
  gc->gPrepareStart = banner;
  hud->popupMission = BuildPopupMission(*dialogs);

  // --- panels ---
  GameObject* pausePanel = Panel(*dialogs, "PanelPause");
  ui::AddText(*pausePanel, "Title", ui::Place::Centre({0, 180}, {600, 80}), "PAUSED", 52);
  Action(*pausePanel, "BtnResume", {0, 80}, "Resume", &GameController::CallResumeGame);
  Action(*pausePanel, "BtnRestart", {0, -10}, "Restart", &GameController::CallReStartGame);
  Action(*pausePanel, "BtnMap", {0, -100}, "Map", &GameController::CallShowMapMenu);
  Action(*pausePanel, "BtnSetting", {0, -190}, "Settings", &GameController::CallShowSetting);
  Button* pauseShop = ui::AddButton(*pausePanel, "BtnShopPause", ui::Place::Centre({255, 80}, {170, 70}), "Shop");
  Ref<GameController> pauseGc(gc);
  pauseShop->onClick.AddListener([pauseGc] {
    if (GameController* g = pauseGc.get()) g->CallShowShop("pause");
  });
  BannerWhileOpen(*pausePanel, true);
  gc->panelPause = pausePanel;

  GameObject* over = Panel(*dialogs, "PanelGameOver");
  ui::AddText(*over, "Title", ui::Place::Centre({0, 180}, {600, 80}), "GAME OVER", 52);
  hud->txtLevelFaile = ui::AddText(*over, "TxtLevelFaile", ui::Place::Centre({0, 80}, {600, 60}), "", 36);
  Action(*over, "BtnRestartOver", {-140, -140}, "Retry", &GameController::CallReStartGame);
  Action(*over, "BtnMapOver", {140, -140}, "Map", &GameController::CallShowMapMenu);
  bonusspin::AddFailReward(*over);
  BannerWhileOpen(*over, true);
  gc->panelGameOver = over;
  hud->txtDisPlay = ui::AddText(*gui, "TxtDisPlay", ui::Place::At({0.5f, 0.5f}, {0, 200}, {600, 60}), "", 36);

  // The revive offer: a countdown, a video and a coin price.
  GameObject* revivePanel = Panel(*dialogs, "PanelRevive");
  ui::AddText(*revivePanel, "Title", ui::Place::Centre({0, 190}, {600, 70}), "CONTINUE?", 50);
  hud->txtTimeCountRevive =
      ui::AddText(*revivePanel, "TxtTimeCountRevive", ui::Place::Centre({0, 100}, {200, 90}), "5", 72);
  Button* video = ui::AddButton(*revivePanel, "BtnReviveVideo", ui::Place::Centre({-150, -40}, {260, 90}), "Video");
  video->onClick.AddListener([] {
    if (UIGameController::instance) UIGameController::instance->Revival();
  });
  hud->revive = video->gameObject();
  Image* videoFail = ui::AddImage(*video->gameObject(), "Fail", ui::Place::Fill(), "", Color::FromBytes(40, 40, 50, 200));
  videoFail->gameObject()->SetActive(false);
  hud->reviveFail = videoFail->gameObject();
  Button* coins = ui::AddButton(*revivePanel, "BtnReviveCoins", ui::Place::Centre({150, -40}, {260, 90}), "");
  coins->onClick.AddListener([] {
    if (UIGameController::instance) UIGameController::instance->RevivalBuyCoins();
  });
  ui::AddImage(*coins->gameObject(), "Coin", ui::Place::At({0, 0.5f}, {45, 0}, {36, 46}), "coin")->raycastTarget = false;
  hud->txtReviveCoins = ui::AddText(*coins->gameObject(), "TxtReviveCoins", ui::Place::Centre({20, 0}, {160, 60}), "", 34);
  Button* decline = ui::AddButton(*revivePanel, "BtnReviveClose", ui::Place::Centre({0, -170}, {220, 70}), "No thanks");
  decline->onClick.AddListener([] {
    if (UIGameController::instance) UIGameController::instance->ClosePanelRevive();
  });
  hud->txtShowRewardedFailed =
      ui::AddText(*revivePanel, "TxtShowRewardedFailed", ui::Place::Centre({0, 30}, {700, 70}), "", 26);
  hud->txtShowRewardedFailed.get()->gameObject()->SetActive(false);
  hud->panelRevive = revivePanel;

  GameObject* complete = Panel(*dialogs, "PanelComplete");
  GameObject* content = ui::Node(*complete, "Content", ui::Place::Fill());
  auto* lc = complete->AddComponent<LevelComplete>();
  ui::AddText(*content, "Title", ui::Place::Centre({0, 200}, {600, 70}), "LEVEL COMPLETE", 48);
  hud->txtLevelComplete = ui::AddText(*content, "TxtLevelComplete", ui::Place::Centre({0, 140}, {300, 50}), "", 36);
  for (int i = 0; i < 3; ++i) {
    Image* star = ui::AddImage(*content, "Star" + std::to_string(i), ui::Place::Centre({-90.0f + 90 * i, 70}, {70, 70}),
                               "", Color::FromBytes(255, 210, 60));
    star->gameObject()->SetActive(false);
    lc->sprStars.push_back(star->gameObject());
  }
  lc->txtCoins = ui::AddText(*content, "TxtCoins", ui::Place::Centre({0, 0}, {500, 50}), "", 34);
  hud->txtCoinX2 = ui::AddText(*content, "TxtCoinX2", ui::Place::Centre({0, -50}, {500, 50}), "", 30);
  Button* reward = Action(*content, "BtnX2", {0, -120}, "x2 Coins", &GameController::SetX2Coins);
  lc->btnReward = reward->gameObject();
  gc->gX2Coin = reward->gameObject();
  Action(*content, "BtnMapComplete", {-200, -210}, "Map", &GameController::CallShowMapMenu, {180, 70});
  Action(*content, "BtnRestartComplete", {0, -210}, "Replay", &GameController::CallReStartGame, {180, 70});
  gc->btnNext = Action(*content, "BtnNext", {200, -210}, "Play", &GameController::CallNextButton, {180, 70})
                    ->gameObject();
  BannerWhileOpen(*complete, true);
  gc->panelComplete = complete;
  hud->panelLevelComplete = complete;
  hud->panelSpinReward = bonusspin::BuildSpinRewardPanel(*dialogs);

  // The rate prompt: rated or put off, the level goes on.
  profile::RateParts rate = profile::BuildRatePopup(*dialogs);
  auto nextLevel = [] {
    if (WinLoseController::instance) WinLoseController::instance->LoadNextLevelAfterRated();
  };
  rate.later->onClick.AddListener(nextLevel);
  rate.control->AfterRated.AddListener(nextLevel);
  hud->panelRate = rate.panel;

  GameObject* setting = Panel(*dialogs, "PanelSetting");
  ui::AddText(*setting, "Title", ui::Place::Centre({0, 180}, {600, 80}), "SETTINGS", 48);
  ui::AddText(*setting, "LblMusic", ui::Place::Centre({-200, 70}, {200, 50}), "Music", 30);
  gc->slMusic = ui::AddSlider(*setting, "SlMusic", ui::Place::Centre({100, 70}, {340, 30}));
  ui::AddText(*setting, "LblSound", ui::Place::Centre({-200, -20}, {200, 50}), "Sound", 30);
  gc->slSound = ui::AddSlider(*setting, "SlSound", ui::Place::Centre({100, -20}, {340, 30}));
  // The sliders show what closing the panel saves from them (the keys cross over).
  gc->slMusic->SetValueWithoutNotify(GameData::GetSound(false));
  gc->slSound->SetValueWithoutNotify(GameData::GetSound(true));
  Action(*setting, "BtnCloseSetting", {0, -160}, "Close", &GameController::CloseSetting);
  gc->panelSetting = setting;

  // The in-level shop over the paused level; its close button goes through
  // the level controller's close path too.
  shop::ShopParts shopParts = shop::BuildShopPanel(*dialogs);
  hud->txtShopCoins = shopParts.control->txtCoinDisplay;
  BannerWhileOpen(*shopParts.panel, false);
  gc->gShopPanel = shopParts.panel;

  GameObject* loading = Panel(*dialogs, "PanelLoading");
  ui::AddText(*loading, "Text", ui::Place::Centre({0, 0}, {600, 80}), "Loading...", 40);
  loading->SetActive(true);
  gc->panelLoading = loading;

  // The quest tracker and its banner, which slides down from above the top
  // edge when a quest completes.
  auto* quests = controllerObj->AddComponent<AchievementController>();
  GameObject* questBanner = ui::Node(*canvasObj, "QuestBanner", ui::Place::At({0.5f, 1}, {0, 60}, {560, 90}));
  questBanner->AddComponent<Image>("")->color = Color::FromBytes(30, 40, 70, 220);
  quests->icon = ui::AddImage(*questBanner, "Icon", ui::Place::At({0, 0.5f}, {50, 0}, {64, 64}), "");
  quests->txtContentQuest = ui::AddText(*questBanner, "TxtQuest", ui::Place::Centre({10, 0}, {380, 60}), "", 28);
  Image* tick = ui::AddImage(*questBanner, "Tick", ui::Place::At({1, 0.5f}, {-50, 0}, {56, 56}), "star");
  tick->type = Image::Type::Filled;
  tick->fillAmount = 0;
  quests->tick = tick;
  quests->posFinishQuest = ui::Node(*canvasObj, "PosFinishQuest", ui::Place::At({0.5f, 1}, {0, -150}, {10, 10}))->transform();
  quests->notiGamePlay = questBanner;

  // The level template goes in last, once every reference above is set.
  loaderObj->SetActive(true);
}

// Runs during start-up, before main's own code asks for a scene, so Register must already work at
// that point.
const bool registered = [] {
  SceneManager::Register(scenes::MAIN_PLAY, BuildMainPlay);
  return true;
}();

}  // namespace

// The scene builder takes no arguments, so the level number reaches the new scene through GameData
// and has to be stored before the load. It isn't checked here: the caller must pass a level that
// exists.
void StartLevelDirect(int level) {
  GameData::level = level;
  SceneManager::LoadScene(scenes::MAIN_PLAY);
}
