#pragma once
// Shows or hides the banner with its object: a panel with isShowOnEnable set
// keeps the banner up while it is open; one without keeps it down and gives
// back its count when it closes.
#include "engine/core/Behaviour.h"

class ShowHideBannerController : public engine::Behaviour {
 public:
  bool isShowOnEnable = false;
  void OnEnable() override;
  void OnDisable() override;
};
