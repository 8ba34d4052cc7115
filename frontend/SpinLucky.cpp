/*
 * Runs the lucky wheel: it takes payment for a spin, turns the wheel to an angle chosen beforehand
 * and pays the slot found there. Spin and the video callback both go through BeginSpin, Turn,
 * FinishSpin and Pay; a screen closed in mid-turn reaches the same FinishSpin through SettleNow.
 * The saved free slot and the time of the last free spin are shared with the badge, NotifySpin,
 * whose countdown is paused while the wheel is open. While isCoroutine is true the wheel is idle
 * and Update refreshes the buttons; BeginSpin clears it until the spin is settled.
 */
#include "frontend/SpinLucky.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/Saturating.h"
#include "core/SavedDate.h"
#include "core/StringConstant.h"
#include "engine/clock/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteSource.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "frontend/AchievementController.h"
#include "frontend/ButtonMenu.h"
#include "frontend/PanelShopControl.h"
#include "frontend/UIMainMenuController.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"
#include "services/RemoteConfigManager.h"

using namespace engine;

namespace {

constexpr const char* INTERVAL_KEY = "free_lucky_spin_interval_seconds";
constexpr const char* RISE_KEY = "add_coins_after_spin";
constexpr const char* SOURCE = "lucky_wheel";

// The wheel and the badge both stamp and measure time with this clock; mixing in another would
// make the countdown jump.
DateTime Now() { return Clocks::TamperResistant()->Now(); }

// The spin counters through the kept-alive controller; straight from the
// store (same keys, same defaults) in a scene started without it.
int SlotSpin() {
  if (GameDataController* c = GameDataController::Instance) return c->GetSlotSpin();
  return Prefs::GetInt(StringConstant::KEY::COUNT_SLOT, 1);
}
void SetSlotSpin(int v) {
  if (GameDataController* c = GameDataController::Instance) return c->SetSlotSpin(v);
  Prefs::SetInt(StringConstant::KEY::COUNT_SLOT, v);
}
int CountSpin() {
  if (GameDataController* c = GameDataController::Instance) return c->GetCountSpin();
  return Prefs::GetInt(StringConstant::KEY::COUNT_SPIN, 0);
}
void AddCountSpin() {
  if (GameDataController* c = GameDataController::Instance) return c->SetCountSpin(1);
  Prefs::SetInt(StringConstant::KEY::COUNT_SPIN, saturating::Add(CountSpin(), 1));
}
// With nothing saved the default is the present moment, so no time has passed and a whole interval
// remains.
DateTime LastFreeSpin() {
  if (GameDataController* c = GameDataController::Instance) return c->GetDateTime(Constants::KEY::LAST_FREE_SPIN, Now());
  return saveddate::Read(Constants::KEY::LAST_FREE_SPIN, Now());
}
void StampFreeSpin() {
  if (GameDataController* c = GameDataController::Instance) return c->SetDateTime(Constants::KEY::LAST_FREE_SPIN, Now());
  saveddate::Write(Constants::KEY::LAST_FREE_SPIN, Now());
}
// The price back at its base; written only when it differs, since the
// refresh asks every frame.
void ResetPrice() {
  if (GameData::GetCoinsSpin() != SpinLucky::BASE_PRICE) GameData::SetCoinsSpin(SpinLucky::BASE_PRICE);
}

void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
void Interactable(Button* b, bool on) {
  if (b) b->SetInteractable(on);
}
Button* ButtonOf(const Ref<GameObject>& g) {
  GameObject* o = g.get();
  return o ? o->GetComponent<Button>() : nullptr;
}

// The menu's coin total after a charge or a pay.
void ShowCoins() {
  UIMainMenuController* host = UIMainMenuController::instance;
  if (!host) return;
  if (auto* menu = host->gameObject()->GetComponent<ButtonMenu>()) menu->RefreshCoins();
  else host->ShowTextCoins();
}

// Weighted landing from the fifth spin on: r from 1 to 149.
struct Band {
  // The highest r of the band. The bands are searched in order, so these must rise.
  int upTo;
  int angle;
};
// A band's width is its weight out of 149: r from 1 to 59 gives 1044, 70 to 115 gives 900, 140 and
// 141 give 792. Each angle is 720 plus a multiple of 36, the step between ten slots, and also a
// multiple of STEP_DEGREES, so the turn stops exactly on it. A change of section count or step
// needs new values here and in FIXED_TARGETS.
constexpr Band BANDS[] = {{59, 1044}, {64, 1008}, {67, 972}, {69, 936}, {115, 900},
                          {120, 864}, {139, 828}, {141, 792}, {144, 756}, {149, 720}};
// By slot these are 9, 0, 5 and 8; for the first, (1044 - 720) / 36 = 9.
constexpr int FIXED_TARGETS[] = {1044, 720, 900, 1008};  // the first four spins

}  // namespace

