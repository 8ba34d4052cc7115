// The front end's main menu: the title, the coin total, play, shop, settings
// (the music and effect switches and volumes), quit, the links, the reward
// buttons with their badges and the popup host.
#include <string>

#include "core/GameData.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/AchievementController.h"
#include "frontend/ButtonMenu.h"
#include "frontend/DailyPanel.h"
#include "frontend/ElementAchieve.h"
#include "frontend/FreeGiftPanel.h"
#include "frontend/MenuHelpers.h"
#include "frontend/ProfilePanels.h"
#include "frontend/AllBulletsPack.h"
#include "frontend/ShopPanel.h"
#include "frontend/SocialPanels.h"
#include "frontend/SpinPanel.h"
#include "frontend/UIMainMenuController.h"
#include "frontend/UiFactory.h"
#include "frontend/XmasPack.h"
#include "scenes/SceneNames.h"

using namespace engine;

namespace {

// Wires a click to a member function that takes no arguments. The listener holds a Ref rather than
// the bare pointer and asks it again at every click, so a click after the target is gone does
// nothing instead of calling through a stale pointer.
template <class T, class F>
void OnClick(Button* b, T* target, F method) {
  Ref<T> ref(target);
  b->onClick.AddListener([ref, method] {
    if (T* t = ref.get()) (t->*method)();
  });
}

// The quest list over the menu, with its reward popup.
GameObject* BuildQuestPanel(GameObject& canvas, UIMainMenuController* host, AchievementController* quests) {
  GameObject* panel = ui::Node(canvas, "PanelAchivie", ui::Place::Fill());
  panel->AddComponent<Image>("")->color = Color(0, 0, 0, 0.6f);
  ui::AddImage(*panel, "Frame", ui::Place::Centre({0, 0}, {1000, 660}), "ui_panel");
  ui::AddText(*panel, "Title", ui::Place::Centre({0, 280}, {600, 70}), "Quests", 46, Color::FromBytes(60, 50, 80));
  GameObject* list = ui::Node(*panel, "List", ui::Place::Centre({0, -10}, {900, 560}));
  // The list stays empty here: the controller receives the node as the parent for its entries,
  // just as it receives the popup's Content node below.
  quests->contentScroll = list->transform();
  Button* close = ui::AddButton(*panel, "BtnClosePanelAchivie", ui::Place::Centre({430, 280}, {110, 60}), "Close");
  Ref<UIMainMenuController> h(host);
  Ref<GameObject> p(panel);
  // Closing goes through the host's ClosePopup, the counterpart of the ShowPopup call that opens
  // the panel from its menu button. Hiding the panel directly would leave the host out of it.
  close->onClick.AddListener([h, p] {
    if (h.get()) h.get()->ClosePopup(p.get());
  });
  panel->AddComponent<AchivementUI>()->achievementController = quests;

  GameObject* popup = ui::Node(canvas, "RewardPopup", ui::Place::Fill());
  popup->AddComponent<Image>("")->color = Color(0, 0, 0, 0.5f);
  ui::AddImage(*popup, "Frame", ui::Place::Centre({0, 0}, {480, 420}), "ui_panel");
  ui::AddText(*popup, "Title", ui::Place::Centre({0, 150}, {440, 60}), "Reward", 40, Color::FromBytes(60, 50, 80));
  GameObject* content = ui::Node(*popup, "Content", ui::Place::Centre({0, 10}, {220, 220}));
  quests->content = content->transform();
  Button* ok = ui::AddButton(*popup, "BtnCloseReward", ui::Place::Centre({0, -150}, {200, 64}), "OK");
  Ref<GameObject> pp(popup);
  // Unlike the panel's close button, OK only hides the popup; the host is not told, and the quest
  // panel beneath keeps its state.
  ok->onClick.AddListener([pp] {
    if (GameObject* g = pp.get()) g->SetActive(false);
  });
  popup->SetActive(false);
  panel->SetActive(false);
  return panel;
}

// Puts a small dot in the button's top right corner, 8 units in from both edges, and returns its
// object so that a controller can switch it on and off. The dot takes no raycasts, so a press on
// it still reaches the button.
GameObject* Badge(GameObject& button) {
  Image* dot = ui::AddImage(button, "Badge", ui::Place::At({1, 1}, {-8, -8}, {26, 26}), "");
  dot->color = Color::FromBytes(230, 50, 40);
  dot->raycastTarget = false;
  return dot->gameObject();
}

// Builds the menu from the back to the front: camera and sky, the canvas with its two controllers,
// the GUI node, then the panels as later children of the same canvas. The order matters where a
// step uses an object from an earlier one, such as the event button or the shop's card.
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
  auto* host = canvasObj->AddComponent<UIMainMenuController>();
  auto* menu = canvasObj->AddComponent<ButtonMenu>();

