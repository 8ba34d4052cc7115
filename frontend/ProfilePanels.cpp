/*
 * Builds four pieces of interface in code: nodes, pictures, texts and buttons are created, and the
 * references to them are stored in the control component that will drive them. The three panels
 * begin with Shaded, get their control, wire their buttons to it or to an outside owner, and are
 * deactivated as the last step. The functions keep no state of their own; what a caller needs
 * later comes back in the returned struct or pointer. Objects are found by reference here, but
 * their name strings are part of what is built.
 */
#include "frontend/ProfilePanels.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/MapScroll.h"
#include "frontend/RateUIController.h"
#include "frontend/ShowProfilePlayer.h"
#include "frontend/UIMainMenuController.h"
#include "frontend/UiFactory.h"
#include "frontend/ZEPLeaderboard.h"

using namespace engine;

namespace profile {

namespace {

const Color INK = Color::FromBytes(60, 50, 80);

// Binds a click to a member function that takes no arguments. The listener keeps a Ref and looks
// the target up at each click, so a button that outlives its target does nothing instead of
// calling through a dangling pointer.
template <class T, class F>
void OnClick(Button* b, T* target, F method) {
  Ref<T> ref(target);
  b->onClick.AddListener([ref, method] {
    if (T* t = ref.get()) (t->*method)();
  });
}

// The root fills its parent with black at 60 percent opacity and carries the framed picture in the
// middle. It is returned active, so each builder has to hide it itself.
GameObject* Shaded(GameObject& parent, const std::string& name, Vec2 frame) {
  GameObject* panel = ui::Node(parent, name, ui::Place::Fill());
  panel->AddComponent<Image>("")->color = Color(0, 0, 0, 0.6f);
  ui::AddImage(*panel, "Frame", ui::Place::Centre({0, 0}, frame), "ui_panel");
  return panel;
}

}  // namespace

// The host is used only for closing; login goes to the panel's own control.
ProfileParts BuildProfilePanel(GameObject& canvas, UIMainMenuController* host) {
  GameObject* panel = Shaded(canvas, "PanelProfile", {800, 520});
  ui::AddText(*panel, "Title", ui::Place::Centre({0, 205}, {500, 64}), "Profile", 46, INK);
  auto* control = panel->AddComponent<ShowProfilePlayer>();

  // The account: the picture, then the name once logged in or the login button.
  Image* avatar = ui::AddImage(*panel, "Avatar", ui::Place::Centre({-220, 50}, {180, 180}), "profile_avatar");
  avatar->raycastTarget = false;
  control->avatar = avatar;
  GameObject* name = ui::Node(*panel, "ObjName", ui::Place::Centre({-220, -80}, {300, 56}));
  control->txtName = ui::AddText(*name, "TxtName", ui::Place::Fill(), "", 32, INK);
  // The name text is a child of this node, so hiding the node hides the text with it. The control
  // gets both: the text to fill and the node to show.
  name->SetActive(false);
  control->objName = name;
  Button* login = ui::AddButton(*panel, "BtnLoginFacebook", ui::Place::Centre({-220, -150}, {280, 64}), "Log in");
  OnClick(login, control, &ShowProfilePlayer::LoginFacebook);
  control->btnLoginFacebook = login->gameObject();

  // The progress: coins, power items, bombs and levels.
  const struct {
    const char* art;
    const char* label;
    const char* text;
    Ref<Text> ShowProfilePlayer::*field;
  } rows[] = {{"coin", "Coins", "TxtCoins", &ShowProfilePlayer::txtCoins},
              {"mushroom", "Power", "TxtMush", &ShowProfilePlayer::txtMush},
              {"fire_flower", "Bombs", "TxtFlower", &ShowProfilePlayer::txtFlower},
              {"star", "Level", "TxtLevel", &ShowProfilePlayer::txtLevel}};
  // Each row is one line of the table, 70 units below the one before: y is 120, 50, -20 and -90.
  // The bound 4 must match the number of entries in rows.
  for (int i = 0; i < 4; ++i) {
    const float y = 120.0f - 70.0f * i;
    ui::AddImage(*panel, std::string("Icon") + rows[i].text, ui::Place::Centre({20, y}, {44, 44}), rows[i].art)
        ->raycastTarget = false;
    ui::AddText(*panel, std::string("Label") + rows[i].text, ui::Place::Centre({130, y}, {150, 50}), rows[i].label,
                30, INK, TextAnchor::MiddleLeft);
    // The pointer to member picks which text field of the control this row fills, so a new counter
    // needs a field in ShowProfilePlayer and an entry in rows.
    control->*rows[i].field = ui::AddText(*panel, rows[i].text, ui::Place::Centre({290, y}, {160, 50}), "0", 32, INK,
                                          TextAnchor::MiddleRight);
  }

  Button* close = ui::AddButton(*panel, "BtnClosePanelProfile", ui::Place::Centre({160, -185}, {220, 64}), "Close");
  OnClick(close, host, &UIMainMenuController::ClosePanelProfile);
  panel->SetActive(false);
  return {panel, control};
}

// The row hangs from the top centre of its parent, so y is an offset from the top edge and rows
// further down need smaller values. It is left active, unlike the panels.
InitElementLeaderboard* BuildLeaderboardRow(GameObject& parent, const std::string& name, float y) {
  GameObject* row = ui::Node(parent, name, ui::Place::At({0.5f, 1}, {0, y}, {780, 70}));
  auto* e = row->AddComponent<InitElementLeaderboard>();
  e->cup = {"lb_cup_gold", "lb_cup_silver"};
  e->border = {"lb_row_gold", "lb_row_silver", "lb_row_light", "lb_row_dark"};
  e->panelBG = ui::AddImage(*row, "PanelBG", ui::Place::Fill(), "lb_row_light");
  e->txtRank = ui::AddText(*row, "TxtRank", ui::Place::At({0, 0.5f}, {50, 0}, {80, 56}), "", 30, INK);
  // The cup is centred on the same spot as the rank text, so the two overlap whenever both are
  // visible.
  e->imgCup = ui::AddImage(*row, "ImgCup", ui::Place::At({0, 0.5f}, {50, 0}, {56, 56}), "lb_cup_gold");
  e->imgAvatar = ui::AddImage(*row, "ImgAvatar", ui::Place::At({0, 0.5f}, {130, 0}, {56, 56}), "profile_avatar");
  e->txtName = ui::AddText(*row, "TxtName", ui::Place::At({0, 0.5f}, {340, 0}, {340, 56}), "", 28, INK,
                           TextAnchor::MiddleLeft);
  e->txtScore = ui::AddText(*row, "TxtScore", ui::Place::At({1, 0.5f}, {-110, 0}, {180, 56}), "", 28, INK,
                            TextAnchor::MiddleRight);
  return e;
}

LeaderboardParts BuildLeaderboardPanel(GameObject& canvas, MapScroll* map) {
  GameObject* panel = Shaded(canvas, "LeaderboardPanel", {900, 560});
  auto* board = panel->AddComponent<ZEPLeaderboard>();
  board->panelLeaderboard = panel;
  board->map = map;
  ui::AddText(*panel, "Title", ui::Place::Centre({0, 232}, {500, 64}), "Leaderboard", 46, INK);
  Button* close = ui::AddButton(*panel, "BtnCloseLeaderboardPanel", ui::Place::Centre({350, 232}, {130, 56}), "Close");
  Ref<MapScroll> m(map);
  Ref<GameObject> self(panel);
  // Closing goes through the map while it exists, so that the map takes part in it. If the map is
  // gone, the panel just hides itself, and the button still works.
  close->onClick.AddListener([m, self] {
    if (MapScroll* s = m.get()) {
      s->CloseLeaderboard();
    } else if (GameObject* p = self.get()) {
      p->SetActive(false);
    }
  });

  // The tabs, each with a plain bar under it that lights up when chosen.
  Button* global = ui::AddButton(*panel, "BtnTabGlobal", ui::Place::Centre({-130, 170}, {240, 60}), "Global");
  Button* friends = ui::AddButton(*panel, "BtnTabFriends", ui::Place::Centre({130, 170}, {240, 60}), "Friends");
  OnClick(global, board, &ZEPLeaderboard::GetLoadGobal);
  OnClick(friends, board, &ZEPLeaderboard::GetLoadFriend);
  const Color dim = Color::FromBytes(150, 140, 160), lit = Color::FromBytes(255, 150, 40);
  // Each tab has a dim and a lit bar at exactly the same place. The board holds all four objects
  // and can switch a tab's look by showing one of its pair.
  board->gobalBefore = ui::AddImage(*panel, "GobalBefore", ui::Place::Centre({-130, 134}, {240, 8}), "", dim)->gameObject();
  board->gobalAfter = ui::AddImage(*panel, "GobalAfter", ui::Place::Centre({-130, 134}, {240, 8}), "", lit)->gameObject();
  board->friendBefore = ui::AddImage(*panel, "FriendBefore", ui::Place::Centre({130, 134}, {240, 8}), "", dim)->gameObject();
  board->friendAfter = ui::AddImage(*panel, "FriendAfter", ui::Place::Centre({130, 134}, {240, 8}), "", lit)->gameObject();

  // The rows of each tab; no service fills them yet.
  GameObject* content = ui::Node(*panel, "Content", ui::Place::Centre({0, -5}, {800, 250}));
  ui::AddText(*content, "TxtEmpty", ui::Place::Fill(), "No scores yet", 30, INK);
  GameObject* contentFriend = ui::Node(*panel, "ContentFriend", ui::Place::Centre({0, -5}, {800, 250}));
  ui::AddText(*contentFriend, "TxtEmpty", ui::Place::Fill(), "No friends' scores yet", 30, INK);
  // Both row containers cover the same area, so only one of them should be visible at a time.
  board->content = content->transform();
  board->contentFriend = contentFriend->transform();

  // The message strip over the bottom of the list.
  Image* strip = ui::AddImage(*panel, "ImgMessage", ui::Place::Centre({0, -160}, {520, 56}), "",
                              Color::FromBytes(40, 40, 60, 220));
  board->txtMessage = ui::AddText(*strip->gameObject(), "TxtMessage", ui::Place::Fill(), "", 30);
  // The text sits inside the strip, so the board needs only this one object to show or hide the
  // whole message.
  strip->gameObject()->SetActive(false);
  board->imgMessage = strip->gameObject();

  Button* fb = ui::AddButton(*panel, "BtnLoginFB", ui::Place::Centre({0, -215}, {300, 60}), "Log in");
  OnClick(fb, board, &ZEPLeaderboard::LoginFacebook);
  board->btnFB = fb->gameObject();

  // Loads the global tab first. This has to stay below the assignments above, because the call
  // works on a board whose tabs, lists and message are already in place.
  board->GetLoadGobal();
  panel->SetActive(false);
  return {panel, board};
}

RateParts BuildRatePopup(GameObject& parent, const std::string& name) {
  GameObject* panel = Shaded(parent, name, {640, 400});
  auto* rate = panel->AddComponent<RateUIController>();
  ui::AddText(*panel, "Title", ui::Place::Centre({0, 110}, {580, 120}), "Enjoying the game?\nPlease rate us!", 36,
              INK);
  // Star n stands at x = -200 + 100 * (n - 1), so star 1 is at -200, star 3 at 0 and star 5 at
  // 200.
  for (int stars = 1; stars <= 5; ++stars) {
    Button* b = ui::AddButton(*panel, "BtnRateStar" + std::to_string(stars),
                              ui::Place::Centre({-200.0f + 100.0f * (stars - 1), 0}, {80, 80}), "", "rate_star");
    Ref<RateUIController> r(rate);
    // Fixed for each button while the loop runs and copied into its listener; stars 1 to 4 all
    // report false.
    const bool five = stars == 5;
    b->onClick.AddListener([r, five] {
      if (RateUIController* c = r.get()) c->RateGame(five);
    });
  }
  // No listener is added here. The button is returned so that the scene can decide what follows a
  // postponed rating.
  Button* later = ui::AddButton(*panel, "BtnLater", ui::Place::Centre({0, -120}, {240, 72}), "Later");

  // The note repeats the popup's frame at the same size and place, so it covers the stars when
  // shown. RateUIController turns it on and off through panelThankRate.
  GameObject* thanks = ui::Node(*panel, "PanelThankRate", ui::Place::Fill());
  ui::AddImage(*thanks, "Frame", ui::Place::Centre({0, 0}, {640, 400}), "ui_panel");
  ui::AddText(*thanks, "Text", ui::Place::Centre({0, 0}, {560, 120}), "Thank you for\nyour rating!", 40, INK);
  thanks->SetActive(false);
  rate->panelThankRate = thanks;
  panel->SetActive(false);
  return {panel, rate, later};
}

}  // namespace profile
