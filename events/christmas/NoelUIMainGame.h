#pragma once
// The Christmas in-level popups (stand-in until the Christmas event lands).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class NoelUIMainGame : public engine::Behaviour {
 public:
  static inline NoelUIMainGame* instance = nullptr;
  engine::Ref<engine::GameObject> panelGift;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void ShowPopupReciveGift() {
    if (panelGift) panelGift->SetActive(true);
  }
};
