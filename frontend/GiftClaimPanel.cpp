// The Christmas gift claim panel (1280 x 720 reference): a frame of 760 x 520
// with the gift picture on the left, the reward lines on the right and the
// buttons along the bottom.
#include "frontend/GiftClaimPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/christmas/ExchangeGift.h"
#include "frontend/DailyController.h"
#include "frontend/UiFactory.h"

using namespace engine;

namespace {

const Color INK = Color::FromBytes(60, 50, 80);
const Color WARN = Color::FromBytes(200, 40, 40);

// Connects a button to an action on the panel's InitGiftPiece. The listener keeps a Ref and looks
// it up at each click, so the action is skipped once the component is destroyed.
template <class F>
void OnClick(Button* b, InitGiftPiece* p, F f) {
  Ref<InitGiftPiece> ref(p);
  b->onClick.AddListener([ref, f] {
    if (InitGiftPiece* x = ref.get()) f(*x);
  });
}

// The gift and Santa pictures are both built by this at the same spot, so they cover each other
// when both are active. Raycasts are off so that the picture takes no taps.
Image* Picture(GameObject& panel, const std::string& name, const std::string& sprite) {
  Image* i = ui::AddImage(panel, name, ui::Place::Centre({-190, 30}, {230, 230}), sprite);
  i->raycastTarget = false;
  return i;
}

// One reward line: its icon and "+amount" beside it.
Image* Line(GameObject& panel, const std::string& icon, const std::string& sprite, const std::string& text, float y,
            Ref<Text>& total) {
  // The amount is a child of the icon: its x of 150 counts from the icon, and hiding the icon's
  // object hides the amount too. `text` is the name of the text node, not its content, which
  // starts empty. The new text is handed back through `total`, straight into the caller's field.
  Image* i = ui::AddImage(panel, icon, ui::Place::Centre({80, y}, {70, 70}), sprite);
  i->raycastTarget = false;
  total = ui::AddText(*i->gameObject(), text, ui::Place::Centre({150, 0}, {200, 56}), "", 40, INK,
                      TextAnchor::MiddleLeft);
  return i;
}

}  // namespace

namespace noel {

GameObject* BuildGiftClaimPanel(GameObject& canvas) {
  GameObject* panel = ui::Node(canvas, "PanelGiftNoel", ui::Place::Fill());
  panel->AddComponent<Image>("")->color = Color(0, 0, 0, 0.6f);
  ui::AddImage(*panel, "Frame", ui::Place::Centre({0, 0}, {760, 520}), "ui_panel");
  ui::AddText(*panel, "Title", ui::Place::Centre({0, 210}, {560, 50}), "Christmas gift", 42, INK);
  auto* p = panel->AddComponent<InitGiftPiece>();
  p->imgReward = Picture(*panel, "ImgReward", "noel_gift");
  p->imgSantaClaus = Picture(*panel, "ImgSantaClaus", "noel_santa");
  // The three lines stand 80 units apart with icons 70 high, which leaves a gap of 10 between
  // them.
  p->imgCoins = Line(*panel, "ImgCoins", "coin", "TxtTotalCoins", 110, p->txtTotalCoins);
  p->imgMush = Line(*panel, "ImgMush", "daily_mush", "TxtTotalMush", 30, p->txtTotalMush);
  p->imgBomb = Line(*panel, "ImgBomb", "daily_flower", "TxtTotalBomb", -50, p->txtTotalBomb);
  p->txtIntro = ui::AddText(*panel, "TxtIntro", ui::Place::Centre({0, -112}, {680, 44}),
                            "Win every piece of this gift to claim it", 28, INK);
  // The result text takes the same place as the intro, so only one of the two should be visible at
  // a time; the result starts hidden.
  p->txtResult = ui::AddText(*panel, "TxtResult", ui::Place::Centre({0, -112}, {680, 44}), "", 28, WARN);
  p->txtResult->gameObject()->SetActive(false);

  Button* claim = ui::AddButton(*panel, "BtnClaimNoelGift", ui::Place::Centre({-150, -182}, {240, 76}), "Claim");
  Button* x2 = ui::AddButton(*panel, "BtnClaimNoelGiftx2", ui::Place::Centre({150, -182}, {240, 76}), "Claim x2",
                             "ui_button_video");
  x2->gameObject()->AddComponent<ButtonPulse>();
  // Over the video button while no video is ready; it catches the taps meant for it.
  Image* cover = ui::AddImage(*x2->gameObject(), "BtnClaimx2Fail", ui::Place::Fill(), "ui_button_video",
                              Color::FromBytes(30, 34, 50, 200));
  // Close is centred between the claim buttons and overlaps both: it spans x -120 to 120, while
  // they span -270 to -30 and 30 to 270. The row therefore has room for either the claim buttons
  // or this one.
  Button* close = ui::AddButton(*panel, "BtnClosePanelGiftNoel", ui::Place::Centre({0, -182}, {240, 76}), "Close");
  p->btnClaim = claim;
  p->btnClaimx2 = x2;
  p->btnClose = close;
  p->btnClaimx2Fail = cover->gameObject();
  OnClick(x2, p, [](InitGiftPiece& x) { x.ShowCallReward(); });
  OnClick(close, p, [](InitGiftPiece& x) { x.ClosePanel(); });
  panel->SetActive(false);
  return panel;
}

// The component lives on owner rather than on the panel, so hiding the panel does not by itself
// disable it. Each call adds another ExchangeGift, so one call per owner is enough.
ExchangeGift* AddExchangeGift(GameObject& owner, GameObject* panel) {
  auto* e = owner.AddComponent<ExchangeGift>();
  e->lstDataGift = ExchangeGift::ShippedGifts();
  e->panelGift = panel;
  return e;
}

}  // namespace noel
