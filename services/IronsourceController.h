#pragma once
// The ad mediation front (stand-in until the ads land): the interstitial gate.
#include <functional>

#include "engine/core/Behaviour.h"

class IronsourceController : public engine::Behaviour {
 public:
  static inline IronsourceController* instance_ = nullptr;
  void Awake() override;
  void OnDestroy() override;
  // Whether an interstitial is due at this place.
  bool ShouldShowInter();
  // Shows an interstitial and calls onClosed when it closes.
  void ShowInter(std::function<void()> onClosed);
};
