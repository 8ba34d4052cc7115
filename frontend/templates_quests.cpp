// Templates of the quest list.
//
// "Prefabs/UI/ElementAchieve": one row (900 x 100): icon, quest text, reward
//   text, a progress bar with "p/total", the reward item with "xN", and the
//   claim button ("BtnClaim<row>") or the not-yet cover.
// "Prefabs/UI/RewardEle": the reward tile of the claim popup: an image and
//   its amount.
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "frontend/ElementAchieve.h"
#include "frontend/UiFactory.h"

using namespace engine;

namespace {

const Color INK = Color::FromBytes(60, 50, 80);

// Builds the row's parts and stores them in ElementAchieve's fields, so that component has them at
// hand without a search by name. The icon and the quest texts start empty.
void BuildElementAchieve(GameObject& root) {
  auto* rl = root.AddComponent<RectLayout>();
  rl->anchorMin = rl->anchorMax = {0.5f, 1};
  rl->sizeDelta = {900, 100};
  root.AddComponent<Image>("")->color = Color(1, 1, 1, 0.55f);
  auto* e = root.AddComponent<ElementAchieve>();
  e->icon = ui::AddImage(root, "Icon", ui::Place::At({0, 0.5f}, {55, 0}, {70, 70}), "");
  e->txtContent = ui::AddText(root, "TxtContent", ui::Place::At({0, 0.5f}, {330, 22}, {440, 40}), "", 26, INK,
                              TextAnchor::MiddleLeft);
  e->txtAchieve = ui::AddText(root, "TxtAchieve", ui::Place::At({0, 0.5f}, {330, -22}, {440, 36}), "", 20, INK,
                              TextAnchor::MiddleLeft);
  Image* bar = ui::AddImage(root, "ProgressBack", ui::Place::At({0.5f, 0.5f}, {170, 0}, {170, 26}),
                            "ui_slider_background");
  bar->raycastTarget = false;
  // A child of the bar that fills it, so moving or resizing the bar carries the fill and the
  // progress text along.
  Image* fill = ui::AddImage(*bar->gameObject(), "Progress", ui::Place::Fill(), "ui_slider_fill");
  fill->type = Image::Type::Filled;
  fill->raycastTarget = false;
  e->progress = fill;
  e->txtProgress = ui::AddText(*bar->gameObject(), "TxtProgress", ui::Place::Fill(), "", 20);
  // The cover and the claim button below take the same place, x 720 to 890 of the 900 wide row, so
  // showing both at once would overlap them.
  GameObject* notYet = ui::Node(root, "NotClaim", ui::Place::At({1, 0.5f}, {-95, 0}, {170, 80}));
  e->imgItem = ui::AddImage(*notYet, "Item", ui::Place::Centre({-40, 0}, {56, 56}), "coin");
  e->txtTotal = ui::AddText(*notYet, "TxtTotal", ui::Place::Centre({35, 0}, {90, 50}), "", 28, INK);
  e->btnNotClaim = notYet;
  Button* claim = ui::AddButton(root, "BtnClaim", ui::Place::At({1, 0.5f}, {-95, 0}, {170, 70}), "Claim");
  claim->gameObject()->tag = "Collect";
  // The listener keeps a Ref instead of the raw pointer and asks it at each click, so a click
  // after the component is gone does nothing.
  Ref<ElementAchieve> self(e);
  claim->onClick.AddListener([self] {
    if (ElementAchieve* x = self.get()) x->Claim();
  });
  e->btnClaim = claim->gameObject();
}

// The tile gets no component that holds its parts, so its picture and amount are reached through
// the children "Image" and "Text"; renaming them can break the code that fills the tile.
void BuildRewardEle(GameObject& root) {
  auto* rl = root.AddComponent<RectLayout>();
  rl->sizeDelta = {200, 200};
  ui::AddImage(root, "Image", ui::Place::Centre({0, 25}, {110, 110}), "coin")->raycastTarget = false;
  ui::AddText(root, "Text", ui::Place::Centre({0, -65}, {200, 50}), "", 36, INK);
}

// Initialising this constant runs the lambda at program start; the builders themselves run later,
// when a template is built.
const bool registered = [] {
  Resources::RegisterTemplate("Prefabs/UI/ElementAchieve", BuildElementAchieve);
  Resources::RegisterTemplate("Prefabs/UI/RewardEle", BuildRewardEle);
  return true;
}();

}  // namespace
