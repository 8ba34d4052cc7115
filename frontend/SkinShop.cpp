/*
 * Switches a skin card between its buying buttons and its Use or Using button. SetUI redraws
 * everything from GameData, at each enable and at each BuyAllSkins event while the card is
 * enabled.
 */
#include "frontend/SkinShop.h"

#include <algorithm>
#include <string>

#include "core/EventDispatcher.h"
#include "core/EventID.h"
#include "core/GameData.h"
#include "engine/ui/Text.h"
#include "services/RemoteConfigManager.h"

using namespace engine;

namespace {
void SetActive(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
}  // namespace

void SkinShop::Start() {
  if (allBullets) ReadRemoteTotal();
}

void SkinShop::ReadRemoteTotal() {
  // A setting of 0 or below would grant every skin without a video.
  const int64_t n = RemoteConfigManager::GetConfig("total_ads_buy_all_bullets").LongValue();
  // Clamped while still 64 bits wide, so the cast to int can't change the value: 0 becomes 1 and
  // 5000000 becomes 1000000.
  totalWatch = int(std::clamp<int64_t>(n, 1, 1000000));
}

void SkinShop::OnEnable() {
  // The total must be read before SetUI, which ends by writing it into the count text.
  if (allBullets) ReadRemoteTotal();
  SetUI();
  EventDispatcherExtension::RemoveListener(this, EventID::BuyAllSkins, allSkinsListener_);
  Ref<SkinShop> self(this);
  allSkinsListener_ = EventDispatcherExtension::RegisterListener(this, EventID::BuyAllSkins, [self](const std::any&) {
    if (SkinShop* s = self.get()) s->SetUI();
  });
}

void SkinShop::OnDisable() { EventDispatcherExtension::RemoveListener(this, EventID::BuyAllSkins, allSkinsListener_); }

bool SkinShop::Owned() const { return id == 0 || GameData::GetSkin(id) == 1; }

void SkinShop::SetUI() {
  if (Owned()) {
    SetActive(btnCoins, false);
    SetActive(btnReward, false);
    // The all-bullets card is no skin to put in use, so once owned it shows no button at all.
    if (id == ALL_BULLETS_ID || allBullets) {
      SetActive(btnUse, false);
      SetActive(btnUsing, false);
    } else if (btnUse || btnUsing) {
      const bool inUse = GameData::GetSkinPlayer() == id;
      SetActive(btnUsing, inUse);
      SetActive(btnUse, !inUse);
    }
  } else {
    SetActive(btnCoins, true);
    SetActive(btnReward, true);
    SetActive(btnUse, false);
    SetActive(btnUsing, false);
    if (Text* t = txtCoins.get()) t->SetText(std::to_string(coins));
  }
  SetCurrentReward(GameData::GetTotalWatchSKin(id));
}

void SkinShop::SetCurrentReward(int count) {
  if (Text* t = txtWatch.get()) t->SetText(std::to_string(count) + "/" + std::to_string(totalWatch));
}

// Swaps this card's buttons only. The next SetUI goes by GameData::GetSkinPlayer, so the choice
// has to be stored there to last.
void SkinShop::Use() {
  SetActive(btnUse, false);
  SetActive(btnUsing, true);
}

void SkinShop::BuyAllSkin() {
  for (int skin = 1; skin <= 4; ++skin) GameData::SetSkin(skin, 1);
}
