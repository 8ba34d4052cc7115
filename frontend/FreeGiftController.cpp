/*
 * Runs timed cycles in which rewarded videos pay a ladder of gifts. A watched video leads from
 * WatchNow to THIS_OnZEPBonusHandler, which saves the cycle's count and posts the FreeGift event;
 * every listening InitFreeGift steps its own count and pays itself on reaching its number. The
 * congratulation tiles are built after that event because they read those counts. GameData holds
 * the counts and the cycle's end, while a routine counts the seconds down and restarts the cycle
 * when they run out.
 */
#include "frontend/FreeGiftController.h"

#include <algorithm>
#include <cmath>

#include "core/EventDispatcher.h"
#include "core/EventID.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/SavedDate.h"
#include "core/SceneSingleton.h"
#include "core/StringConstant.h"
#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/PanelShopControl.h"
#include "frontend/UIGameController.h"
#include "frontend/UIMainMenuController.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"
#include "services/RemoteConfigManager.h"

using namespace engine;

namespace {

constexpr const char* CONGRA_TILE = "DailyReward/ImageCongra";
const Color GREYED = Color::FromBytes(120, 104, 104);

void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}

// Keeps the button's response, tint and animation in step; the image and the animator are
// optional.
void SetButtonLook(Button* b, bool usable) {
  if (!b) return;
  b->SetInteractable(usable);
  if (auto* img = b->GetComponent<Image>()) img->color = usable ? Color::White() : GREYED;
  if (auto* a = b->GetComponent<Animator>()) a->SetEnabled(usable);
}

}  // namespace

// ---------------------------------------------------------------- one gift

void InitFreeGift::Start() {
  // The flag allows one registration per gift and tells OnDestroy whether there is one to remove.
  // The callback holds a Ref, so it does nothing once the gift is gone.
  if (!listening_) {
    giftListener_ = EventDispatcherExtension::RegisterListener(this, EventID::FreeGift,
                                                               [self = Ref<InitFreeGift>(this)](const std::any&) {
                                                                 if (InitFreeGift* g = self.get()) g->CountVideo();
                                                               });
    listening_ = true;
  }
  // Until the panel's Awake has set this flag, a saved count is not carried over.
  if (!GameData::GetIsFreeGiftCheckTime()) GameData::SetFreeGiftWatchAdsCount(id, 0);
  countWatchCurrent = GameData::GetFreeGiftWatchAdsCount(id);
  ShowCount();
}

void InitFreeGift::OnEnable() { UpdateUI(); }

void InitFreeGift::OnDestroy() {
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcherExtension::RemoveListener(this, EventID::FreeGift, giftListener_);
  listening_ = false;
}

std::string InitFreeGift::Title() const {
  // One amount is shown even for two rewards. 100 coins alone give "x100"; no first reward and 2
  // flowers give "x2"; mushrooms with a second reward show the second amount.
  const bool first = type == coin || (type == mush && type1 == none);
  return "x" + std::to_string(first ? total1 : total2);
}

void InitFreeGift::ShowCount() {
  // Capped for display, since the live count runs past the total: a gift of 2 still reads 2/2
  // after five videos.
  if (Text* t = txtCurrentWatch.get())
    t->SetText(std::to_string(std::min(countWatchCurrent, totalWatch)) + "/" + std::to_string(totalWatch));
}

void InitFreeGift::UpdateUI() {
  countWatchCurrent = GameData::GetFreeGiftWatchAdsCount(id);
  const int c = countWatchCurrent;
  // With two videos watched, a gift of 2 is received, a gift of 3 is next, and a gift of 4 shows
  // neither mark.
  const bool received = c >= totalWatch;
  Show(imgRecived, received);
  // The next gift to come: the first one before any video, then the one a
  // single video short of its number.
  Show(imgIndexWatch, !received && (c == 0 ? id == 0 : totalWatch - c == 1));
  if (Text* t = txtTitle.get()) t->SetText(Title());
  ShowCount();
}

