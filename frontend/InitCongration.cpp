/*
 * Fills a reward tile with an icon and an amount, and registers the template that builds such a
 * tile. Registration happens during static initialisation, so the template can be loaded by name
 * later without a call into this code.
 */
#include "frontend/InitCongration.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/UiFactory.h"

using namespace engine;

// A tile whose icon or text is not set skips that part and still shows the other.
void InitCongration::InitShow(const std::string& sprite, const std::string& text) {
  if (Image* i = imgItem.get()) i->SetSprite(sprite);
  if (Text* t = txtTotal.get()) t->SetText(text);
}

namespace {

// "DailyReward/ImageCongra" (160 x 180): the icon over its amount.
void BuildImageCongra(GameObject& root) {
  auto* rl = root.AddComponent<RectLayout>();
  rl->sizeDelta = {160, 180};
  auto* tile = root.AddComponent<InitCongration>();
  Image* icon = ui::AddImage(root, "ImgItem", ui::Place::Centre({0, 25}, {100, 100}), "coin");
  icon->raycastTarget = false;
  tile->imgItem = icon;
  tile->txtTotal = ui::AddText(root, "TxtTotal", ui::Place::Centre({0, -60}, {160, 50}), "", 36,
                               Color::FromBytes(60, 50, 80));
}

// The constant exists only so that its initialiser runs; the name must match the one passed when
// loading the template.
const bool registered = [] {
  Resources::RegisterTemplate("DailyReward/ImageCongra", BuildImageCongra);
  return true;
}();

}  // namespace
