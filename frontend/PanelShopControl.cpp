/*
 * Sells items and bullet skins against the coins and flags held in GameData, and tells listeners
 * through static events. While enabled, the panel listens to its own coin and result events, so a
 * purchase refreshes the texts and shows its message by the same route other listeners use. A
 * purchase checks ownership and coins first, then stores the goods, takes the price and raises the
 * events, so listeners read finished state. Skins can also be earned by counting watched videos. A
 * separate routine runs the free-gift countdown, restarted on each enable.
 */
#include "frontend/PanelShopControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/BGSounds.h"
#include "core/EventDispatcher.h"
#include "core/EventID.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/SavedDate.h"
#include "core/SceneSingleton.h"
#include "core/StringConstant.h"
#include "engine/audio/AudioSource.h"
#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/AchievementController.h"
#include "frontend/SkinShop.h"
#include "frontend/UIGameController.h"
#include "player/EventLog.h"
#include "player/TamsoPlayerController.h"
#include "scenes/SceneNames.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"
#include "services/RemoteConfigManager.h"

using namespace engine;

namespace {

constexpr const char* BUY_SUCCESS = "Buy Success";
constexpr const char* NOT_ENOUGH = "Not Enough Coins";
constexpr const char* CANNOT_BUY = "You can't buy this item";

void SetActive(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}

void SetInteractable(const Ref<Button>& b, bool on) {
  if (Button* btn = b.get()) btn->SetInteractable(on);
}

// The price table the game ships with, for a shop in a scene without the
// game-data controller.
const ItemInfo& ShippedPrices() {
  // Built on the first call and never deleted, so the returned reference stays valid until the
  // process ends.
  static ItemInfo* shipped = [] {
    auto* info = new ItemInfo;
    ItemInfo::ApplyShippedValues(*info);
    return info;
  }();
  return *shipped;
}

}  // namespace

// --- lifecycle ----------------------------------------------------------------

void PanelShopControl::Start() { SceneSingleton::Set(this, instance, "PanelShopControl"); }

void PanelShopControl::OnDestroy() {
  SceneSingleton::Clear(this, instance);
  // A shop destroyed while shown never ran its disable: its listeners go too.
  evBuyCoin.RemoveListener(coinListener_);
  evBuyResult.RemoveListener(resultListener_);
  coinListener_ = resultListener_ = 0;
}

void PanelShopControl::OnEnable() {
  if (Text* t = txtResult.get()) t->gameObject()->SetActive(false);
  Vec3 p = transform()->position();
  transform()->SetPosition({p.x, p.y, 120});

  // The listeners capture a Ref, not the raw pointer, so a call that comes after the shop is
  // destroyed finds null and does nothing.
  Ref<PanelShopControl> self(this);
  // Dropping the previous pair first keeps one subscription per event, even if the panel is
  // enabled twice without a disable between.
  evBuyCoin.RemoveListener(coinListener_);
  evBuyResult.RemoveListener(resultListener_);
  coinListener_ = evBuyCoin.AddListener([self](int) {
    if (PanelShopControl* s = self.get()) s->SetInfo();
  });
  resultListener_ = evBuyResult.AddListener([self](std::string message) {
    if (PanelShopControl* s = self.get()) s->ShowTextResult(message);
  });
  SetInfo();

  // The free gift's cycle runs from the first open, on the device clock.
  const int64_t cycle = GiftCycleSeconds();
  const DateTime now = Clocks::Device()->Now();
  const DateTime first = saveddate::Read(StringConstant::KEY::FIRST_OPEN_TIME, now);
  // A device clock set back before the first open would give a negative span; it is held at 0,
  // which shows a full cycle.
  const int64_t elapsed = std::max<int64_t>(0, int64_t(std::floor((now - first).TotalSeconds())));
  // Time left in the current cycle: with 4 h (14400 s) and 20000 s elapsed, 20000 % 14400 = 5600,
  // leaving 8800 s, shown as 02:26:40. An exact multiple gives a whole new cycle, not 0.
  countDownSeconds = double(cycle - elapsed % cycle);
  // Without this, each reopening could leave another routine lowering the same countDownSeconds,
  // and the clock would run too fast.
  StopRoutine(countDown_);
  countDown_ = StartRoutine(CountDown());

  // The same bound as the menu's free-gift badge: from a count of 6 the button's animation is
  // switched off.
  if (GameData::GetFreeGiftReceiveOut() > 5)
    if (GameObject* g = btnGift.get())
      if (auto* a = g->GetComponent<Animator>()) a->SetEnabled(false);

  ActiveBtnBuyShiled();
}

