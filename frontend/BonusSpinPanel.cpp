/*
 * Builds the node trees of the bonus-spin panel and the fail reward row and wires their components
 * together. The spin panel's tile picker, multiplier, list picker and mode switch hold references
 * to one another and share one content node, which carries the fixed labels at first and the
 * list's items once MaxSpinReward switches over. Clicks reach the components through listeners
 * that hold a Ref and test it. Nothing here starts a run or pays coins; that is left to the
 * components.
 */
#include "frontend/BonusSpinPanel.h"

#include <string>

#include "engine/render/Animator.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectMask.h"
#include "frontend/BonusSpin.h"
#include "frontend/HudParts.h"
#include "frontend/UiFactory.h"

using namespace engine;

namespace bonusspin {

namespace {

const Color FRAME = Color::FromBytes(30, 40, 70);
const Color GOLD = Color::FromBytes(255, 214, 90);
const Color WARN = Color::FromBytes(255, 110, 90);
// The multiplier labels of the fixed strip, from index -3 to 8: the label
// at content x = 329 (index 4) is x5, where the strip stops.
constexpr int STRIP_FIRST = -3, STRIP_LAST = 8;

// A video button: the green face, the play mark and a label; it pulses while
// its animator runs.
Button* VideoButton(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& label) {
  Button* b = ui::AddButton(parent, name, ui::Place::Centre(pos, size), "", "ui_button_video");
  ui::AddImage(*b->gameObject(), "Play", ui::Place::At({0, 0.5f}, {36, 2}, {36, 36}), "ui_icon_video")->raycastTarget =
      false;
  // The label is 80 units narrower than the button and shifted 20 to the right, which keeps it
  // clear of the play mark. On a 300-wide button it is 220 wide and runs from -90 to 130 about the
  // centre.
  ui::AddText(*b->gameObject(), "TxtWatch", ui::Place::Centre({20, 0}, {size.x - 80, size.y}), label, 32)
      ->raycastTarget = false;
  auto* anim = b->gameObject()->AddComponent<Animator>(ShieldButtonAnimator());
  // The pulse means that a video is on offer, so it starts off; OpenButton, Offer and Reopen
  // switch it on.
  anim->SetEnabled(false);
  b->gameObject()->AddComponent<AnimatorPulse>()->amount = 0.06f;
  return b;
}

}  // namespace

GameObject* BuildSpinRewardPanel(GameObject& canvas) {
  GameObject* panel = ui::Node(canvas, "PanelSpinReward", ui::Place::Fill());
  // Hidden before any component is added, so the references below are wired up before the panel is
  // first opened.
  panel->SetActive(false);
  ui::AddImage(*panel, "Shade", ui::Place::Fill(), "", Color::FromBytes(0, 0, 0, 150));
  ui::AddImage(*panel, "Frame", ui::Place::Centre({0, 0}, {820, 580}), "ui_panel", FRAME);
  ui::AddText(*panel, "Title", ui::Place::Centre({0, 232}, {640, 64}), "BONUS COINS", 48, GOLD);

  // The three coin tiles, each with its glow under it.
  auto* picker = panel->AddComponent<ElementRewardSpin>();
  for (int i = 0; i < 3; ++i) {
    GameObject* tile =
        ui::Node(*panel, "Tile" + std::to_string(i), ui::Place::Centre({-230.0f + 230.0f * float(i), 118}, {190, 116}));
    // The glow has to be a direct child of the tile, because LitCoins reads the amount from the
    // glow's parent.
    Image* glow = ui::AddImage(*tile, "Light", ui::Place::Centre({0, 0}, {216, 140}), "bonus_tile_glow");
    glow->raycastTarget = false;
    glow->gameObject()->SetActive(false);
    ui::AddImage(*tile, "Back", ui::Place::Fill(), "bonus_tile")->raycastTarget = false;
    ui::AddImage(*tile, "Coin", ui::Place::At({0, 0.5f}, {42, 0}, {46, 46}), "ui_icon_coin")->raycastTarget = false;
    auto* reward = tile->AddComponent<SetTextElemetReward>();
    // For a win reward of 200 the tiles show 100, 150 and 200. The fixed run ends on the third
    // tile, so early levels get the full share as their base.
    reward->percent = TILE_PERCENT[i];
    // Left-aligned beside the coin, so four digits still fit.
    reward->txtCoins = ui::AddText(*tile, "TxtCoins", ui::Place::At({0, 0.5f}, {132, 0}, {116, 60}), "", 34,
                                   Color::White(), TextAnchor::MiddleLeft);
    // The push order is the lighting order, and lit_ is an index into this list.
    picker->objTarget.push_back(glow->gameObject());
  }

  // The multiplier window: the strip (or list) scrolls under the pointer.
  GameObject* window = ui::Node(*panel, "Multiplier", ui::Place::Centre({0, -38}, {480, 90}));
  ui::AddImage(*window, "Back", ui::Place::Fill(), "bonus_window");
  GameObject* viewport = ui::Node(*window, "Strip", ui::Place::Centre({0, 0}, {460, 80}));
  viewport->AddComponent<RectMask>();
  GameObject* contentObj = ui::Node(*viewport, "Content", ui::Place::Centre({0, 0}, {0, 0}));
  auto* content = contentObj->GetComponent<RectLayout>();
  // It must be the first child: MaxSpinReward destroys the children from index 1 up and spares
  // index 0.
  ui::Node(*contentObj, "Anchor", ui::Place::Centre({0, 0}, {0, 0}));  // kept when the list takes over
  for (int i = STRIP_FIRST; i <= STRIP_LAST; ++i) {
    // The shift by 3 makes the first label ValueAt(0), so the twelve labels repeat x2 to x5 three
    // times. For i = 4, ValueAt(7) is 4, which reads as x5, and its centre is at 4 * 94 - 47 =
    // 329; moving the content to -329 puts it under the pointer.
    const int v = SpinDatePickerDemoScript::ValueAt(i + 3);
    ui::AddText(*contentObj, "Fixed" + std::to_string(i - STRIP_FIRST),
                ui::Place::Centre({float(i) * ITEM_STRIDE - ITEM_STRIDE / 2, 0}, {90, 70}),
                SpinDatePickerDemoScript::LabelOf(v), 44)
        ->raycastTarget = false;
  }
  auto* list = viewport->AddComponent<ListView>();
  list->content = content;
  list->endless = true;
  // Item and gap add up to ITEM_STRIDE, 90 + 4 = 94, so a multiplier step of that distance moves
  // the list by exactly one item. The item template is 90 wide to match.
  list->itemSize = ITEM_STRIDE - 4;
  list->spacing = 4;
  // Off while the fixed labels occupy the content it shares; MaxSpinReward enables it outside the
  // fixed mode.
  list->SetEnabled(false);
  // The frame round the label that counts, in the list's mode.
  Image* choice = ui::AddImage(*window, "Selected", ui::Place::Centre({0, 0}, {96, 84}), "bonus_tile_glow");
  choice->raycastTarget = false;
  choice->gameObject()->SetActive(false);
  ui::AddImage(*panel, "Pointer", ui::Place::Centre({0, 22}, {34, 42}), "spin_pointer")->raycastTarget = false;

  // The picker has an object of its own so that it can stay inactive in the fixed mode, where its
  // list must not be filled. Its percentReward is still written and read there through the
  // reference.
  GameObject* pickerObj = ui::Node(*panel, "Picker", ui::Place::Fill());
  pickerObj->SetActive(false);
  auto* spin = pickerObj->AddComponent<SpinDatePickerDemoScript>();
  spin->mLoopListViewHour = list;
  spin->rewardSpin = picker;

  auto* more = panel->AddComponent<GetMoreSpin>();
  more->content = content;
  more->distance = ITEM_STRIDE;
  more->rewardSpin = picker;
  more->spin = spin;
  // The two parts need each other: the picker reads the multiplier and covers the button, while
  // GetMoreSpin settles the picker and takes its coins.
  picker->moreSpin = more;

  auto* max = panel->AddComponent<MaxSpinReward>();
  max->controllerSpin = spin;
  max->content = content;
  max->rewardSpin = picker;
  max->loop = list;
  max->item = choice->gameObject();

  // The buttons: no thanks, and the video that pays base x multiplier.
  Button* noThanks = ui::AddButton(*panel, "BtnNoThanksSpin", ui::Place::Centre({-180, -152}, {230, 72}), "No thanks");
  Ref<ElementRewardSpin> pickerRef(picker);
  noThanks->onClick.AddListener([pickerRef] {
    if (ElementRewardSpin* p = pickerRef.get()) p->NoThanks();
  });
  more->btnNoThanks = noThanks->gameObject();
  Button* video = VideoButton(*panel, "BtnSpinRewardVideo", {150, -152}, {300, 84}, "Claim");
  Ref<GetMoreSpin> moreRef(more);
  video->onClick.AddListener([moreRef] {
    if (GetMoreSpin* m = moreRef.get()) m->CallVideoReward();
  });
  more->anim = video->gameObject()->GetComponent<Animator>();
  // Over the video button until it is offered; it catches the taps meant for it.
  Image* cover =
      ui::AddImage(*video->gameObject(), "ImgChoice", ui::Place::Fill(), "ui_button_video", Color::FromBytes(30, 34, 50, 200));
  // Starts out visible. The first OpenButton leaves it so, and Offer or a later VideoAvailable
  // takes it away.
  more->imgChoice = cover->gameObject();

  Text* success = ui::AddText(*panel, "TxtSucess", ui::Place::Centre({0, -222}, {700, 44}), "", 38, GOLD);
  // Hidden while empty; ShowText activates the object when there is a message.
  success->gameObject()->SetActive(false);
  picker->txtSucess = success;
  Text* result = ui::AddText(*panel, "TxtSpinResult", ui::Place::Centre({0, -258}, {700, 32}), "", 26, WARN);
  result->gameObject()->SetActive(false);
  more->txtResult = result;
  return panel;
}

GameObject* AddFailReward(GameObject& gameOverPanel) {
  GameObject* row = ui::Node(gameOverPanel, "RewardDie", ui::Place::Centre({0, -36}, {560, 84}));
  auto* die = row->AddComponent<RewardDie>();
  ui::AddImage(*row, "Coin", ui::Place::Centre({-240, 0}, {46, 46}), "ui_icon_coin")->raycastTarget = false;
  die->txtCoins = ui::AddText(*row, "TxtCoinsDie", ui::Place::Centre({-140, 0}, {150, 60}), "", 38, GOLD,
                              TextAnchor::MiddleLeft);
  Button* video = VideoButton(*row, "BtnRewardDie", {120, 0}, {280, 80}, "Get coins");
  Ref<RewardDie> ref(die);
  video->onClick.AddListener([ref] {
    if (RewardDie* r = ref.get()) r->WatchReward();
  });
  die->btnReward = video;
  GameObject* done = ui::Node(*video->gameObject(), "ImgDoneReward", ui::Place::Fill());
  // The button's own shape in grey, over its face and label.
  done->AddComponent<Image>("ui_button_video")->color = Color::FromBytes(96, 102, 118);
  ui::AddText(*done, "TxtDone", ui::Place::Fill(), "Taken", 30, Color::FromBytes(200, 200, 210))->raycastTarget = false;
  done->SetActive(false);
  // UseUp does nothing without this reference, so the button would remain usable after a payment.
  // As a child of the button it moves with it and covers its whole face.
  die->btnDoneReward = done;
  Text* result = ui::AddText(gameOverPanel, "TxtRewardDie", ui::Place::Centre({0, 28}, {640, 36}), "", 28, GOLD);
  result->gameObject()->SetActive(false);
  die->txtResult = result;
  return row;
}

}  // namespace bonusspin
