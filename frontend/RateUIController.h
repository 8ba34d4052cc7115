#pragma once
// The rate popup: asks for a rating, marks the game rated and sends a
// five-star rater to the store's in-app review, or to the store page when no
// review flow is ready.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "sdk/IReview.h"

namespace engine {
class GameObject;
}

class RateUIController : public engine::Behaviour {
 public:
  // How long the thank-you note stays before the popup closes.
  static constexpr float THANK_SECONDS = 2.5f;

  engine::Ref<engine::GameObject> panelThankRate;
  // Run after a rating.
  engine::Event<> AfterRated;

  void Start() override;
  void OnEnable() override;

  // One rating per showing: taps while the thank-you note or the review flow
  // is still up are ignored, so what follows a rating runs once.
  void RateGame(bool fiveStars);
  void RateButtonClick();
  void ClosePopup();

  bool hasReviewInfo() const { return reviewInfo_.has_value(); }

 private:
  bool reviewManager_ = false;
  bool rated_ = false;
  std::optional<sdk::ReviewInfo> reviewInfo_;
};
