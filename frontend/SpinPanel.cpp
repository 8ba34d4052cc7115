/*
 * Builds the lucky wheel's screen and hands its parts to a SpinLucky component, which runs it from
 * then on. The panel is deactivated before that component is added, so its references are filled
 * in by the time it wakes. The order of the slots, labels and icons has to match the angles and
 * indexes SpinLucky works with. The click listeners hold Refs, so a click whose target is gone
 * does nothing.
 */
#include "frontend/SpinPanel.h"

#include <string>

#include "frontend/UIMainMenuController.h"
#include "frontend/UiFactory.h"

using namespace engine;
using Type = SpinLucky::TypeItem;

namespace spin {

namespace {

const Color INK = Color::FromBytes(60, 50, 80);
constexpr const char* ICON_BOMB = "fire_flower";
constexpr const char* ICON_POWER = "mushroom";
constexpr const char* ICON_COINS = "coin";

// The slot and character types have no picture here and give an empty name.
const char* IconOf(Type t) {
  switch (t) {
    case Type::bomb: return ICON_BOMB;
    case Type::mush: return ICON_POWER;
    case Type::coins: return ICON_COINS;
    default: return "";
  }
}

// f is copied into the listener and outlives the builder, so it must not refer to the builder's
// local variables.
template <class F>
void OnClick(Button* b, SpinLucky* wheel, F f) {
  Ref<SpinLucky> ref(wheel);
  b->onClick.AddListener([ref, f] {
    if (SpinLucky* w = ref.get()) f(*w);
  });
}

// A full-canvas layer over the wheel with a dim backdrop and a frame.
GameObject* Popup(GameObject& parent, const std::string& name, Vec2 frame) {
  GameObject* g = ui::Node(parent, name, ui::Place::Fill());
  g->AddComponent<Image>("")->color = Color(0, 0, 0, 0.5f);
  ui::AddImage(*g, "Frame", ui::Place::Centre({0, 0}, frame), "ui_panel");
  g->SetActive(false);
  return g;
}

}  // namespace

// Entry i is the slot that stops under the pointer at 720 + 36 * i degrees. The first spin's fixed
// 1044 is therefore entry 9, 50 coins, and the second's 720 is entry 0, 1000 coins. Reordering the
// entries changes the odds of the prizes, not just the picture.
const std::vector<SpinLucky::ItemSpin>& WheelSlots() {
  // The likeliest landings (slots 9, 5 and 3) pay the least.
  static const std::vector<SpinLucky::ItemSpin> slots = {
      {Type::coins, 1000, ICON_COINS}, {Type::bomb, 3, ICON_BOMB},   {Type::mush, 3, ICON_POWER},
      {Type::bomb, 1, ICON_BOMB},      {Type::coins, 300, ICON_COINS}, {Type::coins, 100, ICON_COINS},
      {Type::coins, 500, ICON_COINS},  {Type::mush, 2, ICON_POWER},  {Type::mush, 1, ICON_POWER},
      {Type::coins, 50, ICON_COINS},
  };
  return slots;
}

GameObject* BuildSpinPanel(GameObject& canvas, GameObject* menuButton) {
  GameObject* panel = ui::Node(canvas, "PanelSpin", ui::Place::Fill());
  panel->SetActive(false);  // the wheel wakes at its first opening
  panel->AddComponent<Image>("")->color = Color(0, 0, 0, 0.6f);
  ui::AddImage(*panel, "Frame", ui::Place::Centre({0, 0}, {980, 640}), "ui_panel");
  ui::AddText(*panel, "Title", ui::Place::Centre({0, 268}, {600, 64}), "Lucky wheel", 46, INK);

  // The wheel, its slot labels riding on it, the sparkle and the pointer.
  GameObject* wheelObj = ui::Node(*panel, "Wheel", ui::Place::Centre({-200, -34}, {470, 470}));
  auto* picture = wheelObj->AddComponent<WheelImage>();
  picture->sprite = "spin_wheel";
  picture->raycastTarget = false;
  const auto& slots = WheelSlots();
  for (size_t i = 0; i < slots.size(); ++i) {
    // The labels all start at the centre; SetWheelAngle spreads them round the wheel when
    // SpinLucky wakes. It takes the order of creation as the slot index.
    GameObject* slot = ui::Node(*wheelObj, "Slot" + std::to_string(i), ui::Place::Centre({0, 0}, {96, 84}));
    auto* label = slot->AddComponent<InitItemSpin>();
    label->type = slots[i].type;
    label->total = slots[i].total;
    Image* icon = ui::AddImage(*slot, "Icon", ui::Place::Centre({0, 14}, {46, 46}), IconOf(slots[i].type));
    icon->raycastTarget = false;
    label->imgIcon = icon;
    // Left blank because InitItemSpin::Start writes the total.
    Text* t = ui::AddText(*slot, "TxtTotal", ui::Place::Centre({0, -24}, {96, 30}), "", 24, Color::White());
    t->raycastTarget = false;
    label->txtTotal = t;
  }
  Image* sparkle = ui::AddImage(*panel, "Sparkle", ui::Place::Centre({-200, -34}, {520, 520}), "spin_sparkle");
  sparkle->raycastTarget = false;
  sparkle->gameObject()->SetActive(false);
  // The wheel's top edge is at -34 + 235 = 201, so a pointer centred at 212 with the wheel's own x
  // straddles the rim over the winning slot.
  ui::AddImage(*panel, "Pointer", ui::Place::Centre({-200, 212}, {56, 68}), "spin_pointer")->raycastTarget = false;

  auto* wheel = panel->AddComponent<SpinLucky>();
  wheel->wheel = wheelObj;
  wheel->itemSpins = slots;
  // Pay picks icons by these indexes, so bomb, power item and coins must keep this order.
  wheel->sprIcon[0] = ICON_BOMB;
  wheel->sprIcon[1] = ICON_POWER;
  wheel->sprIcon[2] = ICON_COINS;
  wheel->particleStop = sparkle->gameObject();

  // The right-hand column: free spins ready, spin, video, countdown.
  wheel->txtTotalSlot =
      ui::AddText(*panel, "TxtTotalSlot", ui::Place::Centre({250, 170}, {380, 44}), "Free spins: 1", 32, INK);
  // No listener is added here because SpinLucky::Awake connects this button to Spin itself.
  Button* spinBtn = ui::AddButton(*panel, "BtnSpinWheel", ui::Place::Centre({250, 84}, {300, 84}), "Spin Free");
  wheel->btnSpin = spinBtn;
  // RefreshButtons rewrites this label with the price or the free text, so it needs the Text
  // inside the button.
  wheel->txtSpinCoins = spinBtn->gameObject()->GetComponentInChildren<Text>(true);
  Button* video = ui::AddButton(*panel, "BtnSpinVideo", ui::Place::Centre({250, -18}, {300, 70}), "", "ui_button_video");
  ui::AddImage(*video->gameObject(), "Play", ui::Place::At({0, 0.5f}, {34, 2}, {34, 34}), "ui_icon_video")
      ->raycastTarget = false;
  ui::AddText(*video->gameObject(), "TxtWatch", ui::Place::Centre({18, 0}, {230, 70}), "Free spin", 30);
  // Kept as an object, not as a Button, because the whole button is hidden while a free spin is
  // ready.
  wheel->btnReward = video->gameObject();
  OnClick(video, wheel, [](SpinLucky& w) { w.ClickRewardSpin(); });
  Text* timer = ui::AddText(*panel, "TxtTimer", ui::Place::Centre({250, -140}, {300, 44}), "00:00:00", 36, INK);
  // A child of the timer, so hiding the timer takes its caption away too.
  ui::AddText(*timer->gameObject(), "Caption", ui::Place::Centre({0, 40}, {340, 36}), "Next free spin in", 26, INK);
  wheel->txtTimer = timer;

  Button* info = ui::AddButton(*panel, "BtnSpinInfo", ui::Place::Centre({250, -228}, {200, 56}), "Info");
  OnClick(info, wheel, [](SpinLucky& w) { w.ShowPanelInfo(); });
  Text* notVideo = ui::AddText(*panel, "TxtNotVideo", ui::Place::Centre({0, -290}, {640, 36}),
                               "Video is not available", 26, Color::FromBytes(200, 40, 40));
  // NotLoadVideo shows this text for 1.5 seconds.
  notVideo->gameObject()->SetActive(false);
  wheel->notVideo = notVideo->gameObject();

  Button* close = ui::AddButton(*panel, "BtnClosePanelSpin", ui::Place::Centre({410, 268}, {120, 58}), "Close");
  wheel->btnClose = close->gameObject();
  Ref<GameObject> self(panel);
  close->onClick.AddListener([self] {
    GameObject* p = self.get();
    if (!p) return;
    // With no main menu present the panel is simply deactivated, which still runs
    // SpinLucky::OnDisable and so settles a turning spin.
    if (UIMainMenuController* host = UIMainMenuController::instance) host->ClosePopup(p);
    else p->SetActive(false);
  });

  // How the wheel works.
  GameObject* infoPanel = Popup(*panel, "PanelSpinInfo", {760, 440});
  ui::AddText(*infoPanel, "Title", ui::Place::Centre({0, 160}, {600, 60}), "How the wheel works", 40, INK);
  const char* lines[] = {"One spin is free every few hours.", "Otherwise a spin costs coins, or watch a video.",
                         "The price grows with every spin", "until the next free one."};
  // The lines stand 48 apart, at 80, 32, -16 and -64.
  for (int i = 0; i < 4; ++i)
    ui::AddText(*infoPanel, "Line" + std::to_string(i), ui::Place::Centre({0, 80.0f - 48.0f * float(i)}, {680, 42}),
                lines[i], 28, INK);
  Button* closeInfo = ui::AddButton(*infoPanel, "BtnCloseSpinInfo", ui::Place::Centre({0, -160}, {200, 62}), "OK");
  OnClick(closeInfo, wheel, [](SpinLucky& w) { w.CloseInfo(); });
  wheel->panelInfo = infoPanel;

  // The reward popup.
  GameObject* reward = Popup(*panel, "PanelSpinReward", {460, 400});
  auto* success = reward->AddComponent<SuccesShowSpin>();
  success->spin = wheel;
  ui::AddText(*reward, "Title", ui::Place::Centre({0, 140}, {400, 56}), "You won", 40, INK);
  // The coin is only a starting picture; ShowSuccessSpin sets the icon of the prize each time.
  Image* prize = ui::AddImage(*reward, "Icon", ui::Place::Centre({0, 40}, {110, 110}), ICON_COINS);
  prize->raycastTarget = false;
  success->imgIcon = prize;
  success->txtTotal = ui::AddText(*reward, "TxtTotal", ui::Place::Centre({0, -50}, {360, 50}), "", 40, INK);
  Button* ok = ui::AddButton(*reward, "BtnCloseSpinReward", ui::Place::Centre({0, -135}, {200, 62}), "OK");
  // This button hides only the popup; the wheel's panel stays open behind it.
  Ref<SuccesShowSpin> okRef(success);
  ok->onClick.AddListener([okRef] {
    if (SuccesShowSpin* s = okRef.get()) s->CloseObject();
  });
  wheel->sucessItem = success;

  // The badge on the menu button.
  if (menuButton) {
    Image* dot = ui::AddImage(*menuButton, "Badge", ui::Place::At({1, 1}, {-8, -8}, {26, 26}), "");
    dot->color = Color::FromBytes(230, 50, 40);
    dot->raycastTarget = false;
    auto* badge = menuButton->AddComponent<NotifySpin>();
    badge->noti = dot->gameObject();
    // Checked here because noti is set only now; a check made while the component was being added
    // would have had no dot to show or hide.
    badge->CheckShowNoti();
    wheel->noti = badge;
  }
  return panel;
}

}  // namespace spin