  // The menu's own canvas: everything the settings and the shop cover.
  GameObject* gui = ui::Node(*canvasObj, "GUI", ui::Place::Fill());
  menu->gGUI = gui;
  ui::AddImage(*gui, "Logo", ui::Place::At({0.5f, 0.66f}, {0, 0}, {560, 240}), "ui_logo_mainMenu");
  ui::AddImage(*gui, "CoinIcon", ui::Place::At({0, 1}, {50, -45}, {40, 52}), "coin")->raycastTarget = false;
  menu->txtCoin = ui::AddText(*gui, "TxtCoin", ui::Place::At({0, 1}, {160, -45}, {180, 50}), "0", 36, Color::White(),
                              TextAnchor::MiddleLeft);
  // Both controllers share this one text, so a coin total written by either shows in the same
  // place.
  host->txtCoins = menu->txtCoin;

  Button* play = ui::AddButton(*gui, "BtnPlay", ui::Place::At({0.5f, 0.3f}, {0, 0}, {260, 90}), "Play");
  menu->gButtonPlay = play->gameObject();
  OnClick(play, menu, &ButtonMenu::ButtonPlay);
  Button* shop = ui::AddButton(*gui, "BtnShop", ui::Place::At({0.5f, 0.3f}, {-300, 0}, {220, 80}), "Shop");
  OnClick(shop, menu, &ButtonMenu::CallShowShop);
  Button* settings = ui::AddButton(*gui, "BtnSetting", ui::Place::At({0.5f, 0.3f}, {300, 0}, {220, 80}), "Settings");
  OnClick(settings, menu, &ButtonMenu::ButtonSetting);
  Button* quit = ui::AddButton(*gui, "BtnQuit", ui::Place::At({1, 1}, {-90, -45}, {150, 64}), "Quit");
  OnClick(quit, menu, &ButtonMenu::ButtonQuit);
  Button* event = ui::AddButton(*gui, "BtnEvent", ui::Place::At({0.5f, 0.3f}, {0, -110}, {260, 70}), "Christmas");
  OnClick(event, menu, &ButtonMenu::LoadSceneNoelEvent);
  // The menu keeps the event button's object, and BuildXmasPack is given the same object further
  // down, so the button has to exist before that call.
  menu->btnEvent = event->gameObject();

  // The links along the bottom edge.
  Button* terms = ui::AddButton(*gui, "BtnTerms", ui::Place::At({0, 0}, {110, 35}, {190, 50}), "Terms");
  OnClick(terms, menu, &ButtonMenu::OpenTermsOfUse);
  Button* privacy = ui::AddButton(*gui, "BtnPrivacy", ui::Place::At({0, 0}, {310, 35}, {190, 50}), "Privacy");
  OnClick(privacy, menu, &ButtonMenu::PrivacyPolicy);
  Button* group = ui::AddButton(*gui, "BtnCommunity", ui::Place::At({0, 0}, {510, 35}, {190, 50}), "Community");
  OnClick(group, menu, &ButtonMenu::OpenJoinGroupFB);

