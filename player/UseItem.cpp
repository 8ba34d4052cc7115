/*
 * Spends saved items from GameData and refills an empty stock through rewarded videos. A press
 * arrives in UseMush, UseBomb or UseShield; with nothing saved, the first two go on to
 * BuyItemWatchAds, whose reward callback ends in BuyComplete or MoreItemSucess. Time::timeScale is
 * shared with the whole game: it is set to 0 before a video, and the paths that end the purchase
 * set it back to 1. The count text, the badge and the fill picture are redrawn from the stored
 * counts.
 */
#include "player/UseItem.h"

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/FunctionItem.h"
#include "player/TamsoPlayerController.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"

using namespace engine;

int UseItem::Count() const { return GameData::GetTotalItem(IsBomb()); }

void UseItem::ShowCount() {
  if (Text* t = txtCount.get()) t->SetText(std::to_string(Count()));
}

void UseItem::Badge(bool on) {
  if (GameObject* b = btnAds.get()) b->SetActive(on);
}

void UseItem::Fill(float to, float seconds) {
  Image* img = imgFill.get();
  if (!img) return;
  if (seconds <= 0) img->fillAmount = to;
  else Tween::Fill(img, to, seconds);
}

// Each button tests its own count.
void UseItem::OnEnable() {
  // The shield depends on GameData::buyShield and has no stock to show.
  if (id == SHIELD) return;
  ShowCount();
  if (Count() == 0) {
    Badge(true);
    Fill(0, 0);
  } else {
    Badge(false);
    Fill(1, 1);
  }
  // Half-way state: with totalWatch 2, one watched video gives 1 * 2 == 2. It comes after the
  // empty case because it must replace the fill of 0 set there.
  if (GameData::GetItemWatchAdsCount(id) * 2 == totalWatch && Count() == 0) {
    Fill(0.5f, 0);
    Badge(true);
  }
}

void UseItem::UseMush() {
  if (GameData::GetTotalItem(false) <= 0) {
    // BuyComplete decides by id which item to credit, so it has to be right before the video
    // starts.
    id = MUSH;
    BuyItemWatchAds(0);
    return;
  }
  // Returns before the spend, so a second press while the effect lasts costs nothing.
  if (GameData::playerHasMush) return;
  GameData::playerHasMush = true;
  if (TamsoPlayerController* hero = TamsoPlayerController::Instance)
    if (hero->item) hero->item->SetPlayerHasMush();
  GameData::SetPowerItem(-1, false);
  ShowCount();
  GameData::itemMushUse += 1;
  if (Count() == 0) {
    Fill(0, 0);
    Badge(true);
  }
}

void UseItem::UseBomb() {
  if (GameData::GetTotalItem(true) <= 0) {
    id = BOMB;
    BuyItemWatchAds(0);
    return;
  }
  if (GameData::playerCanShoot) return;
  GameData::SetPowerItem(-1, true);
  // The flower sets both flags, so a press on the mushroom button afterwards returns without
  // spending one.
  GameData::playerHasMush = GameData::playerCanShoot = true;
  if (TamsoPlayerController* hero = TamsoPlayerController::Instance)
    if (hero->item) hero->item->SetPlayerHasMush();
  GameData::itemBombUse += 1;
  ShowCount();
  if (Count() == 0) {
    // A video already watched towards the next flower stays visible as a half-filled button.
    Fill(GameData::GetItemWatchAdsCount(id) == 1 ? 0.5f : 0, 0);
    Badge(true);
  }
}

void UseItem::UseShield() {
  GameData::playerHasSheild = true;
  if (TamsoPlayerController* hero = TamsoPlayerController::Instance) hero->ActiveShield();
  if (SoundBase* s = SoundBase::Instance) s->PlaySound(s->shield);
  GameData::buyShield = false;
  gameObject()->SetActive(false);
}

void UseItem::BuyItemWatchAds(int type) {
  // For item "bomb" and type 0 the event is "ingame_reward_buy_item_bomb_x1"; any other type ends
  // in "_x3".
  const std::string name = "ingame_reward_buy_item_" + item + (type == 0 ? "_x1" : "_x3");
  IronsourceController* ads = IronsourceController::instance_;
  if (ads && ads->IsLoadedVideoReward()) {
    Time::timeScale = 0;
    LogEventFireBase::LogEventRewardAds(true, name);
    // The button may be destroyed while the video plays, so the callbacks hold a Ref and test it
    // before use.
    Ref<UseItem> self(this);
    auto failed = [self] { if (self) self->WatchAdsBuyItemFailed(); };
    ads->ShowVideoReward(
        [self, type] {
          if (!self) return;
          if (type == 0) self->BuyComplete();
          else self->MoreItemSucess();
        },
        failed, failed);
    return;
  }
  LogEventFireBase::LogEventRewardAds(false, name);
  Ref<GameObject> msg = type == 0 ? txtNotVideo : txtNotVideoMore;
  if (msg) {
    msg->SetActive(true);
    // The callback captures the message that was shown, so it hides that one and not the other.
    Invoke([msg] { if (msg) msg->SetActive(false); }, MESSAGE_TIME);
  }
}

void UseItem::BuyComplete() {
  // The mushroom is paid by its first video (1 < 1 is false). The flower's first video gives 1 <
  // 2, which stores the progress and returns; the second one passes.
  const int needed = id == MUSH ? 1 : 2;
  const int watched = GameData::GetItemWatchAdsCount(id) + 1;
  if (watched < needed) {
    GameData::SetItemWatchAdsCount(id, watched);
    if (id == BOMB) Log::Info("current " + std::to_string(watched));
    Fill(0.5f, 0.4f);
    Time::timeScale = 1;
    return;
  }
  if (GameObject* s = suggestMoreItem.get()) s->SetActive(true);
  // The game stays paused while the suggestion is open; CloseSuggest or MoreItemSucess lets it run
  // on.
  Time::timeScale = 0;
  Badge(false);
  GameData::SetPowerItem(1, IsBomb());
  LogEventFireBase::LogEarnItem("reward_item_ingame", IsBomb() ? "bomb" : "power", 1);
  GameData::hasBuyItem = true;
  GameData::curHaveMush = true;
  // The progress is used up, so the next refill counts from zero again.
  GameData::SetItemWatchAdsCount(id, 0);
  ShowCount();
  Fill(1, 0.4f);
}

void UseItem::MoreItemSucess() {
  if (GameObject* s = suggestMoreItem.get()) s->SetActive(false);
  Time::timeScale = 1;
  // Added to the one from BuyComplete, this makes 1 + 2 = 3 mushrooms or 1 + 1 = 2 flowers.
  const int more = IsBomb() ? 1 : 2;
  GameData::SetPowerItem(more, IsBomb());
  LogEventFireBase::LogEarnItem("more_reward_item_ingame", IsBomb() ? "bomb" : "power", more);
  ShowCount();
}

void UseItem::CloseSuggest() {
  if (GameObject* s = suggestMoreItem.get()) s->SetActive(false);
  Time::timeScale = 1;
}

void UseItem::WatchAdsBuyItemFailed() { Time::timeScale = 1; }