void PanelShopControl::OnDisable() {
  SetActive(notLoadVideo, false);
  if (Text* t = txtResult.get()) t->gameObject()->SetActive(false);
  evBuyCoin.RemoveListener(coinListener_);
  evBuyResult.RemoveListener(resultListener_);
  coinListener_ = resultListener_ = 0;
}

// --- texts ----------------------------------------------------------------------

void PanelShopControl::SetInfo() {
  if (Text* t = txtCoinDisplay.get()) t->SetText(GameData::RECoin(GameData::GetCoin()));
  if (Text* t = txtPower.get()) t->SetText(GameData::RECoin(GameData::GetTotalItem(false)));
  if (Text* t = txtBomb.get()) t->SetText(GameData::RECoin(GameData::GetTotalItem(true)));
}

void PanelShopControl::ShowTextResult(const std::string& message) {
  Text* t = txtResult.get();
  if (!t) return;
  t->SetText(message);
  t->gameObject()->SetActive(true);
  t->color.a = 1;
}

void PanelShopControl::ShowLoadVideoFail() {
  GameObject* g = notLoadVideo.get();
  if (!g) return;
  g->SetActive(true);
  // Scaled time: inside a paused level it stays until the panel closes.
  Ref<GameObject> ref(g);
  Invoke([ref] { SetActive(ref, false); }, 1);
}

// Follows the flag both ways, so opening the shop enables the buttons again when buyShield is
// false; BuyCompleteShield only disables them.
void PanelShopControl::ActiveBtnBuyShiled() {
  SetInteractable(btnWatchAdsShield, !GameData::buyShield);
  SetInteractable(btnBuyCoinsShield, !GameData::buyShield);
}

void PanelShopControl::BuyCompleteShield() {
  SetInteractable(btnWatchAdsShield, false);
  SetInteractable(btnBuyCoinsShield, false);
}

void PanelShopControl::Message(const std::string& message) { evBuyResult.Invoke(message); }

// --- free-gift countdown -----------------------------------------------------------

int64_t PanelShopControl::GiftCycleSeconds() {
  const int64_t hours = RemoteConfigManager::GetConfig("free_gift_timer_duration_hours").LongValue();
  // A setting of 0 or less becomes 1 h (3600 s), which also keeps the modulo in OnEnable from
  // dividing by zero.
  return std::max<int64_t>(1, hours) * 3600;
}

std::string PanelShopControl::FormatCountDown(double seconds) {
  // Whole seconds, rounded down: a fraction never shows as ":60".
  const int64_t s = std::max<int64_t>(0, int64_t(std::floor(seconds)));
  // 3725.9 s is cut to 3725 and gives 01:02:05. Hours do not wrap at a day: 90000 s gives
  // 25:00:00.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                static_cast<long long>(s % 3600 / 60), static_cast<long long>(s % 60));
  return buf;
}

Routine PanelShopControl::CountDown() {
  for (;;) {
    if (Text* t = txtCountDown.get()) t->SetText(FormatCountDown(countDownSeconds));
    // Real time, so the countdown keeps going while a paused level holds the time scale at 0.
    co_await WaitForSecondsRealtime{1};
    // Zero is still shown for its second; the new cycle starts on the step below it.
    countDownSeconds -= 1;
    // A new cycle of the length the remote settings give.
    if (countDownSeconds < 0) countDownSeconds = double(GiftCycleSeconds());
  }
}

// --- prices --------------------------------------------------------------------------

const ItemInfo& PanelShopControl::Prices() const {
  // The panel's own table wins, then the game-data controller's, then the shipped one, so a price
  // can be had in any scene.
  if (const ItemInfo* i = item.get()) return *i;
  if (GameDataController* c = GameDataController::Instance; c && c->item) return *c->item;
  return ShippedPrices();
}