void InitFreeGift::CountVideo() {
  // Counting comes before the comparisons, and the live count is allowed past the total while the
  // saved one stops at it. For a gift of 2, video 1 saves 1 and marks it next, video 2 saves 2 and
  // pays, video 3 makes 3 and does nothing. A gift reloaded at 2 also goes to 3 on the next video,
  // so it is not paid twice.
  ++countWatchCurrent;
  if (countWatchCurrent <= totalWatch) {
    ShowCount();
    GameData::SetFreeGiftWatchAdsCount(id, countWatchCurrent);
  }
  if (countWatchCurrent == totalWatch) {
    Show(imgIndexWatch, false);
    Show(imgRecived, true);
    Pay(type, total1);
    Pay(type1, total2);
    if (UIMainMenuController* host = UIMainMenuController::instance; host && host->txtCoins.get())
      host->ShowTextCoins();
  } else if (totalWatch - countWatchCurrent == 1) {
    Log::Info("next");
    Show(imgIndexWatch, true);
  }
}

void InitFreeGift::Pay(TypeItem kind, int amount) {
  // An empty slot pays nothing, so CountVideo can pass both slots without checking them.
  switch (kind) {
    case flower:
      GameData::SetPowerItem(amount, true);
      LogEventFireBase::LogEarnItem(FreeGiftController::SCENARIO, "bomb", amount);
      break;
    case mush:
      GameData::SetPowerItem(amount, false);
      LogEventFireBase::LogEarnItem(FreeGiftController::SCENARIO, "power", amount);
      break;
    case coin:
      GameData::AddCoin(amount);
      GameData::SetCoinAddReward(amount);
      LogEventFireBase::LogEarnVirtualCurrency(amount, FreeGiftController::SCENARIO, FreeGiftController::SCENARIO, 0,
                                               "");
      break;
    case none: break;
  }
}

// ---------------------------------------------------------------- the panel

void FreeGiftController::Awake() {
  SceneSingleton::Set(this, instance, "FreeGiftController");
  // Must be read before ResetFreeGift, which works out the cycle's end from it.
  hours = float(RemoteConfigManager::GetConfig("free_gift_timer_duration_hours").LongValue());
  if (!GameData::GetIsFreeGiftCheckTime()) {
    ResetFreeGift();
    GameData::SetIsFreeGiftCheckTime(true);
  }
}

void FreeGiftController::OnDestroy() { SceneSingleton::Clear(this, instance); }

// Never shorter than an hour, so a configured 0 cannot give a cycle without length. 6 hours make
// 21600 seconds.
double FreeGiftController::CycleSeconds() const { return std::max(1.0, double(hours)) * 3600.0; }

double FreeGiftController::SecondsLeft(const DateTime& firstOpen, const DateTime& now, double cycle) {
  // With a cycle of 21600 and a first open 50000 seconds ago, 6800 seconds of the current cycle
  // have passed and 14800 are left. Exactly on a boundary the remainder is 0 and the whole cycle
  // is returned.
  if (cycle <= 0) return 0;
  const double elapsed = (now - firstOpen).TotalSeconds();
  // A first open in the future (a clock set back) still lands in [0, cycle).
  double into = std::fmod(elapsed, cycle);
  // fmod keeps the sign of the elapsed time: -1000 becomes 20600, which leaves 1000 seconds.
  if (into < 0) into += cycle;
  return cycle - into;
}

void FreeGiftController::ResetFreeGift() {
  for (size_t i = 0; i < lstGift.size(); ++i) {
    // The list position serves as the saved key, so each gift's id must equal its index here. The
    // zero is saved before UpdateUI, which reads it back.
    GameData::SetFreeGiftWatchAdsCount(int(i), 0);
    if (InitFreeGift* g = lstGift[i].get()) g->UpdateUI();
  }
  const DateTime now = Clocks::TamperResistant()->Now();
  GameData::SetFreeGiftTimer(now);
  GameData::SetFreeGiftReceiveOut(0);
  // The end of the cycle that holds the present moment, whatever the
  // countdown read when the restart came (it is 0 on wake and below 0 when
  // it ran out).
  const DateTime deviceNow = Clocks::Device()->Now();
  const DateTime first = saveddate::Read(StringConstant::KEY::FIRST_OPEN_TIME, deviceNow);
  // The seconds left are measured on the device clock but added to the tamper-resistant time,
  // because that is the clock OnEnable compares the saved end with.
  GameData::SetFreeGiftEndTime(now.AddSeconds(SecondsLeft(first, deviceNow, CycleSeconds())));
}

