/*
 * Sends the ads controller opposite calls on enable and on disable, chosen by the same flag, and
 * does nothing while no controller exists.
 */
#include "services/ShowHideBannerController.h"

#include "services/IronsourceController.h"

void ShowHideBannerController::OnEnable() {
  IronsourceController* ads = IronsourceController::instance_;
  if (!ads) return;
  if (isShowOnEnable) ads->ShowBanner();
  else ads->HideBanner();
}

void ShowHideBannerController::OnDisable() {
  IronsourceController* ads = IronsourceController::instance_;
  if (!ads) return;
  if (isShowOnEnable) ads->HideBanner();
  else ads->ShowBanner();
}
