#pragma once
// A bullet-skin card of the shop: the skin for coins or for a number of
// rewarded videos, and the button that puts it in use. The all-bullets card
// (ALL_BULLETS_ID) gives skins 1 to 4 with it.
#include "core/EventCallback.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class SkinShop : public engine::Behaviour {
 public:
  static constexpr int ALL_BULLETS_ID = 5;

  int id = 0;          // the skin index
  int coins = 0;       // coin price
  int totalWatch = 1;  // videos needed
  bool allBullets = false;
  engine::Ref<engine::GameObject> btnCoins, btnReward, btnUse, btnUsing;
  engine::Ref<engine::Text> txtWatch, txtCoins;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetUI();
  void SetCurrentReward(int count);
  void Use();
  // Marks skins 1 to 4 owned.
  static void BuyAllSkin();
  // The all-bullets card's video count: "total_ads_buy_all_bullets", at least 1.
  void ReadRemoteTotal();
  bool Owned() const;

 private:
  EventCallback allSkinsListener_;
};