void FreeGiftController::OnEnable() {
  // Opened from the shop, it shows over it.
  transform()->SetAsLastSibling();
  const double cycle = CycleSeconds();
  const DateTime deviceNow = Clocks::Device()->Now();
  const DateTime first = saveddate::Read(StringConstant::KEY::FIRST_OPEN_TIME, deviceNow);
  // Worked out afresh at each opening, as the routine does not run while the panel is closed.
  countDownSeconds = SecondsLeft(first, deviceNow, cycle);
  // A cycle that ended while the panel was closed is over too: its videos
  // do not carry into the next one.
  const DateTime end = GameData::GetFreeGiftEndTime();
  // Restarts when no end was ever saved, when the moment falls exactly on a cycle's start, or when
  // the saved end has passed. This has to come before OfferWatch, which decides on the saved
  // number of videos.
  if (end == DateTime::MinValue() || countDownSeconds >= cycle || Clocks::TamperResistant()->Now() >= end) {
    ResetFreeGift();
    countWatch = 0;
  }
  // The old routine goes first; two running together would take off two seconds for each one that
  // passes.
  StopRoutine(countDown_);
  countDown_ = StartRoutine(CountDown());
  OfferWatch();

  // Removed before it is added, so repeated openings leave a single listener.
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_);
  videoListener_ = EventDispatcherExtension::RegisterListener(this, EventID::VideoAvailable,
                                                              [self = Ref<FreeGiftController>(this)](const std::any&) {
                                                                if (FreeGiftController* c = self.get()) c->OfferWatch();
                                                              });
}

void FreeGiftController::OnDisable() {
  // Hides the message so that the next opening doesn't start with an old failure.
  if (Text* t = txtResult.get()) t->gameObject()->SetActive(false);
  if (EventDispatcher::HasInstance())
    EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_);
  StopRoutine(countDown_);
  // Only the listeners this panel put on the shared collect button.
  if (Button* b = btnCollect.get())
    for (int id : collectListeners_) b->onClick.RemoveListener(id);
  collectListeners_.clear();
}

void FreeGiftController::OfferWatch() {
  Log::Warning("VideoAvaiable Free Giff");
  // Enabled first and then greyed if the cycle is full, so one call settles the button either way.
  SetButtonLook(btnWatch.get(), true);
  // A full cycle keeps the button greyed, whatever video comes in.
  if (GameData::GetFreeGiftReceiveOut() >= maxTotalWatch) GreyWatch();
}

void FreeGiftController::GreyWatch() { SetButtonLook(btnWatch.get(), false); }

void FreeGiftController::ContinueTime() { showVideo = false; }

Routine FreeGiftController::CountDown() {
  // Each pass shows the time and takes off one second, but holds while a video is up. The restart
  // needs a value below 0: 0.4 is still shown, and the next pass, at -0.6, begins the new cycle.
  for (;;) {
    while (showVideo) co_await WaitForNextFrame{};
    if (countDownSeconds < 0) {
      ResetFreeGift();
      // ResetFreeGift leaves this field alone; without the refill every later pass would reset the
      // gifts again.
      countDownSeconds = CycleSeconds();
      countWatch = 0;
      OfferWatch();
    }
    if (Text* t = timerLabel.get()) t->SetText(PanelShopControl::FormatCountDown(countDownSeconds));
    co_await WaitForSecondsRealtime{1};
    countDownSeconds -= 1;
    co_await WaitForNextFrame{};
  }
}

