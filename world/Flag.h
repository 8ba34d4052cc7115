#pragma once
// The flag on the pole: it rises when the hero wins.
#include "core/EventCallback.h"
#include "engine/core/Behaviour.h"

class Flag : public engine::Behaviour {
 public:
  void Start() override;
  void OnDestroy() override;

 private:
  EventCallback onWin_;
};
