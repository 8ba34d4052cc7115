/*
 * Builds the free gift panel, from frame and countdown label to gift cards and watch button, and
 * wires it to a FreeGiftController on the same object. One table of offers feeds both the cards
 * and GiftAt, so a card and its offer cannot differ. The panel is returned inactive, with the
 * controller's fields filled before it first wakes.
 */
#include "frontend/FreeGiftPanel.h"

#include <string>

#include "frontend/UIMainMenuController.h"
#include "frontend/UiFactory.h"

using namespace engine;

namespace freegift {

namespace {

const Color INK = Color::FromBytes(60, 50, 80);
const Color CARD = Color::FromBytes(255, 226, 178, 200);

using T = InitFreeGift::TypeItem;
// Each gift needs one video more than the one before; the sixth closes the cycle.
const GiftOffer LADDER[LADDER_SIZE] = {
    {1, T::coin, 100, T::none, 0}, {2, T::mush, 1, T::none, 0},   {3, T::coin, 200, T::none, 0},
    {4, T::none, 0, T::flower, 2}, {5, T::coin, 500, T::none, 0}, {6, T::mush, 2, T::flower, 2},
};

// The caller leaves out empty slots, so the empty name is only a fallback.
const char* Icon(T kind) {
  switch (kind) {
    case T::coin: return "coin";
    case T::mush: return "mushroom";
    case T::flower: return "fire_flower";
    case T::none: break;
  }
  return "";
}

InitFreeGift* BuildCard(GameObject& ladder, int id) {
  // No range check here, unlike GiftAt: id must lie in 0 to LADDER_SIZE - 1.
  const GiftOffer& o = LADDER[id];
  GameObject* card =
      ui::Node(ladder, "Gift" + std::to_string(id), ui::Place::Centre({-410.0f + 164.0f * id, 0}, {150, 220}));
  card->AddComponent<Image>("")->color = CARD;
  auto* gift = card->AddComponent<InitFreeGift>();
  gift->id = id;
  gift->totalWatch = o.totalWatch;
  gift->type = o.type;
  gift->total1 = o.total1;
  gift->type1 = o.type1;
  gift->total2 = o.total2;

  // The next gift wears a ribbon along its top edge.
  Image* next = ui::AddImage(*card, "ImgIndexWatch", ui::Place::Centre({0, 88}, {140, 36}), "ui_gift_next");
  // The ribbon is decoration and must not catch pointer input.
  next->raycastTarget = false;
  ui::AddText(*next->gameObject(), "Text", ui::Place::Fill(), "Next", 22, INK);
  gift->imgIndexWatch = next->gameObject();

  // One icon per kind of reward.
  std::vector<const char*> icons;
  // First reward, then second, skipping empty slots: a gift with only a second reward still gets a
  // single, centred icon.
  for (T kind : {o.type, o.type1})
    if (kind != T::none) icons.push_back(Icon(kind));
  for (size_t k = 0; k < icons.size(); ++k) {
    // Two icons sit at -34 and 34; being 62 wide, they leave a gap of 6 between them.
    const float x = icons.size() == 1 ? 0.0f : (k == 0 ? -34.0f : 34.0f);
    ui::AddImage(*card, "Icon" + std::to_string(k), ui::Place::Centre({x, 28}, {62, 62}), icons[k])->raycastTarget =
        false;
  }
  gift->txtTitle = ui::AddText(*card, "TxtTitle", ui::Place::Centre({0, -30}, {150, 40}), "", 30, INK);
  gift->txtCurrentWatch = ui::AddText(*card, "TxtCurrentWatch", ui::Place::Centre({0, -78}, {150, 34}), "", 26, INK);
  Image* done = ui::AddImage(*card, "ImgRecived", ui::Place::Centre({0, 88}, {44, 44}), "ui_gift_received");
  done->raycastTarget = false;
  gift->imgRecived = done->gameObject();
  // Both marks start hidden and share the same spot on the card. InitFreeGift shows at most one of
  // them, from the saved count.
  done->gameObject()->SetActive(false);
  next->gameObject()->SetActive(false);
  return gift;
}

}  // namespace

// An id outside the ladder, such as -1 or LADDER_SIZE, gets the first offer.
const GiftOffer& GiftAt(int id) { return LADDER[id < 0 || id >= LADDER_SIZE ? 0 : id]; }

GameObject* BuildFreeGiftPanel(GameObject& canvas) {
  GameObject* panel = ui::Node(canvas, "PanelFreeGift", ui::Place::Fill());
  // Wakes when first shown, with its fields set.
  panel->SetActive(false);
  panel->AddComponent<Image>("")->color = Color(0, 0, 0, 0.6f);
  ui::AddImage(*panel, "Frame", ui::Place::Centre({0, 0}, {1100, 600}), "ui_panel");
  // Added while the panel is inactive: Awake may reset every gift in lstGift, so it must not run
  // before the list below is filled.
  auto* control = panel->AddComponent<FreeGiftController>();

  ui::AddImage(*panel, "Box", ui::Place::Centre({-150, 245}, {60, 60}), "ui_gift_box")->raycastTarget = false;
  ui::AddText(*panel, "Title", ui::Place::Centre({30, 245}, {300, 60}), "Free gift", 46, INK);
  ui::AddText(*panel, "TxtNext", ui::Place::Centre({-130, 180}, {320, 40}), "New gifts in", 28, INK,
              TextAnchor::MiddleRight);
  // The zeros stand only until the countdown's first pass writes the real time.
  control->timerLabel = ui::AddText(*panel, "TimerLabel", ui::Place::Centre({150, 180}, {200, 44}), "00:00:00", 36, INK,
                                    TextAnchor::MiddleLeft);
  Button* close = ui::AddButton(*panel, "BtnClosePanelFreeGift", ui::Place::Centre({460, 245}, {130, 52}), "Close");
  Ref<GameObject> self(panel);
  // The menu controller closes the panel when there is one; otherwise the panel hides itself,
  // through a Ref in case it has been destroyed.
  close->onClick.AddListener([self] {
    if (UIMainMenuController* host = UIMainMenuController::instance) host->CloseFreeGift();
    else if (GameObject* p = self.get()) p->SetActive(false);
  });

  GameObject* ladder = ui::Node(*panel, "Ladder", ui::Place::Centre({0, 20}, {1040, 230}));
  // Appended in id order, which makes each gift's list index equal its id, as ResetFreeGift
  // requires. Card centres run from -410 to 410 in steps of 164, leaving 14 between cards 150
  // wide.
  for (int id = 0; id < LADDER_SIZE; ++id) control->lstGift.emplace_back(BuildCard(*ladder, id));
  // One video per gift: the last gift needs six, so the video that completes it also reaches the
  // cycle's limit.
  control->maxTotalWatch = LADDER_SIZE;

  Button* watch =
      ui::AddButton(*panel, "BtnWatchFreeGift", ui::Place::Centre({0, -170}, {300, 72}), "", "ui_button_video");
  ui::AddImage(*watch->gameObject(), "Play", ui::Place::At({0, 0.5f}, {34, 2}, {36, 36}), "ui_icon_video")
      ->raycastTarget = false;
  ui::AddText(*watch->gameObject(), "TxtWatch", ui::Place::Centre({18, 0}, {220, 72}), "Watch", 32);
  control->btnWatch = watch;
  Ref<FreeGiftController> c(control);
  watch->onClick.AddListener([c] {
    if (FreeGiftController* f = c.get()) f->WatchNow();
  });

  Text* result =
      ui::AddText(*panel, "TxtResult", ui::Place::Centre({0, -245}, {800, 36}), "", 26, Color::FromBytes(200, 40, 40));
  // Hidden until the controller has a failure to report.
  result->gameObject()->SetActive(false);
  control->txtResult = result;
  return panel;
}

}  // namespace freegift