// ---------------------------------------------------------------------------
// The wheel

void SpinLucky::Awake() {
  isCoroutine = true;
  // Ten sections give 36 degrees. Zero sections leave 0, which SlotAt answers with -1 instead of
  // dividing by it.
  totalAngle = section != 0 ? 360 / section : 0;
  if (Button* b = btnSpin.get()) {
    Ref<SpinLucky> self(this);
    b->onClick.AddListener([self] {
      if (SpinLucky* s = self.get()) s->Spin();
    });
  }
  // The countdown in OnEnable needs this interval, so it is read on waking.
  secondsFreeSpin = float(RemoteConfigManager::GetConfig(INTERVAL_KEY).LongValue());
  addCoinsAfterSpin = int(RemoteConfigManager::GetConfig(RISE_KEY).LongValue());
  SetWheelAngle(0);
}

// With an interval of 3600 seconds and a free spin 3000 seconds ago this gives 600; zero or less
// means a free spin is due.
double SpinLucky::GetCountDownSeconds() const {
  return double(secondsFreeSpin) - Now().Subtract(LastFreeSpin()).TotalSeconds();
}

int SpinLucky::FreeSpins() { return SlotSpin(); }

// Counts 1 to 4 ignore r. After that r = 60 passes the band ending at 59 and stops at the one
// ending at 64, giving 1008, which is slot 8. An r above 149 falls back to the last band.
int SpinLucky::TargetAngle(int spinCount, int r) {
  if (spinCount >= 1 && spinCount <= 4) return FIXED_TARGETS[spinCount - 1];
  for (const Band& b : BANDS)
    if (r <= b.upTo) return b.angle;
  return BANDS[std::size(BANDS) - 1].angle;
}

// 1044 is 324 past the rest angle, and 324 / 36 gives slot 9. 1050 lies between two slots and 1080
// would be slot 10 of ten, so both give -1.
int SpinLucky::SlotAt(int angle) const {
  if (totalAngle <= 0) return -1;
  const int off = angle - REST_TURNS;
  if (off < 0 || off % totalAngle != 0 || off / totalAngle >= section) return -1;
  return off / totalAngle;
}

void SpinLucky::OnEnable() {
  finalAngle = 0;
  // The badge's countdown reads the last free spin, which is stamped only
  // when the wheel stops: left running, it would hand back the free spin
  // being used while the wheel turns.
  if (NotifySpin* n = noti.get()) n->Pause();
  // The saved slot count defaults to 1, so the very first spin is free even though this stamp
  // starts a full interval.
  if (!Prefs::HasKey(Constants::KEY::LAST_FREE_SPIN)) StampFreeSpin();
  if (GetCountDownSeconds() <= 0) {
    // Set to 1, not added to: intervals missed while away do not pile up.
    SetSlotSpin(1);
    GameData::SetCoinsSpin(BASE_PRICE);
    coinsSpin = BASE_PRICE;
  } else {
    coinsSpin = GameData::GetCoinsSpin();
  }
  countDownSeconds = GetCountDownSeconds();
  // Without this stop a second loop could run beside the first and take two seconds off for every
  // one.
  StopRoutine(countDown_);
  countDown_ = StartRoutine(CountDown());
  ShowTotalSlot();
  if (isCoroutine) RefreshButtons();
}