void FreeGiftController::ShowResult() {
  Text* t = txtResult.get();
  if (!t) return;
  t->SetText(NOT_AVAILABLE);
  t->gameObject()->SetActive(true);
}

void FreeGiftController::NotAvaiableVideo() {
  // A video that failed to show never closes: the countdown goes on.
  showVideo = false;
  ShowResult();
}

void FreeGiftController::WatchNow() {
  // Checked here as well as by the greyed button, so no caller can start a video beyond the limit.
  if (GameData::GetFreeGiftReceiveOut() >= maxTotalWatch) return;
  IronsourceController* ads = IronsourceController::instance_;
  if (ads && ads->IsLoadedVideoReward()) {
    // Set before the ad is asked for, so the countdown holds from the start. Both the failure and
    // the last callback clear it; the reward callback doesn't.
    showVideo = true;
    LogEventFireBase::LogEventRewardAds(true, SCENARIO);
    // The ad may outlast the panel, so its callbacks go through a Ref and do nothing once the
    // panel is destroyed.
    Ref<FreeGiftController> self(this);
    ads->ShowVideoReward(
        [self] {
          if (FreeGiftController* c = self.get()) c->THIS_OnZEPBonusHandler();
        },
        [self] {
          if (FreeGiftController* c = self.get()) c->NotAvaiableVideo();
        },
        [self] {
          if (FreeGiftController* c = self.get()) c->showVideo = false;
        });
    return;
  }
  // Stays greyed until a VideoAvailable event, a new cycle or a reopening brings OfferWatch back.
  GreyWatch();
  LogEventFireBase::LogEventRewardAds(false, SCENARIO);
  ShowResult();
}

void FreeGiftController::THIS_OnZEPBonusHandler() {
  // Counts on from the saved number rather than countWatch, which is not loaded from the save when
  // the panel opens mid-cycle.
  const int watched = GameData::GetFreeGiftReceiveOut() + 1;
  GameData::SetFreeGiftReceiveOut(watched);
  countWatch = watched;
  // Has to precede SetCongratulation: the gifts step their counts on this event, and the tiles are
  // chosen by those counts.
  EventDispatcherExtension::PostEvent(this, EventID::FreeGift);
  if (countWatch >= maxTotalWatch) {
    if (GameDataController* gdc = GameDataController::Instance) gdc->SetCanShowPopupFreeGift(1);
    GreyWatch();
  }
  SetCongratulation();
  if (UIGameController* hud = UIGameController::instance) hud->PanelShopControl_evBuyItem();
  if (PanelShopControl* shop = PanelShopControl::instance) shop->SetInfo();
}

void FreeGiftController::AddTile(int icon, int amount) {
  Transform* parent = content.get();
  TemplateRef tile = Resources::LoadTemplate(CONGRA_TILE);
  // Without a tile parent or a template no tile is added, but the reward itself has already been
  // paid by the gift.
  if (!parent || !tile) return;
  GameObject* g = Instantiate(tile, parent);
  // The tile is the reward's icon over its amount.
  if (auto* img = g->GetComponentInChildren<Image>())
    img->SetSprite(icon >= 0 && size_t(icon) < imgShowCongratulation.size() ? imgShowCongratulation[size_t(icon)] : "");
  if (auto* t = g->GetComponentInChildren<Text>()) t->SetText(std::to_string(amount));
}

void FreeGiftController::FindCongratulation() {
  // A congratulation panel made without this panel in mind: its tiles go in
  // "ContentCongra" and its close button is the collect button.
  UIMainMenuController* host = UIMainMenuController::instance;
  GameObject* panel = host ? host->panelShowCongra.get() : nullptr;
  if (!panel) return;
  // Only an unset field is searched for, so one assigned beforehand is kept. Passing true includes
  // inactive children, as the panel may still be hidden at this point.
  if (!content.get())
    for (Transform* t : panel->GetComponentsInChildren<Transform>(true))
      if (t->gameObject()->name == "ContentCongra") content = t;
  if (!btnCollect.get())
    for (Button* b : panel->GetComponentsInChildren<Button>(true))
      if (b->gameObject()->name == "BtnClosePanelCongratulation") btnCollect = b;
}