int PanelShopControl::PriceMush() const {
  // A positive value in GameData overrides the table; 0 or less means none is set and the table's
  // price holds.
  return GameData::coinBuyMush > 0 ? GameData::coinBuyMush : Prices().itemMush.coin;
}

int PanelShopControl::PriceBomb() const {
  return GameData::coinBuyBomb > 0 ? GameData::coinBuyBomb : Prices().itemFlower.coin;
}

int PanelShopControl::PriceShowHidden() const { return Prices().itemShowHidden.coin; }

float PanelShopControl::PriceShield() const { return float(Prices().itemFlower.coin) * 1.2f; }

bool PanelShopControl::TakeCoins(int price) {
  // A negative price would turn the deduction below into a gift of coins, so it counts as 0. On
  // false nothing has been taken; the callers here ignore the result because each has already
  // compared the coins with the price.
  price = std::max(0, price);
  const int coins = GameData::GetCoin();
  if (coins < price) return false;
  GameData::AddCoin(-price);
  if (GameData::GetCoin() < 0) GameData::AddCoin(-GameData::GetCoin());
  return true;
}

void PanelShopControl::Purchased(const std::string& what, int coins) {
  EventLog::Emit("buy", what + " " + std::to_string(coins));
}

// --- buying items for coins ----------------------------------------------------------

void PanelShopControl::BuyItem(const std::string& name) {
  const bool inLevel = GameController::Instance != nullptr;
  // The main menu is recognised by its listener, not by scene name. This is read before any event
  // is raised, so a listener leaving during the purchase does not change the path taken.
  const bool menuListens = evBuyCoinMenu.listenerCount() > 0;
  // The message travels through evBuyResult and reaches ShowTextResult by the listener added in
  // OnEnable, so a disabled panel shows nothing.
  auto success = [&] {
    Message(BUY_SUCCESS);
    AchievementController::Report(TypeQuest::buy_item);
  };

  if (name == "ShowHidden") {
    const int price = std::max(0, PriceShowHidden());
    // Ownership is tested before the coins, so an owner who is also short of coins is told the
    // item can't be bought again.
    if (GameData::buyShowHidden) return Message(CANNOT_BUY);
    if (GameData::GetCoin() < price) return Message(NOT_ENOUGH);
    LogEventFireBase::LogSpendVirtualCurrency("hidden_block", price, 0, "shop", "");
    GameData::buyShowHidden = true;
    TakeCoins(price);
    Purchased("showhidden", price);
    // Raised after the coins are taken, so the total passed on is the reduced one; the panel's own
    // listener answers with SetInfo.
    evBuyCoin.Invoke(GameData::GetCoin());
    success();
    evBuyCoinMenu.Invoke(GameData::GetCoin());
    return;
  }

  if (name == "Shield") {
    const float price = std::max(0.0f, PriceShield());
    if (GameData::buyShield) return Message(CANNOT_BUY);
    if (!(float(GameData::GetCoin()) > price)) return Message(NOT_ENOUGH);
    GameData::buyShield = true;
    BuyCompleteShield();
    LogEventFireBase::LogBuyEvent("buy_shield", float(int(price)));
    if (UIGameController* hud = UIGameController::instance) hud->ActiveBuyShield();
    // The cast drops the fraction: a base price of 99 gives 118.8, and 118 is charged and logged.
    TakeCoins(int(price));
    Purchased("shield", int(price));
    evBuyCoin.Invoke(GameData::GetCoin());
    evBuyCoinMenu.Invoke(GameData::GetCoin());
    success();
    return;
  }

  if (name == "Flower") {
    const int price = std::max(0, PriceBomb());
    if (GameData::GetCoin() < price) return Message(NOT_ENOUGH);
    LogEventFireBase::LogSpendVirtualCurrency("bomb", price, 0, "shop", "");
    LogEventFireBase::LogBuyEvent("Buy Bomb Item", float(price));
    LogEventFireBase::LogEarnItem("shop_item", "bomb", 1);
    // The flag true selects the bomb count, matching GetTotalItem(true) in SetInfo; the Mush
    // branch passes false for the power item.
    GameData::SetPowerItem(1, true);
    TakeCoins(price);
    Purchased("flower", price);
    evBuyCoin.Invoke(GameData::GetCoin());
    // Comes after the item and the coins are stored, so a level's listener reads the new values.
    if (inLevel) evBuyItem.Invoke();
    if (menuListens) {
      evBuyCoinMenu.Invoke(GameData::GetCoin());
      // Bought from the main menu: the next level starts with fire power.
      GameData::hasBuyItem = true;
      GameData::curHaveShots = true;
      GameData::curHaveMush = true;
    }
    success();
    return;
  }

  if (name == "Mush") {
    const int price = std::max(0, PriceMush());
    if (GameData::GetCoin() < price) return Message(NOT_ENOUGH);
    LogEventFireBase::LogBuyEvent("Buy Mush Item", float(price));
    LogEventFireBase::LogSpendVirtualCurrency("power", price, 0, "shop", "");
    LogEventFireBase::LogEarnItem("shop_item", "power", 1);
    GameData::SetPowerItem(1, false);
    TakeCoins(price);
    Purchased("mush", price);
    evBuyCoin.Invoke(GameData::GetCoin());
    if (inLevel) evBuyItem.Invoke();
    if (menuListens) {
      evBuyCoinMenu.Invoke(GameData::GetCoin());
      GameData::hasBuyItem = true;
      // Sets the mush flag alone, where a Flower bought from the menu also sets curHaveShots.
      GameData::curHaveMush = true;
    }
    success();
    return;
  }
}