  // The reward screens down the left side; they open their panels in the host.
  struct Reward {
    const char* button;
    const char* label;
    const char* panel;
    const char* title;
    // A pointer to member: it names the host's field that receives this row's panel, so one loop
    // can fill a different field for each row.
    Ref<GameObject> UIMainMenuController::*field;
  };
  const Reward rewards[] = {
      {"BtnDaily", "Daily", "PanelDaily", "Daily reward", &UIMainMenuController::panelDaily},
      {"BtnFreeGift", "Free gift", "PanelFreeGift", "Free gift", &UIMainMenuController::panelFreeGift},
      {"BtnSpin", "Wheel", "PanelSpin", "Lucky wheel", &UIMainMenuController::panelSpinLucky},
      {"BtnQuest", "Quests", "PanelAchivie", "Quests", &UIMainMenuController::panelAchivie},
      {"BtnProfile", "Profile", "PanelProfile", "Profile", &UIMainMenuController::panelProfile},
  };
  // Both components come before the loop because the rows store badges in them and the quest panel
  // is wired to the controller while it is built.
  auto* notify = canvasObj->AddComponent<Notify>();
  auto* quests = canvasObj->AddComponent<AchievementController>();
  for (size_t i = 0; i < std::size(rewards); ++i) {
    const Reward& r = rewards[i];
    // The buttons stand 85 apart around the middle of the left edge: rows 0 to 4 get y = 170, 85,
    // 0, -85 and -170. At a height of 70 that leaves a gap of 15; a sixth row would land at -255.
    Button* b = ui::AddButton(*gui, r.button, ui::Place::At({0, 0.5f}, {110, 170 - float(i) * 85}, {190, 70}), r.label);
    // The name is turned into a std::string because == on two const char* compares addresses, not
    // text.
    const bool isQuests = std::string(r.button) == "BtnQuest";
    GameObject* panel = isQuests                                    ? BuildQuestPanel(*canvasObj, host, quests)
                        : std::string(r.button) == "BtnDaily"   ? daily::BuildDailyPanel(*canvasObj, host)
                        : std::string(r.button) == "BtnProfile" ? profile::BuildProfilePanel(*canvasObj, host).panel
                        : std::string(r.button) == "BtnSpin"    ? spin::BuildSpinPanel(*canvasObj, b->gameObject())
                        : std::string(r.button) == "BtnFreeGift" ? freegift::BuildFreeGiftPanel(*canvasObj)
                                                                : ui::AddStandInPanel(*canvasObj, r.panel, r.title);
    if (isQuests) quests->notiAchievement = Badge(*b->gameObject());
    // Writes to the field the row names; for the BtnSpin row this sets host->panelSpinLucky.
    host->*r.field = panel;
    // The listener copies these two references and nothing from r, because the rewards table is
    // local and is gone by the time a button is pressed.
    Ref<UIMainMenuController> h(host);
    Ref<GameObject> p(panel);
    b->onClick.AddListener([h, p] {
      if (h.get()) h.get()->ShowPopup(p.get());
    });
    // These two badges belong to Notify, while the quest badge above belongs to the quest
    // controller. The wheel's builder gets the whole button instead of a badge.
    if (std::string(r.button) == "BtnDaily") notify->objNotiDaily = Badge(*b->gameObject());
    if (std::string(r.button) == "BtnFreeGift") notify->objNotiFreeGift = Badge(*b->gameObject());
  }
  social::BuildSocialPanels(*canvasObj, *gui, host);
  xmas::BuildXmasPack(*canvasObj, *gui, host, event->gameObject());
  // The shop; closing it tells the menu, which shows its own canvas again.
  shop::ShopParts shopParts = shop::BuildShopPanel(*canvasObj);
  menu->gShop = shopParts.panel;
  // The pack needs the card that BuildShopPanel returned, so the shop has to be built first.
  host->panelAllBulletsPack = shop::BuildAllBulletsPack(*canvasObj, shopParts.allBulletsCard)->gameObject();
  host->panelComingSoon = ui::AddStandInPanel(*canvasObj, "PanelComingSoon", "Coming soon");
  host->panelShowCongra = daily::BuildCongratulationPanel(*canvasObj, host);

