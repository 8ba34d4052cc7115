/*
 * Start asks for the review details ahead of time, so that a later five-star rating can open the
 * in-app review at once; RateGame falls back to the store page if they have not arrived. The
 * callbacks hold a Ref, since the popup may be gone when they run.
 */
#include "frontend/RateUIController.h"

#include <string>

#include "core/GameData.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frontend/MenuLinks.h"

using namespace engine;

void RateUIController::Start() {
  reviewManager_ = true;
  Ref<RateUIController> self(this);
  sdk::Review().RequestReviewFlow([self](int error, sdk::ReviewInfo info) {
    RateUIController* r = self.get();
    if (!r) return;
    if (error != 0) {
      Log::Info("request rate error: " + std::to_string(error));
      return;
    }
    r->reviewInfo_ = std::move(info);
  });
}

void RateUIController::OnEnable() { rated_ = false; }

void RateUIController::RateButtonClick() { gameObject()->SetActive(true); }

void RateUIController::ClosePopup() { gameObject()->SetActive(false); }

void RateUIController::RateGame(bool fiveStars) {
  if (rated_) return;
  rated_ = true;
  // Any rating marks the game rated, not just five stars.
  GameData::SetIsGameRated(true);
  if (!fiveStars) {
    if (GameObject* thanks = panelThankRate.get()) thanks->SetActive(true);
    Invoke(
        [this] {
          if (GameObject* thanks = panelThankRate.get()) thanks->SetActive(false);
          ClosePopup();
          AfterRated.Invoke();
        },
        THANK_SECONDS);
    return;
  }
  if (reviewManager_ && reviewInfo_) {
    // Copied, because the callback clears the member.
    const sdk::ReviewInfo info = *reviewInfo_;
    Ref<RateUIController> self(this);
    sdk::Review().LaunchReviewFlow(info, [self](int error) {
      RateUIController* r = self.get();
      if (!r) return;
      // The details serve one launch; the next five-star rating opens the store page.
      r->reviewInfo_.reset();
      if (error != 0) Log::Info("inapp review error" + std::to_string(error));
      r->ClosePopup();
    });
  } else {
    Application::OpenURL(MenuLinks::Get().store);
    ClosePopup();
  }
  // Runs without waiting for the review flow to finish.
  AfterRated.Invoke();
}
