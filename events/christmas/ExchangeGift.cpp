/*
 * Opens a Christmas gift on the claim panel and pays it out, once or doubled after a rewarded
 * video. ShowGift turns the gift's table entry into type names and totals, and Init stores them
 * and sets the panel by the gift's saved state. Both Claim and Claimx2 end in Pay, which works
 * from those stored totals, so Init has to run before either. The flag checkClaiming blocks a
 * second claim while one is under way.
 */
#include "events/christmas/ExchangeGift.h"

#include <any>

#include "core/EventDispatcher.h"
#include "core/EventID.h"
#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/christmas/DataLevelNoel.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"

using namespace engine;

namespace {

// Switches the component's whole object, not just the component. A null is ignored, so a panel may
// lack some of its parts.
void Show(Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
void Show(GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace

// ---- The gifts' table -------------------------------------------------------

std::string ExchangeGift::GiftName(int id) {
  static const char* const names[] = {"gift_candy", "gift_sock", "gift_bell", "gift_star", "gift_pine", "gift_santa"};
  return id >= 0 && id < DataLevelNoel::GIFT_COUNT ? names[id] : "";
}

// Must not exceed 3, the number of slots ShowGift fills.
int ExchangeGift::EntriesRead(int id) { return id == 0 ? 1 : id == 1 ? 2 : 3; }

// Init compares these exact strings to decide which reward lines show, so the two must change
// together.
std::string ExchangeGift::TypeName(TypeGift type) {
  switch (type) {
    case TypeGift::coins: return "coins";
    case TypeGift::mush: return "mush";
    case TypeGift::bomb: return "bomb";
  }
  return "";
}

// Order matters twice: ShowGift picks a gift by its position in its list, not by the id field, and
// Init expects coins, mush and bomb in that order.
std::vector<ExchangeGift::GiftData> ExchangeGift::ShippedGifts() {
  using T = TypeGift;
  return {
      {0, {{T::coins, 500}}},
      {1, {{T::coins, 800}, {T::mush, 1}}},
      {2, {{T::coins, 1000}, {T::mush, 1}, {T::bomb, 1}}},
      {3, {{T::coins, 1500}, {T::mush, 2}, {T::bomb, 1}}},
      {4, {{T::coins, 2000}, {T::mush, 2}, {T::bomb, 2}}},
      {5, {{T::coins, 3000}, {T::mush, 3}, {T::bomb, 3}}},
  };
}

void ExchangeGift::ShowGift(int id) {
  // An unknown gift would leave the panel showing the last gift opened.
  if (id < 0 || id >= DataLevelNoel::GIFT_COUNT) return;
  GameObject* panel = panelGift.get();
  if (!panel) return;
  panel->SetActive(true);
  std::string types[3];
  int totals[3] = {0, 0, 0};
  if (size_t(id) < lstDataGift.size()) {
    const std::vector<GiftRecive>& entries = lstDataGift[size_t(id)].lstRecive;
    // Bounded by both the gift's number and the entries present. With the shipped table gift 1
    // fills "coins" 800 and "mush" 1, and the third slot stays empty with 0, which hides the bomb
    // line.
    for (int i = 0; i < EntriesRead(id) && size_t(i) < entries.size(); ++i) {
      types[i] = TypeName(entries[size_t(i)].type);
      totals[i] = entries[size_t(i)].total;
    }
  }
  if (InitGiftPiece* p = panel->GetComponent<InitGiftPiece>())
    p->Init(types[0], types[1], types[2], totals[0], totals[1], totals[2], id, GiftName(id));
}

// ---- The claim panel --------------------------------------------------------

void InitGiftPiece::Start() {
  if (claimBound_) return;
  if (Button* b = btnClaim.get()) {
    // Set only once a button was there to bind, so that the button gets a single listener from
    // this panel.
    claimBound_ = true;
    // The listener holds a Ref and looks the panel up when it fires, as the panel may be gone by
    // then.
    Ref<InitGiftPiece> self(this);
    b->onClick.AddListener([self] {
      if (InitGiftPiece* p = self.get()) p->Claim();
    });
  }
}

void InitGiftPiece::OnEnable() {
  checkClaiming = false;
  Show(btnClaimx2Fail.get(), false);
  Show(txtResult.get(), false);
  // Drops a registration left from an earlier enable, so the panel does not listen twice.
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_);
  Ref<InitGiftPiece> self(this);
  videoListener_ = EventDispatcherExtension::RegisterListener(this, EventID::VideoAvailable, [self](const std::any&) {
    if (InitGiftPiece* p = self.get()) Show(p->btnClaimx2Fail.get(), false);
  });
}

void InitGiftPiece::OnDisable() {
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_);
}

void InitGiftPiece::OnDestroy() {
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_);
}

