#pragma once
// The free gift's screen as the main menu builds it: the ladder of gift
// cards, the cycle's countdown, the watch button "BtnWatchFreeGift" and the
// close button "BtnClosePanelFreeGift"; and the congratulation popup
// "PanelCongratulation" with its reward tiles ("ContentCongra") and
// "BtnClosePanelCongratulation".
#include "engine/core/GameObject.h"
#include "frontend/FreeGiftController.h"

namespace freegift {

// One gift of the ladder: videos needed and its two rewards.
struct GiftOffer {
  int totalWatch;
  InitFreeGift::TypeItem type;
  int total1;
  InitFreeGift::TypeItem type1;
  int total2;
};
inline constexpr int LADDER_SIZE = 6;
const GiftOffer& GiftAt(int id);

// The free-gift panel, hidden, over the whole canvas.
engine::GameObject* BuildFreeGiftPanel(engine::GameObject& canvas);

}  // namespace freegift
