// Templates of the game core: the loading screen.
#include "frontend/CanvasLoading.h"
#include "frontend/UiFactory.h"
#include "engine/core/Resources.h"

using namespace engine;

namespace {

// The loading screen: background, the progress slider on the second child,
// the walking enemy, the seasonal hat and a caption.
void BuildCanvasLoading(GameObject& root) {
  ui::MakeCanvas(root, 1000);
  Image* bg = ui::AddImage(root, "BG", ui::Place::Fill(), "ui_loading_background");
  Slider* slider = ui::AddSlider(root, "Slider", ui::Place::At({0.5f, 0.18f}, {0, 0}, {720, 36}));
  slider->SetInteractable(false);
  Image* enemy = ui::AddImage(root, "Enemy", ui::Place::At({0.5f, 0.18f}, {-360, 70}, {72, 72}), "walker_walk1");
  enemy->raycastTarget = false;
  auto* walker = enemy->gameObject()->AddComponent<LoadingEnemy>();
  walker->posX = 360;
  Image* hat = ui::AddImage(root, "Hat", ui::Place::At({0.5f, 0.18f}, {-360, 112}, {48, 32}), "star");
  ui::AddText(root, "Caption", ui::Place::At({0.5f, 0.1f}, {0, 0}, {600, 40}), "Loading...", 30);
  auto* canvasLoading = root.AddComponent<CanvasLoading>();
  canvasLoading->imgBG = bg;
  canvasLoading->sptire = "ui_loading_background";
  canvasLoading->objHat = hat->gameObject();
}

const bool registered = [] {
  Resources::RegisterTemplate("CanvasLoading", BuildCanvasLoading);
  return true;
}();

}  // namespace