void SpinLucky::Update() {
  // During a spin this return keeps the buttons as BeginSpin locked them; a refresh would enable
  // them again.
  if (!isCoroutine) return;
  Interactable(btnSpin.get(), true);
  RefreshButtons();
}

void SpinLucky::RefreshButtons() {
  const bool free = FreeSpins() > 0;
  if (!free) {
    if (Text* t = txtSpinCoins.get()) t->SetText(std::to_string(coinsSpin) + " Coins");
    if (Text* t = txtTimer.get()) t->gameObject()->SetActive(true);
    Show(btnReward, true);
  } else {
    if (Text* t = txtSpinCoins.get()) t->SetText("Spin Free");
    Show(btnReward, false);
    if (Text* t = txtTimer.get()) t->gameObject()->SetActive(false);
    // A waiting free spin brings the price back to its base, so rises from earlier spins last only
    // until the next free one.
    ResetPrice();
    coinsSpin = BASE_PRICE;
  }
  Interactable(btnSpin.get(), free || GameData::GetCoin() >= coinsSpin);
}

void SpinLucky::ShowTotalSlot() {
  if (Text* t = txtTotalSlot.get()) t->SetText("Free spins: " + std::to_string(FreeSpins()));
}

Routine SpinLucky::CountDown() {
  for (;;) {
    // Tested below zero, so a value of exactly 0 stays for one more second. Refilling the interval
    // keeps this branch from running again on the next frame; once the free spin is used,
    // FinishSpin replaces the value with the time left from its stamp.
    if (countDownSeconds < 0) {
      SetSlotSpin(1);
      ShowTotalSlot();
      countDownSeconds = secondsFreeSpin;
      co_await WaitForNextFrame{};
      continue;
    }
    // The countdown stands still while a free spin waits, since the next interval starts only when
    // that spin has been used.
    if (FreeSpins() > 0) {
      co_await WaitForNextFrame{};
      continue;
    }
    if (Text* t = txtTimer.get()) t->SetText(PanelShopControl::FormatCountDown(countDownSeconds));
    co_await WaitForSecondsRealtime{1};
    // Counted by waiting, not read from the clock; OnEnable and FinishSpin bring it back in line
    // with the saved stamp.
    countDownSeconds -= 1;
    co_await WaitForNextFrame{};
  }
}

void SpinLucky::Spin() {
  if (turning_) return;
  if (FreeSpins() <= 0 && GameData::GetCoin() < coinsSpin) return;
  BeginSpin();
  turn_ = StartRoutine(Turn());
}

void SpinLucky::ClickRewardSpin() {
  if (turning_) return;
  // BeginSpin reads this flag to skip the coin charge, so it must be set before the video can pay.
  clickRewardSpin = true;
  IronsourceController* ads = IronsourceController::instance_;
  if (ads && ads->IsLoadedVideoReward()) {
    Ref<SpinLucky> self(this);
    ads->ShowVideoReward(
        [self] {
          SpinLucky* s = self.get();
          if (!s || s->turning_) return;
          s->BeginSpin();
          // Closed while the video played: the spin is settled at once, so
          // the watched video is never lost.
          if (s->isActiveAndEnabled()) s->turn_ = s->StartRoutine(s->Turn());
          else s->SettleNow();
        },
        [self] {
          if (SpinLucky* s = self.get()) s->NotLoadVideo();
        },
        [] {});
    LogEventFireBase::LogEventRewardAds(true, SCENARIO);
    return;
  }
  LogEventFireBase::LogEventRewardAds(false, SCENARIO);
  clickRewardSpin = false;
}

