#pragma once
// An item card of the shop: shows the item's coin price and gives the item
// for a number of rewarded videos, counted and saved per card.
#include <string>

#include "core/EventCallback.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
class PanelShopControl;

class ShowPriceShop : public engine::Behaviour {
 public:
  enum TypeItem { mush = 0, bomb = 1, showhidden = 2, shield = 3 };

  // The card's number: 5 power item, 6 bomb, 7 show-hidden, 8 shield.
  int id = 5;
  TypeItem type = mush;
  int totalWatch = 1;  // videos needed
  engine::Ref<engine::Text> txtCoins, txtWatch;
  // A cover over the video button while no video is available.
  engine::Ref<engine::GameObject> watchFail;
  engine::Ref<PanelShopControl> shopController;

  void OnEnable() override;
  void OnDisable() override;

  void BuyItemWatchAds();
  // The video's reward.
  void BuyComplete();
  void OpenClick();
  void CloseClick();
  void VideoLoadNotAvaiable();

  static std::string TypeName(TypeItem type);
  // "count/total", or "GET FREE" for a one-video card.
  std::string WatchText() const;

 private:
  EventCallback videoListener_;
};