void InitGiftPiece::Init(const std::string& typeCoins, const std::string& typeMush, const std::string& typeBomb,
                         int coins, int mush, int bomb, int giftId, const std::string& name) {
  id = giftId;
  totalCoins = coins;
  totalMush = mush;
  totalBomb = bomb;
  namePack = name;
  // Each line shows only when its entry is of its kind: nothing of an
  // earlier gift stays on the panel.
  Show(imgCoins.get(), typeCoins == "coins");
  Show(imgMush.get(), typeMush == "mush");
  Show(imgBomb.get(), typeBomb == "bomb");
  if (Text* t = txtTotalCoins.get()) t->SetText("+" + std::to_string(coins));
  if (Text* t = txtTotalMush.get()) t->SetText("+" + std::to_string(mush));
  if (Text* t = txtTotalBomb.get()) t->SetText("+" + std::to_string(bomb));
  Show(imgSantaClaus.get(), giftId == 5);
  Show(imgReward.get(), giftId != 5);
  const int state = DataLevelNoel::GetItemRecived(giftId);
  Log::Info("DataLevelNoel.GetItemRecived(id) " + std::to_string(state));
  // State 0 shows the two claim buttons; -1 and 1 show the close button and the intro text
  // instead, so the player can either claim or close.
  const bool claimable = state == 0;
  Show(btnClaim.get(), claimable);
  Show(btnClaimx2.get(), claimable);
  Show(btnClose.get(), !claimable);
  Show(txtIntro.get(), !claimable);
  if (Text* t = txtIntro.get())
    t->SetText(state == 1 ? "You have claimed this gift" : "Win every piece of this gift to claim it");
}

// Gives the stored totals times factor: gift 1 with factor 2 pays 1600 coins and 2 mush. Returns
// false, with nothing paid or logged, when the gift is not claimable.
bool InitGiftPiece::Pay(int factor, const std::string& sourceItem) {
  // The gift's own state decides: a gift pays once, however its claims and
  // video callbacks arrive.
  if (!DataLevelNoel::ClaimGift(id)) return false;
  GameData::AddCoin(totalCoins * factor);
  GameData::SetPowerItem(totalMush * factor, false);
  GameData::SetPowerItem(totalBomb * factor, true);
  EventDispatcherExtension::PostEvent(this, EventID::RecivedItem);
  LogEventFireBase::LogEarnVirtualCurrency(totalCoins * factor, "xmas_gift", sourceItem, 0, "");
  return true;
}

void InitGiftPiece::Claim() {
  if (checkClaiming) return;
  // Stays set after the claim; OnEnable clears it when the panel next opens. The panel hides even
  // if Pay refused.
  checkClaiming = true;
  Pay(1, namePack);
  Hide();
}

// Without a loaded video it shows a message for a while and leaves checkClaiming clear, so the
// player can still take the plain claim or try again.
void InitGiftPiece::ShowCallReward() {
  if (checkClaiming) return;
  IronsourceController* ads = IronsourceController::instance_;
  if (!ads || !ads->IsLoadedVideoReward()) {
    Show(btnClaimx2Fail.get(), true);
    if (Text* t = txtResult.get()) {
      t->SetText(NOT_AVAILABLE);
      Show(t, true);
      Ref<Text> ref(t);
      Invoke(
          [ref] {
            if (Text* x = ref.get()) Show(x, false);
          },
          NOT_AVAILABLE_SECONDS);
    }
    LogEventFireBase::LogEventRewardAds(false, SCENARIO);
    return;
  }
  LogEventFireBase::LogEventRewardAds(true, SCENARIO);
  // Set before the video is requested: it blocks Claim meanwhile, and a callback that clears it
  // during the call is not overwritten afterwards.
  checkClaiming = true;
  Ref<InitGiftPiece> self(this);
  ads->ShowVideoReward(
      [self] {
        if (InitGiftPiece* p = self.get()) p->Claimx2();
      },
      [] {},
      [self] {
        if (InitGiftPiece* p = self.get()) p->checkClaiming = false;
      });
}

// Does not test checkClaiming, which ShowCallReward has already set; a repeated callback is
// stopped by the gift's state in Pay. The suffix logs doubled claims apart, as in "gift_sock_x2".
void InitGiftPiece::Claimx2() {
  Pay(2, namePack + "_x2");
  Hide();
}

void InitGiftPiece::ClosePanel() { Hide(); }

void InitGiftPiece::Hide() { gameObject()->SetActive(false); }
