/*
 * Builds the Christmas pack's widgets in code and hands pointers to them to an XmasController,
 * which sits on a node of its own. After the build, control comes from taps: the event button
 * opens the panel through the menu controller, the video button asks for the reward, and the close
 * and OK buttons hide what they belong to. The tap handlers outlive the build call, so they hold
 * Ref handles and test them at each tap. The event button, the panel, the claim overlay and the
 * gift panel all start inactive.
 */
#include "frontend/XmasPack.h"

#include <string>

#include "events/christmas/XmasController.h"
#include "frontend/UIMainMenuController.h"
#include "frontend/UiFactory.h"

using namespace engine;

namespace xmas {

namespace {
const Color INK = Color::FromBytes(60, 50, 80);
const Color FESTIVE = Color::FromBytes(200, 40, 50);

// One reward tile of the pack: a picture over its amount.
void Tile(GameObject& parent, const std::string& name, float x, const std::string& sprite, const std::string& amount) {
  // Callers place the centres 170 apart (-255, -85, 85, 255), so tiles 150 wide leave gaps of 20
  // and the row stays centred on the panel.
  GameObject* tile = ui::Node(parent, name, ui::Place::Centre({x, 45}, {150, 150}));
  tile->AddComponent<Image>("")->color = Color::FromBytes(250, 236, 214);
  ui::AddImage(*tile, "Icon", ui::Place::Centre({0, 20}, {80, 80}), sprite)->raycastTarget = false;
  ui::AddText(*tile, "Amount", ui::Place::Centre({0, -50}, {140, 40}), amount, 30, INK);
}

template <class F>
void OnTap(Button* b, F f) {
  b->onClick.AddListener(std::move(f));
}
}  // namespace

XmasParts BuildXmasPack(GameObject& canvas, GameObject& gui, UIMainMenuController* host, GameObject* mapButton) {
  XmasParts parts;
  // This node is not switched off here, unlike the button and panel the controller is given, so
  // hiding those does not disable the controller's own node.
  GameObject* root = ui::Node(canvas, "XmasController", ui::Place::Fill());
  root->AddComponent<EnableEvent>();
  auto* xc = root->AddComponent<XmasController>();
  parts.controller = xc;

  // The event button on the menu's right side, with the time left under its label.
  Button* eventButton = ui::AddButton(gui, "BtnXmasEvent", ui::Place::At({1, 0.5f}, {-110, 60}, {190, 96}), "");
  ui::AddText(*eventButton->gameObject(), "Label", ui::Place::Centre({0, 16}, {180, 40}), "Xmas pack", 30);
  xc->txtTimeLeft = ui::AddText(*eventButton->gameObject(), "TxtTimeLeft", ui::Place::Centre({0, -22}, {180, 30}), "",
                                22, Color::FromBytes(255, 240, 150));
  eventButton->gameObject()->SetActive(false);
  xc->btnEvent = eventButton->gameObject();
  parts.button = eventButton->gameObject();

  // The pack panel.
  GameObject* panel = ui::Node(canvas, "PanelXmas", ui::Place::Fill());
  panel->AddComponent<Image>("")->color = Color(0, 0, 0, 0.6f);
  ui::AddImage(*panel, "Frame", ui::Place::Centre({0, 0}, {760, 540}), "ui_panel");
  ui::AddText(*panel, "Title", ui::Place::Centre({0, 215}, {520, 60}), "Christmas pack", 44, FESTIVE);
  xc->txtTimer = ui::AddText(*panel, "TxtTimer", ui::Place::Centre({0, 160}, {560, 40}), "", 28, INK);
  // The amounts are read from the controller's fields once, while building, so a later change to
  // those fields does not reach the tiles. The skin id also picks a picture: id 3 would ask for
  // "bullet_skin_3".
  Tile(*panel, "TileCoins", -255, "coin", std::to_string(xc->totalCoins));
  Tile(*panel, "TilePowers", -85, "daily_mush_many", "x" + std::to_string(xc->powers));
  Tile(*panel, "TileBombs", 85, "daily_flower_many", "x" + std::to_string(xc->bombs));
  Tile(*panel, "TileSkin", 255, "bullet_skin_" + std::to_string(xc->skinId), "Skin");
  ui::AddText(*panel, "LabelVideos", ui::Place::Centre({-70, -75}, {300, 44}), "Videos watched:", 28, INK,
              TextAnchor::MiddleRight);
  // The label before it is right-aligned and ends at -70 + 150 = 80; this count is left-aligned
  // and starts at 140 - 60 = 80, so the two read as one line whatever the count's length.
  xc->txtCurrentReward =
      ui::AddText(*panel, "TxtCurrentReward", ui::Place::Centre({140, -75}, {120, 44}), "0/0", 32, FESTIVE,
                  TextAnchor::MiddleLeft);
  Button* video = ui::AddButton(*panel, "BtnXmasVideo", ui::Place::Centre({0, -150}, {300, 76}), "");
  // The icon lies over the button, so it is kept out of hit testing and does not take the tap
  // itself.
  ui::AddImage(*video->gameObject(), "Icon", ui::Place::Centre({-100, 0}, {56, 40}), "ui_icon_video")->raycastTarget =
      false;
  ui::AddText(*video->gameObject(), "Label", ui::Place::Centre({30, 0}, {200, 60}), "Watch", 34);
  Ref<XmasController> ref(xc);
  OnTap(video, [ref] {
    if (XmasController* x = ref.get()) x->BuyReward();
  });
  Text* notVideo = ui::AddText(*panel, "TxtNotVideo", ui::Place::Centre({0, -222}, {600, 36}),
                               "No video available, try again later", 26, FESTIVE);
  notVideo->gameObject()->SetActive(false);
  xc->notVideo = notVideo->gameObject();
  Button* close = ui::AddButton(*panel, "BtnClosePanelXmas", ui::Place::Centre({320, 215}, {96, 56}), "Close");
  Ref<UIMainMenuController> h(host);
  Ref<GameObject> p(panel), nv(notVideo->gameObject());
  // The "no video" line is hidden first, so it is not still showing when the panel is next opened.
  // The panel then closes through the menu controller if there is one, and is switched off
  // directly if not.
  OnTap(close, [h, p, nv] {
    if (GameObject* g = nv.get()) g->SetActive(false);
    GameObject* g = p.get();
    if (!g) return;
    if (h.get()) h.get()->ClosePopup(g);
    else g->SetActive(false);
  });

  // Shown over the panel once the pack is earned.
  GameObject* claim = ui::Node(*panel, "XmasClaim", ui::Place::Fill());
  claim->AddComponent<Image>("")->color = Color(0, 0, 0, 0.5f);
  ui::AddImage(*claim, "Frame", ui::Place::Centre({0, 0}, {480, 300}), "ui_panel");
  ui::AddText(*claim, "Title", ui::Place::Centre({0, 70}, {420, 60}), "Pack earned!", 42, FESTIVE);
  ui::AddText(*claim, "Info", ui::Place::Centre({0, 10}, {420, 40}), "Merry Christmas!", 28, INK);
  Button* ok = ui::AddButton(*claim, "BtnCloseXmasClaim", ui::Place::Centre({0, -85}, {200, 64}), "OK");
  Ref<GameObject> c(claim);
  // Only the overlay goes away; the panel it covers stays open.
  OnTap(ok, [c] {
    if (GameObject* g = c.get()) g->SetActive(false);
  });
  claim->SetActive(false);
  xc->claim = claim;
  panel->SetActive(false);
  xc->panelXmas = panel;
  parts.panel = panel;
  Ref<GameObject> pb(panel);
  // Opening needs both the menu controller and the panel, with no direct fallback as closing has:
  // if either is gone, the tap does nothing.
  OnTap(eventButton, [h, pb] {
    if (h.get() && pb.get()) h.get()->ShowPopup(pb.get());
  });

  // The Christmas map button counts the days left of the window.
  if (mapButton) {
    // Both picture names are the same, so the button asks for one look in either state and only
    // the text under txtDaysLeft is new.
    auto* days = mapButton->AddComponent<UIXMasButton>();
    days->imgNormal = "ui_button";
    days->imgNoel = "ui_button";
    // Above the button: below it lie the links along the bottom edge.
    days->txtDaysLeft = ui::AddText(*mapButton, "TxtDaysLeft", ui::Place::Centre({0, 50}, {260, 26}), "", 22,
                                    Color::FromBytes(200, 40, 50));
  }

  // The one-tap Christmas gift.
  GameObject* gift = ui::Node(canvas, "PanelNoelGift", ui::Place::Fill());
  gift->AddComponent<Image>("")->color = Color(0, 0, 0, 0.6f);
  ui::AddImage(*gift, "Frame", ui::Place::Centre({0, 0}, {520, 360}), "ui_panel");
  ui::AddText(*gift, "Title", ui::Place::Centre({0, 120}, {460, 60}), "Christmas gift", 42, FESTIVE);
  // The text is put together from NoelEvent's own constants, so changing a gift amount there
  // changes the wording too.
  ui::AddText(*gift, "Info", ui::Place::Centre({0, 30}, {460, 80}),
              std::to_string(NoelEvent::COINS) + " coins, " + std::to_string(NoelEvent::BOMBS) + " bombs, " +
                  std::to_string(NoelEvent::POWERS) + " power items",
              28, INK);
  auto* noel = gift->AddComponent<NoelEvent>();
  Button* claimGift = ui::AddButton(*gift, "BtnClaimNoelGift", ui::Place::Centre({0, -100}, {220, 70}), "Claim");
  Ref<NoelEvent> n(noel);
  OnTap(claimGift, [n] {
    if (NoelEvent* e = n.get()) e->ClaimButton();
  });
  gift->SetActive(false);
  parts.gift = noel;
  return parts;
}

}  // namespace xmas