// --- closing ---------------------------------------------------------------------------

void PanelShopControl::ClosePanelShop() {
  const std::string scene = SceneManager::ActiveSceneName();
  if (GameController* gc = GameController::Instance) {
    // Behind the revive offer the hero is dead: the level stays in its game-over state.
    const bool paused = gc->gameState == GameController::PAUSE && gc->panelPause && gc->panelPause->activeSelf();
    // The paused test has to come before this assignment, since it reads the same gameState. A
    // level paused by its own panel, or already over, keeps its state; otherwise play resumes.
    if (gc->gameState != GameController::GAMEOVER && !paused) gc->gameState = GameController::RUNNING;
    // The scale is 1 while CloseShopPanel runs; only the pause case puts it back to 0 afterwards.
    Time::timeScale = 1;
    if (UIGameController* hud = UIGameController::instance)
      if (Text* t = hud->txtCoin.get()) t->SetText(GameData::RECoin(GameData::GetCoin()));
    if (BGSounds* bg = BGSounds::Instance)
      if (AudioSource* src = bg->audioSource.get()) src->volume = GameData::volumeSound;
    SetActive(gPanelShop, false);
    // The level's own close path: it restarts a revive countdown the shop suspended.
    gc->CloseShopPanel();
    // Opened from the pause menu, the level stays paused behind it.
    if (paused) Time::timeScale = 0;
  } else if (scene == scenes::MAP_MENU || scene == "NoelEvent") {
    Time::timeScale = 1;
    if (Camera* cam = Camera::main())
      if (auto* src = cam->gameObject()->GetComponent<AudioSource>()) src->volume = GameData::volumeSound;
    SetActive(gPanelShop, false);
  }
  // Raised on each close, even in a scene where neither branch above applied and the panel was
  // left as it was.
  evCloseShop.Invoke();
}

// --- bullet skins ------------------------------------------------------------------------

void PanelShopControl::SetSkin(SkinShop* card) {
  if (!card || !card->Owned()) return;
  GameData::SetSkinPlayer(card->id);
  if (UIGameController* hud = UIGameController::instance; hud && hud->gameObject()->activeInHierarchy()) {
    hud->SetImgSkin();
    if (TamsoPlayerController* hero = TamsoPlayerController::Instance) hero->SetPoolBullet();
  }
  // The two lists may differ in length, so the loop covers the longer one and each access checks
  // its own bound.
  const size_t n = std::max(buttonsUseSkin.size(), btnUsingSkin.size());
  for (size_t i = 0; i < n; ++i) {
    const bool chosen = int(i) == card->id;
    // Index 0 counts as owned without a stored record.
    const bool owned = i == 0 || GameData::GetSkin(int(i)) == 1;
    // A skin neither owned nor chosen keeps its buttons untouched. With 0 and 2 owned and 2
    // chosen, 0 shows its use button, 1 is skipped and 2 shows the in-use mark.
    if (!chosen && !owned) continue;
    if (i < buttonsUseSkin.size()) SetActive(buttonsUseSkin[i], !chosen);
    if (i < btnUsingSkin.size()) SetActive(btnUsingSkin[i], chosen);
  }
  card->Use();
}

