/*
 * Builds the node tree for the social panels and wires it to one SocialFB component. The component
 * is created first, since the button handlers keep a Ref to it; each panel is then built hidden
 * and stored in the component's field, through which SocialFB shows and hides it. The Connect
 * button sits under the separate gui parent, so it is not part of the panels' tree.
 */
#include "frontend/SocialPanels.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/SocialFB.h"
#include "frontend/UIMainMenuController.h"
#include "frontend/UiFactory.h"

using namespace engine;

namespace social {

namespace {

const Color INK = Color::FromBytes(60, 50, 80);

// Takes a SocialFB method without parameters. The handler holds a Ref, not the raw pointer, so a
// click after the component is gone does nothing. ClosePanel needs an argument and therefore gets
// its own handler in CloseButton.
template <class F>
void OnClick(Button* b, SocialFB* target, F method) {
  Ref<SocialFB> ref(target);
  b->onClick.AddListener([ref, method] {
    if (SocialFB* t = ref.get()) (t->*method)();
  });
}

// A shaded panel with its frame, title and body text.
GameObject* Panel(GameObject& canvas, const std::string& name, Vec2 frame, const std::string& title,
                  const std::string& body) {
  // The node fills the canvas and carries the 60 percent black shade itself, so hiding it takes
  // the shade, frame and texts away together.
  GameObject* panel = ui::Node(canvas, name, ui::Place::Fill());
  panel->AddComponent<Image>("")->color = Color(0, 0, 0, 0.6f);
  ui::AddImage(*panel, "Frame", ui::Place::Centre({0, 0}, frame), "ui_panel");
  ui::AddText(*panel, "Title", ui::Place::Centre({0, frame.y / 2 - 60}, {frame.x - 260, 64}), title, 42, INK);
  // An empty body adds no text node, which leaves the middle of the frame free for other content.
  if (!body.empty())
    ui::AddText(*panel, "Body", ui::Place::Centre({0, 30}, {frame.x - 80, 150}), body, 30, INK);
  panel->SetActive(false);
  return panel;
}

// "BtnClose<panel>" in the frame's top right corner.
void CloseButton(GameObject& panel, Vec2 frame, SocialFB* control) {
  // Placed from the frame's centre: a 760 by 460 frame puts the button at (290, 170), level with
  // the title.
  Button* close = ui::AddButton(panel, "BtnClose" + panel.name,
                                ui::Place::Centre({frame.x / 2 - 90, frame.y / 2 - 60}, {130, 56}), "Close");
  Ref<SocialFB> c(control);
  Ref<GameObject> p(&panel);
  close->onClick.AddListener([c, p] {
    if (SocialFB* s = c.get()) s->ClosePanel(p.get());
  });
}

}  // namespace

SocialParts BuildSocialPanels(GameObject& canvas, GameObject& gui, UIMainMenuController* host) {
  GameObject* root = ui::Node(canvas, "SocialFB", ui::Place::Fill());
  auto* control = root->AddComponent<SocialFB>();

  Button* suggest = ui::AddButton(gui, "BtnSuggestFB", ui::Place::At({1, 1}, {-110, -130}, {190, 70}), "Connect");
  OnClick(suggest, control, &SocialFB::ShowPanelSuggestConnectFB);
  // The host is optional; when there is one, it gets the Connect button's object to work with.
  if (host) host->btnSuggestFB = suggest->gameObject();

  const Vec2 frame{760, 460};
  GameObject* connect = Panel(*root, "PanelConnectFB", frame, "Connect account",
                              "Log in to keep your progress and\ninvite your friends: each friend who\njoins brings you a reward.");
  CloseButton(*connect, frame, control);
  Button* login = ui::AddButton(*connect, "BtnConnectFB", ui::Place::Centre({-160, -150}, {260, 70}), "Log in");
  OnClick(login, control, &SocialFB::ConnectFB);
  Button* invites = ui::AddButton(*connect, "BtnInvites", ui::Place::Centre({160, -150}, {260, 70}), "Invites");
  // Opens the invite panel without closing this one. While the invite panel is active,
  // CanShowSuggestShareFB refuses a new suggestion.
  OnClick(invites, control, &SocialFB::ShowPanelAcceptJoined);
  // SocialFB reaches the panel only through this field. Left unset, its show and hide calls would
  // quietly do nothing.
  control->panelConnectFB = connect;

  GameObject* accept = Panel(*root, "PanelAccept", frame, "Invite friends",
                             "Share your link: for every friend\nwho joins you get 1000 coins,\n2 bombs and 3 power items.");
  CloseButton(*accept, frame, control);
  Button* share = ui::AddButton(*accept, "BtnShare", ui::Place::Centre({-130, -150}, {220, 70}), "Share");
  OnClick(share, control, &SocialFB::ShareToOthers);
  Button* messenger = ui::AddButton(*accept, "BtnShareMessenger", ui::Place::Centre({130, -150}, {220, 70}), "Messenger");
  OnClick(messenger, control, &SocialFB::ShareToFBMessenger);
  control->panelAccept = accept;

  // Shown by the referral service when a friend joins by the player's link
  // (ShowPanelJoinedFriend), never from a button: each showing pays once.
  GameObject* joined = Panel(*root, "PanelJoined", frame, "A friend joined!",
                             "A friend joined with your link.\nYour reward is waiting.");
  CloseButton(*joined, frame, control);
  Button* claim = ui::AddButton(*joined, "BtnClaimDynamicLink", ui::Place::Centre({0, -150}, {260, 70}), "Claim");
  claim->gameObject()->tag = "Collect";
  // Claiming leaves this panel open beneath the reward; CollectReward closes both.
  OnClick(claim, control, &SocialFB::ClaimDynamicLink);
  control->paneljoined = joined;

  // The reward over the others: coins, bombs and power items, one row each.
  const Vec2 rewardFrame{520, 460};
  GameObject* reward = Panel(*root, "PanelReferralReward", rewardFrame, "Reward", "");
  const struct {
    const char* art;
    const char* label;
    const char* text;
    // A pointer to member lets one loop fill three different SocialFB fields, so a row and its
    // target text stay together in the table.
    Ref<Text> SocialFB::*field;
  } rows[] = {{"coin", "Coins", "TxtCoins", &SocialFB::txtCoins},
              {"fire_flower", "Bombs", "TxtBomb", &SocialFB::txtBomb},
              {"mushroom", "Power", "TxtMush", &SocialFB::txtMush}};
  for (int i = 0; i < 3; ++i) {
    // The rows sit 75 apart, at heights 90, 15 and -60, which keeps them above the Collect button
    // at -160.
    const float y = 90.0f - 75.0f * i;
    ui::AddImage(*reward, std::string("Icon") + rows[i].text, ui::Place::Centre({-160, y}, {56, 56}), rows[i].art)
        ->raycastTarget = false;
    ui::AddText(*reward, std::string("Label") + rows[i].text, ui::Place::Centre({-30, y}, {170, 56}), rows[i].label, 32,
                INK, TextAnchor::MiddleLeft);
    // Stores the amount text in the field named by the row. It reads "x0" until ShowPanelReward
    // writes the paid amount.
    control->*rows[i].field =
        ui::AddText(*reward, rows[i].text, ui::Place::Centre({150, y}, {160, 56}), "x0", 34, INK, TextAnchor::MiddleRight);
  }
  // This panel gets no Close button; Collect is its way out and closes the other social panels
  // with it.
  Button* collect = ui::AddButton(*reward, "BtnCollectReward", ui::Place::Centre({0, -160}, {240, 70}), "Collect");
  collect->gameObject()->tag = "Collect";
  OnClick(collect, control, &SocialFB::CollectReward);
  control->panelReward = reward;

  return {control, suggest->gameObject()};
}

}  // namespace social
