#pragma once
// One item button of the level: the mushroom (id 5), the fire flower (6) or
// the shield (8). It spends the saved item, and refills an empty one by
// rewarded videos (one for the mushroom, two for the flower).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UseItem : public engine::Behaviour {
 public:
  static constexpr int MUSH = 5, BOMB = 6, SHIELD = 8;
  static constexpr float MESSAGE_TIME = 2;

  int id = MUSH;
  int totalWatch = 2;
  engine::Ref<engine::Image> imgFill;
  engine::Ref<engine::GameObject> btnAds, txtNotVideo, txtNotVideoMore, suggestMoreItem;
  engine::Ref<engine::Text> txtCount;
  std::string item = "power";

  void OnEnable() override;
  void UseMush();
  void UseBomb();
  void UseShield();
  void GetMoreItem() { BuyItemWatchAds(1); }
  void CloseSuggest();
  void BuyItemWatchAds(int type);
  void BuyComplete();
  void MoreItemSucess();
  void WatchAdsBuyItemFailed();

 private:
  bool IsBomb() const { return id == BOMB; }
  int Count() const;
  void ShowCount();
  void Badge(bool on);
  void Fill(float to, float seconds);
};
