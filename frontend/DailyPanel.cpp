// The daily reward's panel, its day cells and reward tiles, and the
// congratulation panel.
//
// "DailyReward/dayNormal": one day (170 x 170): "Day n" on top, the reward
//   icon and "+amount" under it, the received stamp over the icon.
// "DailyReward/giftDay7": the last day (360 x 170) with its two rewards side
//   by side.
// "DailyReward/ImageCongra": a reward tile of the congratulation panel
//   (160 x 180): the icon and "+amount".
#include "frontend/DailyPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "frontend/DailyController.h"
#include "frontend/MenuHelpers.h"
#include "frontend/UIMainMenuController.h"
#include "frontend/UiFactory.h"

using namespace engine;

namespace {

const Color INK = Color::FromBytes(60, 50, 80);

// Order matters: InitDayReward picks these by fixed index, 0 and 3 for received, 1 and 2 for
// today.
const std::vector<std::string> FRAMES = {"daily_frame_received", "daily_frame_today", "daily_frame7_today",
                                         "daily_frame7_received"};
// IconFor returns fixed indices into this list, so the order must stay. That is why the mushroom
// at 2 sits between the coin pictures.
const std::vector<std::string> ICONS = {"daily_coins_1", "daily_coins_2", "daily_mush",        "daily_coins_3",
                                        "daily_coins_4", "daily_flower",  "daily_flower_many", "daily_mush_many"};

// The part shared by both cell templates: size, frame, picture lists and day label. The label is
// 20 narrower than the cell, which leaves a margin of 10 on each side. Texts start empty, as
// InitDay or InitDay7 fills them on the instance.
InitDayReward* CellBase(GameObject& root, Vec2 size, const std::string& frame) {
  auto* rl = root.AddComponent<RectLayout>();
  rl->sizeDelta = size;
  Image* border = root.AddComponent<Image>(frame);
  border->raycastTarget = false;
  auto* c = root.AddComponent<InitDayReward>();
  c->imgBoder = border;
  c->lstImgBoder = FRAMES;
  c->lstItem = ICONS;
  c->txtDay = ui::AddText(root, "TxtDay", ui::Place::Centre({0, 58}, {size.x - 20, 40}), "", 28, INK);
  return c;
}

// The coin picture only stands in until the cell's init method sets the real icon.
Image* Icon(GameObject& root, const std::string& name, Vec2 at) {
  Image* i = ui::AddImage(root, name, ui::Place::Centre(at, {80, 80}), "coin");
  i->raycastTarget = false;
  return i;
}

Text* Amount(GameObject& root, const std::string& name, Vec2 at) {
  return ui::AddText(root, name, ui::Place::Centre(at, {150, 40}), "", 30, INK);
}

// Starts hidden; the cell's OnEnable shows it when the day has been received. Builders add it
// after the icons and amounts.
Image* Stamp(GameObject& root) {
  Image* i = ui::AddImage(root, "ImgRecived", ui::Place::Centre({0, 0}, {110, 110}), "daily_received");
  i->raycastTarget = false;
  i->gameObject()->SetActive(false);
  return i;
}

void BuildDayNormal(GameObject& root) {
  InitDayReward* c = CellBase(root, {170, 170}, "daily_frame");
  c->item1 = Icon(root, "Item1", {0, 2});
  c->txtTotal1 = Amount(root, "TxtTotal1", {0, -55});
  c->imgRecived = Stamp(root);
}

// Each reward has its own half of the cell. Amount texts are 150 wide, so centres at -85 and 85
// span -160 to -10 and 10 to 160, without overlap.
void BuildGiftDay7(GameObject& root) {
  InitDayReward* c = CellBase(root, {360, 170}, "daily_frame7");
  c->item1 = Icon(root, "Item1", {-85, 2});
  c->txtTotal1 = Amount(root, "TxtTotal1", {-85, -55});
  c->item2 = Icon(root, "Item2", {85, 2});
  c->txtTotal2 = Amount(root, "TxtTotal2", {85, -55});
  c->imgRecived = Stamp(root);
}

void BuildImageCongra(GameObject& root) {
  auto* rl = root.AddComponent<RectLayout>();
  rl->sizeDelta = {160, 180};
  auto* tile = root.AddComponent<InitCongration>();
  tile->imgItem = ui::AddImage(root, "ImgItem", ui::Place::Centre({0, 25}, {100, 100}), "coin");
  tile->imgItem.get()->raycastTarget = false;
  tile->txtTotal = ui::AddText(root, "TxtTotal", ui::Place::Centre({0, -60}, {160, 44}), "", 34, INK);
}

// Initialising this constant registers the builders as the program starts, before a panel can ask
// for a template. The names must match dayNormal, giftDay7 and imageCongra in DailyController, or
// Init and AddCongraTile find no template.
const bool registered = [] {
  Resources::RegisterTemplate("DailyReward/dayNormal", BuildDayNormal);
  Resources::RegisterTemplate("DailyReward/giftDay7", BuildGiftDay7);
  Resources::RegisterTemplate("DailyReward/ImageCongra", BuildImageCongra);
  return true;
}();

// Holds the controller through a Ref, so a click after its destruction does nothing.
template <class F>
void OnClick(Button* b, DailyController* d, F f) {
  Ref<DailyController> ref(d);
  b->onClick.AddListener([ref, f] {
    if (DailyController* x = ref.get()) f(*x);
  });
}

}  // namespace

