/*
 * Sells the all-bullets skin for a number of watched videos. The count is stored per skin id in
 * GameData and the price comes from the SkinShop card, read again on opening and on each press. A
 * finished video saves the count, redraws the progress and, at the price, calls Grant, which
 * unlocks the skins and closes the panel.
 */
#include "frontend/AllBulletsPack.h"

#include <string>

#include "core/EventDispatcher.h"
#include "core/EventID.h"
#include "core/GameData.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/SkinShop.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"

using namespace engine;

namespace {
constexpr const char* SCENARIO = "shop_bullet_all_bullets";

bool VideoLoaded() {
  IronsourceController* ads = IronsourceController::instance_;
  return ads && ads->IsLoadedVideoReward();
}
}  // namespace

void AllBulletsPack::OnEnable() {
  // Must come before ShowProgress, which prints the card's totalWatch.
  if (SkinShop* card = skinShop.get()) card->ReadRemoteTotal();
  if (Text* t = txtResult.get()) t->gameObject()->SetActive(false);
  if (Text* t = txtVideoNotAvailable.get()) t->gameObject()->SetActive(false);
  ShowProgress();
  SetVideoButton();
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_);
  Ref<AllBulletsPack> self(this);
  videoListener_ = EventDispatcherExtension::RegisterListener(this, EventID::VideoAvailable, [self](const std::any&) {
    if (AllBulletsPack* p = self.get()) p->SetVideoButton();
  });
}

void AllBulletsPack::OnDisable() {
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_);
}

void AllBulletsPack::SetVideoButton() {
  if (Button* b = btnBuyRewardedVideo.get()) b->SetInteractable(VideoLoaded());
}

void AllBulletsPack::ShowProgress() {
  SkinShop* card = skinShop.get();
  if (!card) return;
  const int count = GameData::GetTotalWatchSKin(card->id);
  if (Text* t = txtCurrentVideoProgress.get())
    t->SetText(std::to_string(count) + "/" + std::to_string(card->totalWatch));
  card->SetCurrentReward(count);
}

void AllBulletsPack::WatchRewardedVideo() {
  SkinShop* card = skinShop.get();
  if (!card) return;
  card->ReadRemoteTotal();
  // The price can drop to what was already watched: with 3 watched and a new total of 3, the press
  // grants at once, without a video.
  if (GameData::GetTotalWatchSKin(card->id) >= card->totalWatch) return Grant();
  IronsourceController* ads = IronsourceController::instance_;
  if (ads && ads->IsLoadedVideoReward()) {
    LogEventFireBase::LogEventRewardAds(true, SCENARIO);
    Ref<AllBulletsPack> self(this);
    ads->ShowVideoReward(
        [self] {
          AllBulletsPack* p = self.get();
          // Panel and card are looked up again, since either may be gone when the video ends.
          SkinShop* c = p ? p->skinShop.get() : nullptr;
          if (!c) return;
          const int count = GameData::GetTotalWatchSKin(c->id) + 1;
          GameData::SetTotalWatchSKin(c->id, count);
          p->ShowProgress();
          if (count >= c->totalWatch) p->Grant();
        },
        [] {}, [] {});
    return;
  }
  ShowVideoNotAvailable();
  // Stays off until VideoAvailable fires with a video loaded or the panel is enabled again with
  // one.
  if (Button* b = btnBuyRewardedVideo.get()) b->SetInteractable(false);
  LogEventFireBase::LogEventRewardAds(false, SCENARIO);
}

void AllBulletsPack::ShowVideoNotAvailable() {
  Text* t = txtVideoNotAvailable.get();
  if (!t) return;
  t->gameObject()->SetActive(true);
  Ref<Text> ref(t);
  // The Ref goes in as a parameter because a coroutine keeps its parameters, while a capture would
  // die with this temporary lambda before the wait ends.
  StartRoutine([](Ref<Text> r) -> Routine {
    co_await WaitForSecondsRealtime{1.5f};
    if (Text* x = r.get()) x->gameObject()->SetActive(false);
  }(ref));
}

void AllBulletsPack::Grant() {
  SkinShop* card = skinShop.get();
  // Without a card the skin id falls back to ALL_BULLETS_ID, so the grant still goes through.
  GameData::SetSkin(card ? card->id : SkinShop::ALL_BULLETS_ID, 1);
  SkinShop::BuyAllSkin();
  if (Button* b = btnBuyRewardedVideo.get()) b->gameObject()->SetActive(false);
  if (Text* t = txtResult.get()) t->gameObject()->SetActive(true);
  Ref<GameObject> self(gameObject());
  // Leaves txtResult on screen for a second before closing.
  Invoke(
      [self] {
        if (GameObject* g = self.get()) g->SetActive(false);
      },
      1);
}
