/*
 * Turns rewarded videos into shop items and keeps the card's texts in step. BuyItemWatchAds starts
 * a video, whose reward callback runs BuyComplete; that raises the count GameData holds under the
 * card's id and grants the item once the count reaches totalWatch. Between OnEnable and OnDisable
 * the card listens for VideoAvailable, which lifts the cover that a failed attempt put over the
 * video button. Callbacks hold a Ref to the card and do nothing if it no longer yields one.
 */
#include "frontend/ShowPriceShop.h"

#include <string>

#include "core/EventDispatcher.h"
#include "core/EventID.h"
#include "core/GameData.h"
#include "engine/ui/Text.h"
#include "frontend/PanelShopControl.h"
#include "frontend/UIGameController.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"

using namespace engine;

namespace {

void SetActive(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}

// Thousands grouped with commas.
std::string Grouped(long long n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  // Works from the right so that a new comma doesn't shift the places still to come: 1234567 takes
  // one at 4, then at 1, giving 1,234,567. Up to three digits skip the loop.
  for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(size_t(i), ",");
  return n < 0 ? "-" + digits : digits;
}

}  // namespace

std::string ShowPriceShop::TypeName(TypeItem type) {
  switch (type) {
    case mush: return "mush";
    case bomb: return "bomb";
    case showhidden: return "showhidden";
    case shield: return "shield";
  }
  return "mush";
}

std::string ShowPriceShop::WatchText() const {
  if (totalWatch <= 1) return "GET FREE";
  return std::to_string(GameData::GetItemWatchAdsCount(id)) + "/" + std::to_string(totalWatch);
}

void ShowPriceShop::OnEnable() {
  SetActive(watchFail, false);
  // Dropping the old registration first keeps one listener per card even if OnEnable runs twice in
  // a row.
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_);
  Ref<ShowPriceShop> self(this);
  videoListener_ = EventDispatcherExtension::RegisterListener(this, EventID::VideoAvailable, [self](const std::any&) {
    if (ShowPriceShop* s = self.get()) SetActive(s->watchFail, false);
  });

  // The price the shop's coin button charges for the same item.
  if (Text* t = txtCoins.get()) {
    PanelShopControl* shop = shopController.get();
    int price = 0;
    // The price goes by id but BuyComplete grants by type, so a card's two fields must match.
    // Without a shop, or with an id outside 5 to 8, the text shows 0.
    if (shop) {
      if (id == 5) price = shop->PriceMush();
      else if (id == 6) price = shop->PriceBomb();
      else if (id == 7) price = shop->PriceShowHidden();
      else if (id == 8) price = int(shop->PriceShield());
    }
    t->SetText(Grouped(price));
  }

  // BuyComplete leaves this card's count full. If the item is not held, the count starts over
  // here, before the text is written; otherwise the next video would grant it at once.
  if (type == showhidden && !GameData::buyShowHidden && GameData::GetItemWatchAdsCount(id) >= totalWatch)
    GameData::SetItemWatchAdsCount(id, 0);
  if (Text* t = txtWatch.get()) t->SetText(WatchText());
}

void ShowPriceShop::OnDisable() {
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_);
}

void ShowPriceShop::OpenClick() { SetActive(watchFail, false); }
void ShowPriceShop::CloseClick() { SetActive(watchFail, true); }

void ShowPriceShop::VideoLoadNotAvaiable() {
  if (PanelShopControl* shop = shopController.get()) shop->ShowLoadVideoFail();
}

void ShowPriceShop::BuyItemWatchAds() {
  if (type == showhidden && GameData::buyShowHidden) return;
  const std::string scenario = "shop_reward_buy_item_" + TypeName(type);
  IronsourceController* ads = IronsourceController::instance_;
  if (ads && ads->IsLoadedVideoReward()) {
    Ref<ShowPriceShop> self(this);
    ads->ShowVideoReward(
        [self] {
          if (ShowPriceShop* s = self.get()) s->BuyComplete();
        },
        [] {}, [] {});
    LogEventFireBase::LogEventRewardAds(true, scenario);
    return;
  }
  SetActive(watchFail, true);
  LogEventFireBase::LogEventRewardAds(false, scenario);
  VideoLoadNotAvaiable();
}

void ShowPriceShop::BuyComplete() {
  int count = GameData::GetItemWatchAdsCount(id);
  // With totalWatch 3 and a count of 1, this video saves 2 and stops below; the next one saves 3
  // and grants. A count already full skips the increment and grants directly.
  if (count < totalWatch) {
    GameData::SetItemWatchAdsCount(id, ++count);
    if (Text* t = txtWatch.get()) t->SetText(WatchText());
  }
  if (count < totalWatch) return;

  switch (type) {
    case mush:
    case bomb: {
      const bool isBomb = type == bomb;
      GameData::SetPowerItem(1, isBomb);
      GameData::hasBuyItem = true;
      GameData::curHaveMush = true;
      // Reset before WatchText is read again, so the card starts its next round from 0.
      GameData::SetItemWatchAdsCount(id, 0);
      LogEventFireBase::LogEarnItem("shop_item_reward", isBomb ? "bomb" : "power", 1);
      if (Text* t = txtWatch.get()) t->SetText(WatchText());
      break;
    }
    case showhidden: GameData::buyShowHidden = true; break;
    case shield:
      // The count stays at its total: every later video gives a shield at once.
      GameData::buyShield = true;
      if (PanelShopControl* shop = shopController.get()) shop->BuyCompleteShield();
      if (UIGameController* hud = UIGameController::instance) hud->ActiveBuyShield();
      break;
  }
  if (UIGameController* hud = UIGameController::instance) hud->PanelShopControl_evBuyItem();
  if (PanelShopControl* shop = shopController.get()) {
    shop->SetInfo();
    shop->ShowTextResult("Buy Success");
  }
}