void SpinLucky::NotLoadVideo() {
  clickRewardSpin = false;
  GameObject* g = notVideo.get();
  if (!g) return;
  g->SetActive(true);
  Ref<GameObject> ref(g);
  if (!isActiveAndEnabled()) return;
  Invoke(
      [ref] {
        if (GameObject* o = ref.get()) o->SetActive(false);
      },
      NOT_VIDEO_SECONDS);
}

void SpinLucky::ShowPanelInfo() { Show(panelInfo, true); }
void SpinLucky::CloseInfo() { Show(panelInfo, false); }

// Fixes the whole outcome before the wheel moves: the payment is taken and the landing is stored
// in tempAngle. Turn only plays it out, which is why SettleNow can pay the right slot at any
// moment.
void SpinLucky::BeginSpin() {
  Show(btnClose, false);
  // Counted before the target is chosen, because TargetAngle expects 1 for the first spin.
  AddCountSpin();
  Interactable(btnSpin.get(), false);
  Interactable(ButtonOf(btnReward), false);
  if (FreeSpins() <= 0) {
    // The coins go at the old price and only then does the price rise: with a rise of 50, a spin
    // at 250 takes 250 and the next one costs 300. A video spin takes no coins but raises the
    // price as well.
    if (!clickRewardSpin) {
      LogEventFireBase::LogSpendVirtualCurrency("lucky_ticket", coinsSpin, 0, SOURCE, "");
      GameData::AddCoin(-coinsSpin);
      ShowCoins();
    }
    GameData::SetCoinsSpin(saturating::Add(GameData::GetCoinsSpin(), addCoinsAfterSpin));
    coinsSpin = GameData::GetCoinsSpin();
    spinWasFree_ = false;
  } else {
    // The free slot is spent now, but its time is stamped when the wheel stops; spinWasFree_
    // carries that over to FinishSpin.
    SetSlotSpin(0);
    ShowTotalSlot();
    spinWasFree_ = true;
  }
  isCoroutine = false;
  tempAngle = float(TargetAngle(CountSpin(), Random::Range(1, 150)));
  turning_ = true;
}

// Steps 12 degrees a frame, so a target of 720 takes 60 frames and 1044 takes 87; the duration
// follows the frame rate.
Routine SpinLucky::Turn() {
  while (tempAngle > float(finalAngle)) {
    finalAngle += STEP_DEGREES;
    SetWheelAngle(finalAngle);
    co_await WaitForEndOfFrame{};
  }
  FinishSpin(true);
}

void SpinLucky::SetWheelAngle(int angle) {
  GameObject* g = wheel.get() ? wheel.get() : gameObject();
  g->transform()->SetLocalEulerAngles({0, 0, float(angle)});
  // The slot labels stay upright and ride round with the wheel: slot i sits
  // i slots clockwise from the pointer at rest.
  RectLayout* layout = g->GetComponent<RectLayout>();
  if (!layout) return;
  const float radius = 0.34f * std::min(layout->sizeDelta.x, layout->sizeDelta.y);
  int i = 0;
  // Inactive labels are included so that i stays equal to the slot index. The labels must
  // therefore sit under the wheel in the order of itemSpins.
  for (InitItemSpin* label : g->GetComponentsInChildren<InitItemSpin>(true)) {
    if (RectLayout* l = label->gameObject()->GetComponent<RectLayout>()) {
      // 90 degrees is the top, under the pointer. At 1044, slot 9 gets 90 - 324 + 1044 = 810,
      // which is 90 again after two full turns.
      const float a = (90.0f - float(totalAngle * i) + float(angle)) * DEG2RAD;
      l->anchoredPosition = {radius * std::cos(a), radius * std::sin(a)};
    }
    ++i;
  }
}