void FreeGiftController::SetCongratulation() {
  FindCongratulation();
  UIMainMenuController* host = UIMainMenuController::instance;
  if (host) {
    host->ShowCongratulation();
    // Over the free gift, which may itself sit over the shop.
    if (GameObject* p = host->panelShowCongra.get()) p->transform()->SetAsLastSibling();
  }
  // Only what this video completed: the tiles of an earlier video go.
  if (Transform* parent = content.get()) {
    // A copy of the child list, so destroying the children cannot disturb the loop over them.
    const std::vector<Transform*> old = parent->children();
    for (Transform* child : old) Destroy(child->gameObject());
  }

  // Sums by kind, so gifts completed together share a tile. One giving 2 mushrooms and 2 flowers
  // yields two tiles, each reading 2.
  auto tally = [this](InitFreeGift::TypeItem kind, int amount) {
    if (kind == InitFreeGift::coin) numberCoins += amount;
    else if (kind == InitFreeGift::mush) numberMushs += amount;
    else if (kind == InitFreeGift::flower) numberFlowers += amount;
  };
  for (const Ref<InitFreeGift>& ref : lstGift) {
    InitFreeGift* g = ref.get();
    // Equality picks out the gifts this video completed. One finished earlier has been counted
    // past its total, such as 3 against 2, and is skipped; this relies on CountVideo not capping
    // the live count.
    if (!g || g->countWatchCurrent != g->totalWatch) continue;
    tally(g->type, g->total1);
    tally(g->type1, g->total2);
  }
  if (numberCoins > 0) AddTile(0, numberCoins);
  if (numberMushs > 0) AddTile(1, numberMushs);
  if (numberFlowers > 0) AddTile(2, numberFlowers);
  // The sums are fields, so they are cleared here or the next video's tiles would include these
  // amounts.
  numberCoins = numberMushs = numberFlowers = 0;

  // After the cycle's last video, collecting closes the free gift panel too. The listener's id is
  // kept so that OnDisable can take it off the shared button.
  if (countWatch >= maxTotalWatch) {
    if (Button* b = btnCollect.get()) {
      Ref<GameObject> panel(gameObject());
      collectListeners_.push_back(b->onClick.AddListener([panel] {
        if (UIMainMenuController* h = UIMainMenuController::instance) h->CloseCongra();
        if (GameObject* p = panel.get()) p->SetActive(false);
      }));
    }
  }
}

// ---------------------------------------------------------------- time differences

namespace {
TimeSpan Span(const DateTime& oldTime, const DateTime& newTime) { return newTime - oldTime; }
}  // namespace

int64_t CheckTimeAction::CaculateTime(const DateTime& oldTime, const DateTime& newTime) {
  const TimeSpan s = Span(oldTime, newTime);
  // Built from the span's parts, dropping any fraction of a second: 1 day 2:03:04 gives 86400 +
  // 7200 + 180 + 4 = 93784.
  return int64_t(s.Days()) * 86400 + int64_t(s.Hours()) * 3600 + int64_t(s.Minutes()) * 60 + s.Seconds();
}

int64_t CheckTimeAction::CaculateHour(const DateTime& oldTime, const DateTime& newTime) {
  const TimeSpan s = Span(oldTime, newTime);
  // The same span gives 24 + 2 = 26 hours; the minutes are dropped, not rounded.
  return int64_t(s.Days()) * 24 + s.Hours();
}

int64_t CheckTimeAction::CaculateMinute(const DateTime& oldTime, const DateTime& newTime) {
  const TimeSpan s = Span(oldTime, newTime);
  // Here it gives 1440 + 120 + 3 = 1563 minutes.
  return int64_t(s.Days()) * 1440 + int64_t(s.Hours()) * 60 + s.Minutes();
}
