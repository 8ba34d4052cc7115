#pragma once
// The shop: one panel per scene (main menu, level map, level) that sells the
// four items for coins, holds the item cards and the bullet-skin cards, shows
// the free gift's countdown and announces every change through its static
// events, to which the HUD and the main menu listen. UIShopController
// switches its three pages; ShowCurrentCoins is a small coin label.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Event.h"

#include "core/ItemInfo.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class SkinShop;

class PanelShopControl : public engine::Behaviour {
 public:
  // The shop of the scene; set when it first starts, cleared when it goes.
  static inline PanelShopControl* instance = nullptr;

  // The shop's announcements. Coins changed by a purchase (the new total or
  // the amount), an item bought in a level, a result message to show.
  static inline engine::Event<int> evBuyCoin;
  static inline engine::Event<> evBuyItem;
  static inline engine::Event<std::string> evBuyResult;
  // The main menu's hooks: coins changed by an item purchase (the new
  // total), and the shop closing.
  static inline engine::Event<int> evBuyCoinMenu;
  static inline engine::Event<> evCloseShop;

  // Set by the scene.
  engine::Ref<engine::GameObject> gPanelShop, gMapCanvas;
  engine::Ref<engine::Text> txtCoinDisplay, txtPower, txtBomb, txtResult, txtCountDown, txtTime;
  engine::Ref<ItemInfo> item;  // the price table; the game-data controller's when unset
  engine::Ref<engine::GameObject> btnGift, notLoadVideo;
  engine::Ref<engine::Button> btnWatchAdsShield, btnBuyCoinsShield;
  // One use button and one in-use mark per skin index.
  std::vector<engine::Ref<engine::GameObject>> buttonsUseSkin, btnUsingSkin;
  // Seconds left on the free gift's countdown.
  double countDownSeconds = 0;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // "ShowHidden", "Shield", "Flower" or "Mush"; any other name does nothing.
  void BuyItem(const std::string& name);
  void ClosePanelShop();
  void ShowTextResult(const std::string& message);
  // Shows the video notice for 1 s (it stays while the time scale is 0).
  void ShowLoadVideoFail();
  // Rewrites the coin, power-item and bomb texts.
  void SetInfo();
  void ActiveBtnBuyShiled();
  void BuyCompleteShield();

  // The skin cards' buttons.
  void SetSkin(SkinShop* card);
  void BuySkinCoins(SkinShop* card);
  void BuySkinReward(SkinShop* card);

  // The prices the shop shows and charges, one price per item: the power
  // item and the bomb by progress, the show-hidden item, the shield (the
  // flower's base price x 1.2).
  int PriceMush() const;
  int PriceBomb() const;
  int PriceShowHidden() const;
  float PriceShield() const;
  // The countdown's text: whole hours, minutes of the hour, seconds of the minute.
  static std::string FormatCountDown(double seconds);
  // The free gift's cycle in seconds ("free_gift_timer_duration_hours", at least 1 h).
  static int64_t GiftCycleSeconds();

 private:
  engine::Routine CountDown();
  const ItemInfo& Prices() const;
  // Takes the price when the coins cover it; never takes a negative price
  // nor leaves the total below 0.
  static bool TakeCoins(int price);
  void Message(const std::string& message);
  void GrantSkin(SkinShop* card);
  void Purchased(const std::string& item, int coins);

  int coinListener_ = 0, resultListener_ = 0;
  engine::RoutineHandle countDown_;
};

class UIShopController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panelHotBundle, panelGold, panelItem;
  engine::Ref<engine::GameObject> btnHotBundleActive, btnGoldActive, btnItemActive;

  void ShowPanelBundle();
  void ShowPanelGold();
  void ShowPanelItem();

 private:
  void Show(int page);
};

class ShowCurrentCoins : public engine::Behaviour {
 public:
  void Start() override;
};