void SpinLucky::SettleNow() {
  // The targets are whole degrees, so the cast loses nothing and SlotAt still finds the slot.
  finalAngle = int(tempAngle);
  SetWheelAngle(finalAngle);
  FinishSpin(false);
}

void SpinLucky::FinishSpin(bool withPopup) {
  // Cleared first, so that a disable during the steps below does not settle the same spin again.
  turning_ = false;
  // Read before finalAngle returns to 0. The picture is not turned back: it rests on the won slot
  // until the next turn begins.
  const int slot = SlotAt(finalAngle);
  if (withPopup) ReciveItem(slot);
  else Pay(slot, nullptr);  // settled out of sight: the same pay, no popup
  finalAngle = 0;
  Show(btnClose, true);
  if (withPopup) {
    Show(particleStop, true);
    if (GameObject* p = particleStop.get())
      if (auto* ps = p->GetComponent<ParticleSystem>()) ps->Play();
  }
  if (spinWasFree_) {
    StampFreeSpin();
    // The next free spin counts from this stamp, not from the opening.
    countDownSeconds = GetCountDownSeconds();
    spinWasFree_ = false;
  }
  AchievementController::Report(TypeQuest::spin);
  clickRewardSpin = false;
  Interactable(ButtonOf(btnReward), true);
  // With a popup, ReciveItem or ShowSuccessSpin gives the buttons back instead.
  if (!withPopup) isCoroutine = true;
}

// An index outside itemSpins, such as the -1 from SlotAt, pays nothing, and neither do the slot
// and character types. A null icon is allowed and means that no popup follows.
bool SpinLucky::Pay(int i, std::string* icon) {
  if (i < 0 || i >= int(itemSpins.size())) return false;
  const ItemSpin& it = itemSpins[size_t(i)];
  switch (it.type) {
    case TypeItem::bomb:
      // The flag picks the stock: true for bombs, false for power items.
      GameData::SetPowerItem(it.total, true);
      if (icon) *icon = sprIcon[0];
      LogEventFireBase::LogEarnItem(SOURCE, "bomb", it.total);
      return true;
    case TypeItem::mush:
      GameData::SetPowerItem(it.total, false);
      if (icon) *icon = sprIcon[1];
      LogEventFireBase::LogEarnItem(SOURCE, "power", it.total);
      return true;
    case TypeItem::coins:
      GameData::AddCoin(it.total);
      ShowCoins();
      if (icon) *icon = sprIcon[2];
      LogEventFireBase::LogEarnVirtualCurrency(it.total, SOURCE, "lucky_wheel_slot_" + std::to_string(it.total), 0,
                                              "");
      return true;
    case TypeItem::slot:
    case TypeItem::character:
      break;
  }
  return false;
}

// Pay comes first in the test below, so the reward is credited even when the wheel is out of
// sight. The popup only reports it, and losing the popup loses no reward.
void SpinLucky::ReciveItem(int i) {
  std::string icon;
  // Nothing paid, or out of sight: no popup, and the buttons come back at once.
  if (!Pay(i, &icon) || !isActiveAndEnabled()) {
    isCoroutine = true;
    return;
  }
  Ref<SpinLucky> self(this);
  const int total = itemSpins[size_t(i)].total;
  Invoke(
      [self, icon, total] {
        if (SpinLucky* s = self.get()) s->ShowSuccessSpin(icon, total);
      },
      POPUP_DELAY);
}

void SpinLucky::ShowSuccessSpin(const std::string& icon, int total) {
  // Set ahead of the null check, so the buttons come back even without a popup.
  isCoroutine = true;
  SuccesShowSpin* pop = sucessItem.get();
  if (!pop) return;
  pop->gameObject()->SetActive(true);
  if (Image* img = pop->imgIcon.get()) img->SetSprite(icon);
  if (Text* t = pop->txtTotal.get()) t->SetText("+ " + std::to_string(total));
  Show(particleStop, false);
}