  // Settings: the volumes and the two switches.
  GameObject* setting = ui::Node(*canvasObj, "PanelSetting", ui::Place::Fill());
  menu->gPanelSetting = setting;
  setting->AddComponent<Image>("")->color = Color(0, 0, 0, 0.6f);
  ui::AddImage(*setting, "Frame", ui::Place::Centre({0, 0}, {700, 480}), "ui_panel");
  ui::AddText(*setting, "Title", ui::Place::Centre({0, 180}, {600, 70}), "Settings", 48, Color::FromBytes(60, 50, 80));
  ui::AddText(*setting, "LabelMusic", ui::Place::Centre({-220, 90}, {180, 50}), "Music", 32, Color::FromBytes(60, 50, 80));
  ui::AddText(*setting, "LabelSound", ui::Place::Centre({-220, 10}, {180, 50}), "Effects", 32,
              Color::FromBytes(60, 50, 80));
  // Each row of the frame holds a label, a slider and a switch at one height. The slider spans x
  // from -110 to 190 and the switch from 215 to 325, inside the frame's edge at 350.
  menu->slMucis = ui::AddSlider(*setting, "SliderMusic", ui::Place::Centre({40, 90}, {300, 30}));
  menu->slSound = ui::AddSlider(*setting, "SliderSound", ui::Place::Centre({40, 10}, {300, 30}));
  // The sound object stands outside the canvas, so hiding the settings panel does not switch it
  // off.
  GameObject* soundObj = GameObject::Create("SoundManager");
  auto* sm = soundObj->AddComponent<SoundManager>();
  sm->audioSource = soundObj->AddComponent<AudioSource>();
  // On and Off of each pair lie at exactly the same spot, so only one of the two may be visible at
  // a time. SoundManager receives all four objects for that.
  Button* musicOn = ui::AddButton(*setting, "BtnOnSound", ui::Place::Centre({270, 90}, {110, 50}), "On");
  Button* musicOff = ui::AddButton(*setting, "BtnOffSound", ui::Place::Centre({270, 90}, {110, 50}), "Off");
  Button* effectOn = ui::AddButton(*setting, "BtnOnEffect", ui::Place::Centre({270, 10}, {110, 50}), "On");
  Button* effectOff = ui::AddButton(*setting, "BtnOffEffect", ui::Place::Centre({270, 10}, {110, 50}), "Off");
  // The button shown is the state; pressing it switches to the other.
  sm->btnOnSound = musicOn->gameObject();
  sm->btnOffSound = musicOff->gameObject();
  sm->btnOnEffect = effectOn->gameObject();
  sm->btnOffEffect = effectOff->gameObject();
  // The handlers cross over: pressing the button labelled On calls OffSound, and the one labelled
  // Off calls OnSound. The effect pair works the same way.
  OnClick(musicOn, sm, &SoundManager::OffSound);
  OnClick(musicOff, sm, &SoundManager::OnSound);
  OnClick(effectOn, sm, &SoundManager::OffEffect);
  OnClick(effectOff, sm, &SoundManager::OnEffect);
  Button* closeSetting = ui::AddButton(*setting, "BtnCloseSetting", ui::Place::Centre({0, -160}, {220, 70}), "Close");
  OnClick(closeSetting, menu, &ButtonMenu::ClosePanelSetting);
  // Hidden last, after its children are wired. The menu keeps the panel in gPanelSetting, through
  // which it can be shown again.
  setting->SetActive(false);

#ifdef TAMSO_DEBUG_TOOLS
  // These buttons exist only in builds that define TAMSO_DEBUG_TOOLS. In other builds btnDelete
  // and btnHackCoins are not assigned here, so code that reads them cannot count on a button.
  Button* wipe = ui::AddButton(*gui, "BtnDelete", ui::Place::At({1, 0}, {-110, 35}, {190, 50}), "Delete all");
  OnClick(wipe, host, &UIMainMenuController::DeleteAll);
  menu->btnDelete = wipe->gameObject();
  Button* hack = ui::AddButton(*gui, "BtnHackCoins", ui::Place::At({1, 0}, {-310, 35}, {190, 50}), "+1000");
  OnClick(hack, menu, &ButtonMenu::Hack);
  menu->btnHackCoins = hack->gameObject();
#endif
}

// Initialising this constant runs the lambda during static initialisation, which hands the builder
// to the scene manager under its name without calling it. Nothing else refers to the constant; if
// this code is put in a static library, the linker may drop the whole object file, and the scene
// would then not be registered.
const bool registered = [] {
  SceneManager::Register(scenes::MAIN_MENU, BuildMainMenu);
  return true;
}();

}  // namespace