void PanelShopControl::BuySkinCoins(SkinShop* card) {
  if (!card || card->Owned()) return;
  const int price = std::max(0, card->coins);
  // Written straight to this panel, unlike BuyItem, which sends its refusals through evBuyResult.
  if (GameData::GetCoin() < price) return ShowTextResult(NOT_ENOUGH);
  GameData::SetSkin(card->id, 1);
  if (card->allBullets) SkinShop::BuyAllSkin();
  card->SetUI();
  LogEventFireBase::LogBuyEvent(card->gameObject()->name, float(price));
  TakeCoins(price);
  Purchased("skin" + std::to_string(card->id), price);
  SetInfo();
  // Carries the amount spent, where BuyItem sends the new total; a listener that wants the balance
  // must read GameData, as SetInfo does.
  evBuyCoin.Invoke(price);
  if (card->allBullets) EventDispatcherExtension::PostEvent(this, EventID::BuyAllSkins);
}

void PanelShopControl::BuySkinReward(SkinShop* card) {
  if (!card) return;
  // Must precede the comparison below, which uses totalWatch.
  if (card->allBullets) card->ReadRemoteTotal();
  if (GameData::GetTotalWatchSKin(card->id) >= card->totalWatch) return;
  const std::string scenario = "shop_bullet_" + card->gameObject()->name;
  IronsourceController* ads = IronsourceController::instance_;
  if (!ads || !ads->IsLoadedVideoReward()) {
    LogEventFireBase::LogEventRewardAds(false, scenario);
    ShowLoadVideoFail();
    return;
  }
  LogEventFireBase::LogEventRewardAds(true, scenario);
  // The video ends later, when the shop or the card may be gone with its scene; the callback then
  // finds null and stops.
  Ref<PanelShopControl> self(this);
  Ref<SkinShop> ref(card);
  ads->ShowVideoReward(
      [self, ref] {
        PanelShopControl* s = self.get();
        SkinShop* c = ref.get();
        if (!s || !c) return;
        // Read again when the video ends, not carried over from the request. With totalWatch 3, a
        // stored 2 becomes 3 and the skin is granted at once; a stored 1 becomes 2 and only the
        // card's progress changes.
        int count = GameData::GetTotalWatchSKin(c->id);
        if (count < c->totalWatch) {
          GameData::SetTotalWatchSKin(c->id, ++count);
          c->SetCurrentReward(count);
        }
        if (count >= c->totalWatch) s->GrantSkin(c);
      },
      [] {}, [] {});
}

// Records ownership without touching coins or raising the coin events, as the price was paid in
// videos.
void PanelShopControl::GrantSkin(SkinShop* card) {
  GameData::SetSkin(card->id, 1);
  if (card->allBullets) {
    SkinShop::BuyAllSkin();
    EventDispatcherExtension::PostEvent(this, EventID::BuyAllSkins);
  }
  card->SetUI();
}

// --- tabs and the coin label ----------------------------------------------------------------

void UIShopController::ShowPanelBundle() { Show(0); }
void UIShopController::ShowPanelGold() { Show(1); }
void UIShopController::ShowPanelItem() { Show(2); }

void UIShopController::Show(int page) {
  // Both arrays share the index the three callers pass: 0 bundle, 1 gold, 2 items. A new page
  // needs an entry at the same place in each, and a higher loop bound.
  const Ref<GameObject>* pages[] = {&panelHotBundle, &panelGold, &panelItem};
  const Ref<GameObject>* marks[] = {&btnHotBundleActive, &btnGoldActive, &btnItemActive};
  for (int i = 0; i < 3; ++i) {
    SetActive(*pages[i], i == page);
    SetActive(*marks[i], i == page);
  }
}

// Written once at start; later coin changes do not reach this label.
void ShowCurrentCoins::Start() {
  if (auto* t = gameObject()->GetComponent<Text>()) t->SetText("Coins: " + std::to_string(GameData::GetCoin()));
}