void SpinLucky::OnDisable() {
  StopRoutine(countDown_);
  if (turning_) {
    // Closed while turning: the coins or the free spin are already spent,
    // so the spin lands where it was going and pays now.
    StopRoutine(turn_);
    SettleNow();
  }
  isCoroutine = true;
  // Last, because the badge reads the free slot and the stamp that SettleNow may just have
  // written.
  if (NotifySpin* n = noti.get()) n->CheckShowNoti();
}

// ---------------------------------------------------------------------------
// Slot labels, the popup and the badge

void InitItemSpin::Start() {
  if (Text* t = txtTotal.get()) t->SetText(std::to_string(total));
}

void SuccesShowSpin::CloseObject() { gameObject()->SetActive(false); }

void NotifySpin::OnEnable() { CheckShowNoti(); }

// With an interval of 3600 and 4000 seconds gone the result is -400, so the free slot is set. The
// old routine is stopped before a new one starts, which keeps a single countdown however often
// this is called.
void NotifySpin::CheckShowNoti() {
  const int64_t interval = RemoteConfigManager::GetConfig(INTERVAL_KEY).LongValue();
  const auto since = int64_t(Now().Subtract(LastFreeSpin()).TotalSeconds());
  countDownSeconds = interval - since;
  if (countDownSeconds <= 0) SetSlotSpin(1);
  Refresh();
  StopRoutine(countDown_);
  if (isActiveAndEnabled()) countDown_ = StartRoutine(CountDown());
}

void NotifySpin::Pause() { StopRoutine(countDown_); }

void NotifySpin::Refresh() {
  GameObject* g = noti.get();
  if (!g) return;
  g->SetActive(SpinLucky::FreeSpins() > 0 || GameData::GetCoin() >= SpinLucky::BASE_PRICE);
}

// The time left is taken from the clock on every round, so a long pause of the app is made good on
// the next one. If the spin is already due the loop is skipped, and setting the slot to 1 again
// changes nothing.
Routine NotifySpin::CountDown() {
  while (countDownSeconds > 0) {
    const int64_t interval = RemoteConfigManager::GetConfig(INTERVAL_KEY).LongValue();
    countDownSeconds = interval - int64_t(Now().Subtract(LastFreeSpin()).TotalSeconds());
    co_await WaitForSecondsRealtime{1};
  }
  SetSlotSpin(1);
  Refresh();
}

// ---------------------------------------------------------------------------
// The turning picture

void WheelImage::Draw(Renderer& r, const Rect& rect, float) const {
  const Color c = drawColor();
  if (c.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
  const SpriteData* s = sprite.empty() ? nullptr : FindSprite(sprite);
  SDL_Texture* tex = s ? r.Texture(*s) : nullptr;
  const float H = float(Screen::height);
  const float a = transform()->localEulerAngles().z * DEG2RAD;
  const float cs = std::cos(a), sn = std::sin(a);
  const float cx = rect.x + rect.width * 0.5f, cy = rect.y + rect.height * 0.5f;
  const SDL_Color col{c.R8(), c.G8(), c.B8(), c.A8()};
  // Turns a corner about the centre with y running upward, then subtracts from the screen height
  // because SDL's y runs down. At 90 degrees the middle of the right edge moves to the top, so
  // positive angles turn counterclockwise. The corner is scaled to the rectangle before it is
  // turned, which keeps a picture that is not square from being sheared.
  auto vertex = [&](float u, float v) {
    const float dx = (u - 0.5f) * rect.width, dy = (v - 0.5f) * rect.height;
    SDL_Vertex vx;
    vx.position = {cx + dx * cs - dy * sn, H - (cy + dx * sn + dy * cs)};
    vx.color = col;
    // v grows upward here while texture rows run downward, hence 1 - v.
    vx.tex_coord = {u, 1 - v};
    return vx;
  };
  r.DrawGeometry(tex, {vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)}, {0, 1, 2, 0, 2, 3});
}