namespace daily {

// Rewrites the whole calendar, so calling it again does not add days. Init pays only the first
// reward of a normal day, and the final entry must have two or it gets no cell.
void FillCalendar(DataDaily& data) {
  using T = DataDaily::TypeItem;
  struct Reward {
    int total;
    T type;
  };
  const std::vector<std::vector<Reward>> week = {
      {{100, T::coin}},
      {{1, T::mush}},
      {{150, T::coin}},
      {{1, T::flower}},
      {{200, T::coin}},
      {{2, T::mush}},
      {{300, T::coin}, {2, T::flower}},
  };
  data.lstInfoDaily.clear();
  for (size_t d = 0; d < week.size(); ++d) {
    DataDaily::InfoDaily day;
    day.day = int(d);
    // The picture name is just the fallback for IconFor; the type and amount choose the icon.
    for (const Reward& r : week[d]) day.lstDataItemRecives.push_back({"coin", r.total, r.type});
    data.lstInfoDaily.push_back(day);
  }
}

// Builds the panel hidden and returns it. Showing it enables the DailyController, which then fills
// Content with cells and resets the buttons.
GameObject* BuildDailyPanel(GameObject& canvas, UIMainMenuController* host) {
  GameObject* panel = ui::Node(canvas, "PanelDaily", ui::Place::Fill());
  panel->AddComponent<Image>("")->color = Color(0, 0, 0, 0.6f);
  ui::AddImage(*panel, "Frame", ui::Place::Centre({0, 40}, {900, 600}), "ui_panel");
  ui::AddText(*panel, "Title", ui::Place::Centre({0, 290}, {560, 46}), "Daily reward", 42, INK);
  // The size fits the seven cells exactly: two rows 740 wide, and 170 + 20 + 170 = 360 high.
  // Change it together with the cell sizes or cellSpacing, since a narrower box would wrap into
  // more rows.
  GameObject* content = ui::Node(*panel, "Content", ui::Place::Centre({0, 85}, {740, 360}));
  Text* result =
      ui::AddText(*panel, "TxtResult", ui::Place::Centre({0, -120}, {600, 40}), "", 28, Color::FromBytes(200, 40, 40));
  result->gameObject()->SetActive(false);
  Button* claim = ui::AddButton(*panel, "BtnClaimDaily", ui::Place::Centre({-160, -195}, {240, 76}), "Claim");
  claim->gameObject()->tag = "Collect";
  Button* x2 = ui::AddButton(*panel, "BtnClaimDailyx2", ui::Place::Centre({160, -195}, {240, 76}), "Claim x2",
                             "ui_button_video");
  x2->gameObject()->tag = "Collect";
  x2->gameObject()->AddComponent<ButtonPulse>();
  Button* close = ui::AddButton(*panel, "BtnClosePanelDaily", ui::Place::Centre({372, 292}, {110, 60}), "Close");

  auto* data = panel->AddComponent<DataDaily>();
  FillCalendar(*data);
  auto* d = panel->AddComponent<DailyController>();
  d->content = content->transform();
  d->data = data;
  d->btnClaim = claim;
  d->btnClaimx2 = x2;
  d->txtResult = result;
  // 1 is the plain claim; the 2 below takes the video path, as any value other than 1 does.
  OnClick(claim, d, [](DailyController& x) { x.ClaimDaily(1); });
  OnClick(x2, d, [](DailyController& x) { x.ClaimDaily(2); });
  Ref<UIMainMenuController> h(host);
  Ref<GameObject> p(panel);
  OnClick(close, d, [h, p](DailyController& x) {
    // Greys the x2 button before hiding the panel; OpenClick restores it at the next opening. If
    // the host is gone, the panel is simply switched off.
    x.CloseClick();
    if (UIMainMenuController* m = h.get()) m->ClosePopup(p.get());
    else if (GameObject* g = p.get()) g->SetActive(false);
  });
  panel->SetActive(false);
  return panel;
}

// Built hidden and opened through the host. Its tiles are not made here: each paid reward adds one
// through AddCongraTile.
GameObject* BuildCongratulationPanel(GameObject& canvas, UIMainMenuController* host) {
  GameObject* panel = ui::Node(canvas, "PanelCongratulation", ui::Place::Fill());
  panel->AddComponent<Image>("")->color = Color(0, 0, 0, 0.6f);
  ui::AddImage(*panel, "Frame", ui::Place::Centre({0, 0}, {720, 460}), "ui_panel");
  ui::AddText(*panel, "Title", ui::Place::Centre({0, 160}, {600, 64}), "Congratulations", 44, INK);
  // AddCongraTile looks this node up by name, so renaming it would lose the tiles. The seventh
  // day's two tiles take 160 + 30 + 160 = 350 of the 640 width; three would take 540.
  GameObject* tiles = ui::Node(*panel, "ContentCongra", ui::Place::Centre({0, 10}, {640, 190}));
  auto* row = tiles->AddComponent<HorizontalLayoutGroup>();
  row->spacing = 30;
  row->childAlignment = TextAnchor::MiddleCenter;
  tiles->AddComponent<ClearContent>();
  Button* ok = ui::AddButton(*panel, "BtnClosePanelCongratulation", ui::Place::Centre({0, -160}, {220, 70}), "OK");
  Ref<UIMainMenuController> h(host);
  Ref<GameObject> p(panel);
  // Closing goes through the host when it still exists; otherwise the panel hides itself.
  ok->onClick.AddListener([h, p] {
    if (UIMainMenuController* m = h.get()) m->CloseCongra();
    else if (GameObject* g = p.get()) g->SetActive(false);
  });
  panel->SetActive(false);
  return panel;
}

}  // namespace daily
