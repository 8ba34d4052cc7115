/*
 * Builds two hidden canvases once in Awake, then has LateUpdate copy the ad service's state onto
 * them. Nothing is pushed to this component: it polls the local service, and the close button only
 * asks that service to close, so the panel goes away when a later poll reports no screen. The
 * service owns the state; this class keeps just references to its widgets.
 */
#include "services/LocalAdScreen.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "frontend/UiFactory.h"
#include "sdk/LocalAds.h"
#include "sdk/Services.h"

using namespace engine;

namespace {
// Above every canvas of the game, the dialogs included.
constexpr int AD_CANVAS_ORDER = 1000;
}  // namespace

void LocalAdScreen::Awake() {
  GameObject* screenRoot = GameObject::Create("AdScreen", transform());
  ui::MakeCanvas(*screenRoot, AD_CANVAS_ORDER);
  GameObject* panel = ui::Node(*screenRoot, "AdPanel", ui::Place::Fill());
  panel->AddComponent<Image>("")->color = Color(0.08f, 0.08f, 0.12f, 0.96f);
  title_ = ui::AddText(*panel, "AdTitle", ui::Place::Centre({0, 120}, {900, 90}), "Advertisement", 56);
  countdown_ = ui::AddText(*panel, "AdCountdown", ui::Place::Centre({0, 10}, {900, 60}), "", 36);
  close_ = ui::AddButton(*panel, "BtnCloseAd", ui::Place::Centre({0, -140}, {260, 80}), "Close");
  close_->onClick.AddListener([] {
    // Looked up at click time rather than captured. The cast gives null for another ad service,
    // and the click then does nothing.
    if (auto* local = dynamic_cast<sdk::LocalAds*>(&sdk::Services::Ads())) local->CloseScreen();
  });
  panel->SetActive(false);
  panel_ = panel;

  GameObject* bannerRoot = GameObject::Create("AdBannerCanvas", transform());
  // One order below the panel, 999 against 1000, so an open full-screen ad covers the banner.
  ui::MakeCanvas(*bannerRoot, AD_CANVAS_ORDER - 1);
  GameObject* banner = ui::Node(*bannerRoot, "AdBanner", ui::Place::At({0.5f, 0}, {0, 45}, {728, 90}));
  banner->AddComponent<Image>("")->color = Color(0.95f, 0.95f, 0.85f, 1);
  ui::AddText(*banner, "AdBannerText", ui::Place::Fill(), "Ad banner", 28, Color(0.2f, 0.2f, 0.25f, 1));
  banner->SetActive(false);
  banner_ = banner;
}

void LocalAdScreen::LateUpdate() {
  auto* local = dynamic_cast<sdk::LocalAds*>(&sdk::Services::Ads());
  GameObject* panel = panel_.get();
  GameObject* banner = banner_.get();
  if (!panel || !banner) return;
  const sdk::LocalAds::Screen s = local ? local->CurrentScreen() : sdk::LocalAds::Screen{};
  const bool open = s.kind != sdk::LocalAds::ScreenKind::None;
  if (panel->activeSelf() != open) panel->SetActive(open);
  if (open) {
    if (Text* t = title_.get())
      t->text = s.kind == sdk::LocalAds::ScreenKind::Rewarded ? "Rewarded video" : "Advertisement";
    // Rounded up, so 4.2 seconds left reads "Ends in 5" and the text still shows 1 during the last
    // fraction of a second.
    if (Text* t = countdown_.get())
      t->text = s.canClose ? "Thanks for watching" : "Ends in " + std::to_string(int(std::ceil(s.secondsLeft)));
    if (Button* b = close_.get()) b->gameObject()->SetActive(s.canClose);
  }
  const bool bannerUp = local && local->BannerVisible();
  if (banner->activeSelf() != bannerUp) banner->SetActive(bannerUp);
}
