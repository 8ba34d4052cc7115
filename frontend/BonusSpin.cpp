/*
 * Settles the coins offered when a level ends: a tile picked by a timed run gives the base, a
 * video multiplies it, and a lost level has its own video offer. Run lights the tiles and posts
 * FinishSpinReward; GetMoreSpin hears it, runs the multiplier and offers the video button. The
 * video and the no-thanks button both pass through ElementRewardSpin::Settle, whose noThanks flag
 * lets just the first of them count. The multiplier sits in
 * SpinDatePickerDemoScript::percentReward, set directly in the fixed mode and read off the snapped
 * label otherwise.
 */
#include "frontend/BonusSpin.h"

#include <algorithm>
#include <string>

#include "core/EventDispatcher.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/Helper.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "frontend/UIGameController.h"
#include "player/EventLog.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}

void ShowText(const Ref<Text>& t, const std::string& message) {
  if (Text* x = t.get()) {
    x->gameObject()->SetActive(true);
    x->SetText(message);
  }
}

IronsourceController* Ads() { return IronsourceController::instance_; }

// In C++ % keeps the sign of a negative left operand; the second step lifts the result into 0 to n
// - 1. For a = -1 and n = 4 it gives (-1 + 4) % 4 = 3. n must be positive.
int FloorMod(int a, int n) { return ((a % n) + n) % n; }

// A missing picker also gives false, so a caller that needs the picker tests the reference itself,
// as ActionRewardSucces does.
bool Settled(const Ref<ElementRewardSpin>& r) {
  ElementRewardSpin* s = r.get();
  return s && s->noThanks;
}

}  // namespace

// ---------------------------------------------------------------- coin tiles

int SetTextElemetReward::WinReward() {
  GameController* gc = GameController::Instance;
  if (!gc) return 0;
  return gc->CoinsRewardWin() / 2 - GameData::totalCoinsCollect;
}

void SetTextElemetReward::Start() {
  // The cast drops the fraction: 0.75 of 150 is 112.5 and becomes 112. LitCoins reads this stored
  // number, so the payment agrees with the label.
  coinsReward = int(percent * float(WinReward()));
  if (Text* t = txtCoins.get()) t->SetText("+" + std::to_string(coinsReward));
}

// ---------------------------------------------------------------- tile picker

bool ElementRewardSpin::CheckLevelShowMaxSpin() { return GameData::GetLevelUnlock() < FIXED_BELOW_LEVEL; }

void ElementRewardSpin::Start() {
  // The fixed step ends on the same tile each time; a random step changes the number of steps and
  // so the tile. At 0.15 s the run makes 20 steps and stops on index 19 % 3 = 1, the second tile.
  timerWait = CheckLevelShowMaxSpin() ? FIXED_STEP : Random::Range(0.1f, 0.25f);
  StartRoutine(Run());
}

// Goes over all the glows so that the previous one goes out. lit_ has to change together with
// them, since LitCoins pays from it.
void ElementRewardSpin::Light(int index) {
  for (size_t i = 0; i < objTarget.size(); ++i) Show(objTarget[i], int(i) == index);
  lit_ = index;
}

int ElementRewardSpin::LitCoins() const {
  const int i = std::max(lit_, 0);
  if (size_t(i) >= objTarget.size()) return 0;
  // The amount is found by climbing from the glow to its parent, which carries
  // SetTextElemetReward. A glow moved deeper in the hierarchy would yield 0.
  GameObject* light = objTarget[size_t(i)].get();
  Transform* tile = light ? light->transform()->parent() : nullptr;
  auto* reward = tile ? tile->gameObject()->GetComponent<SetTextElemetReward>() : nullptr;
  return reward ? reward->coinsReward : 0;
}

Routine ElementRewardSpin::Run() {
  // The run is over once its time is reached: the fixed 0.2 s steps make 15
  // and end on the third tile, whatever the float sums round to.
  constexpr float EPSILON = 1e-4f;
  while (timer + EPSILON <= totalTime && !noThanks) {
    if (indexTarget > 2) indexTarget = 0;
    timer += timerWait;
    Light(indexTarget);
    ++indexTarget;
    // The wait follows the lighting, so the last tile has been lit for a full step before the
    // event goes out.
    co_await WaitForSeconds{timerWait};
  }
  // Settling during the wait has already fixed coinsGet. Leaving here keeps that amount and posts
  // no event, so the multiplier run does not start.
  if (noThanks) co_return;
  coinsGet = LitCoins();
  finished_ = true;
  EventDispatcherExtension::PostEvent(this, EventID::FinishSpinReward);
}

// The test and the set have no suspension between them, so of two callers just one gets true. That
// caller alone may pay or hand over the coins.
bool ElementRewardSpin::Settle() {
  if (noThanks) return false;
  noThanks = true;
  coinsGet = LitCoins();
  return true;
}

void ElementRewardSpin::NoThanks() {
  if (!Settle()) return;
  const int c = coinsGet;
  int multiplier = 0;
  if (GetMoreSpin* m = moreSpin.get())
    if (SpinDatePickerDemoScript* s = m->spin.get()) multiplier = s->percentReward;
  // Before the list ever snapped the multiplier is 0: the extra is never
  // below the base, so the double-reward button cannot take coins away.
  const int high = std::max(c, c * (multiplier - 1));
  // With a base of 100 and x5, high is 100 * 4 = 400, so the extra starts at 100 and can grow
  // towards 400. With a multiplier of 0 the product is -100 and high falls back to 100.
  GameData::levelCompleteBonus = Random::Range(c, high + 1);
  GameData::levelReward = c;
  EventLog::Emit("spin_reward", "no_thanks " + std::to_string(c));
  StartRoutine(Helper::StartAction(
      [] {
        if (UIGameController* hud = UIGameController::instance) {
          hud->CloseSpinReward();
          hud->ShowLevelCompletePanel();
        }
      },
      0.1f));
  // The panel is settled by now, so a later VideoAvailable cannot lift this cover: OpenButton
  // returns early.
  if (GetMoreSpin* m = moreSpin.get()) m->CoverButton();
}

// ---------------------------------------------------------------- multiplier

void GetMoreSpin::Start() {
  if (ElementRewardSpin::CheckLevelShowMaxSpin()) {
    checkSpinMax = true;
    if (SpinDatePickerDemoScript* s = spin.get()) s->percentReward = FIXED_MULTIPLIER;
  } else {
    timerWait = Random::Range(0.2f, 0.4f);
  }
  Ref<GetMoreSpin> self(this);
  // Registered once in Start and kept until OnDestroy, so the event can arrive while the panel is
  // disabled. OnFinishSpin tests for that before it starts a routine.
  finishListener_ = EventDispatcherExtension::RegisterListener(this, EventID::FinishSpinReward, [self](const std::any&) {
    if (GetMoreSpin* m = self.get()) m->OnFinishSpin();
  });
}

void GetMoreSpin::OnEnable() {
  OpenButton();
  Ref<GetMoreSpin> self(this);
  videoListener_ = EventDispatcherExtension::RegisterListener(this, EventID::VideoAvailable, [self](const std::any&) {
    if (GetMoreSpin* m = self.get()) m->OpenButton();
  });
}

void GetMoreSpin::OnDisable() { EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_); }

void GetMoreSpin::OnDestroy() {
  // The bus may be gone first when the scene unloads; a new one is not made for this.
  if (finishListener_ && EventDispatcher::HasInstance())
    EventDispatcherExtension::RemoveListener(this, EventID::FinishSpinReward, finishListener_);
}

void GetMoreSpin::OpenButton() {
  // A settled panel offers nothing more.
  if (Settled(rewardSpin)) return;
  // The first call, from the panel opening, leaves the cover in place. Later calls lift it even
  // while the tiles or the multiplier still run, which is why a video can pay before
  // FinishSpinReward.
  if (clicked >= 1) Show(imgChoice, false);
  ++clicked;
  if (Animator* a = anim.get()) a->SetEnabled(true);
}

void GetMoreSpin::CoverButton() {
  Show(imgChoice, true);
  if (Animator* a = anim.get()) a->SetEnabled(false);
}

void GetMoreSpin::Offer() {
  // Offer is called after a delay, and the panel may have been settled meanwhile; the cover must
  // then stay.
  if (Settled(rewardSpin)) return;
  offered_ = true;
  Show(imgChoice, false);
  if (Animator* a = anim.get()) a->SetEnabled(true);
}

void GetMoreSpin::OnFinishSpin() {
  if (!isActiveAndEnabled()) return;
  StartRoutine(MultiplierRun());
}

Routine GetMoreSpin::MultiplierRun() {
  if (!checkSpinMax) {
    // The time is tested before each step, so the run may pass timeTotal. At 0.4 s it steps at 0,
    // 0.4, 0.8 and 1.2, four steps ending at 1.6 s; with a distance of 94 the content moves 376
    // units to the left.
    while (timer <= timeTotal && timerWait > 0) {
      timer += timerWait;
      if (RectLayout* c = content.get()) c->anchoredPosition.x -= distance;
      co_await WaitForSeconds{timerWait};
    }
    // The list snaps to the item nearest its centre, which sets the multiplier.
  } else {
    // Not awaited: the strip moves for 2 s alongside the 1.75 s wait below. Both end in Offer, and
    // the second call repeats the same settings.
    StartRoutine(MoveFixedStrip());
  }
  co_await WaitForSeconds{OFFER_DELAY};
  Offer();
}

Routine GetMoreSpin::MoveFixedStrip() {
  RectLayout* c = content.get();
  if (!c) co_return;
  const float from = c->anchoredPosition.x;
  float t = 0;
  while (t < FIXED_MOVE_SECONDS) {
    co_await WaitForNextFrame{};
    // The clamp makes the last k exactly 1, so the strip stops on FIXED_END_X even after a long
    // frame. Halfway, k = 0.5 gives ease = 0.75: from 0 the strip is then at -246.75.
    t = std::min(FIXED_MOVE_SECONDS, t + Time::deltaTime);
    // Fetched again after each wait, because the content may have been destroyed while the routine
    // was suspended.
    RectLayout* x = content.get();
    if (!x) co_return;
    const float k = t / FIXED_MOVE_SECONDS;
    const float ease = 1 - (1 - k) * (1 - k);  // slows into its stop
    x->anchoredPosition.x = from + (FIXED_END_X - from) * ease;
  }
  Offer();
}

void GetMoreSpin::CallVideoReward() {
  // Settled by the video or the no-thanks button: one payment per panel.
  if (Settled(rewardSpin)) return;
  IronsourceController* ads = Ads();
  if (ads && ads->IsLoadedVideoReward()) {
    Ref<GetMoreSpin> self(this);
    ads->ShowVideoReward(
        [self] {
          if (GetMoreSpin* m = self.get()) m->ActionRewardSucces();
        },
        [self] {
          if (GetMoreSpin* m = self.get()) m->NotAvaiable();
        },
        [] {});
    LogEventFireBase::LogEventRewardAds(true, SCENARIO);
  } else {
    // The cover is not final here: the panel is still unsettled, so the next VideoAvailable lifts
    // it through OpenButton.
    CoverButton();
    LogEventFireBase::LogEventRewardAds(false, SCENARIO);
    ShowText(txtResult, NOT_AVAILABLE);
  }
}

void GetMoreSpin::NotAvaiable() { ShowText(txtResult, NOT_AVAILABLE); }

void GetMoreSpin::ActionRewardSucces() {
  ElementRewardSpin* picker = rewardSpin.get();
  // A video paying after the no-thanks button pays nothing more; one paying
  // while the tiles still run takes the tile lit now.
  if (!picker || !picker->Settle()) return;
  SpinDatePickerDemoScript* s = spin.get();
  if (checkSpinMax && s) s->percentReward = FIXED_MULTIPLIER;
  const int base = picker->coinsGet;
  // A base of 100 with x5 adds 500 coins at once. The level-complete values below get the plain
  // base of 100, without the multiplier.
  const int coins = base * (s ? s->percentReward : 0);
  GameData::AddCoin(coins);
  GameData::levelReward = base;
  GameData::levelCompleteBonus = base;
  ShowText(picker->txtSucess, "Get " + std::to_string(coins) + " coins");
  Show(btnNoThanks, false);
  EventLog::Emit("spin_reward", "video " + std::to_string(coins));
  if (UIGameController* hud = UIGameController::instance) hud->ShowCoins();
  StartRoutine(Helper::StartAction(
      [] {
        if (UIGameController* hud = UIGameController::instance) {
          hud->CloseSpinReward();
          hud->ShowLevelCompletePanel();
        }
      },
      CLOSE_DELAY));
  CoverButton();
  LogEventFireBase::LogEarnVirtualCurrency(coins, "reward_spin", "reward_spin", GameData::levelComplete,
                                           GameData::eventXMas);
}

// ---------------------------------------------------------------- list picker

void MaxSpinReward::Start() {
  if (ElementRewardSpin::CheckLevelShowMaxSpin()) return;
  Show(item, true);
  if (RectLayout* c = content.get()) {
    Transform* t = c->transform();
    // Child 0 is kept. Going down from the last child leaves the lower indices valid while
    // children are removed.
    for (int i = t->childCount() - 1; i >= 1; --i) Destroy(t->GetChild(i)->gameObject());
  }
  if (ListView* l = loop.get()) l->SetEnabled(true);
  // Activated last: the picker's Start fills the list, which shares this content, so the fixed
  // labels have to be dealt with first.
  if (SpinDatePickerDemoScript* s = controllerSpin.get()) s->gameObject()->SetActive(true);
}

int SpinDatePickerDemoScript::ValueAt(int index) { return FloorMod(index, 4) + 1; }

// The label is one above the value: ValueAt(3) is 4 and reads as times 5. percentReward holds the
// number shown, not the value.
std::string SpinDatePickerDemoScript::LabelOf(int value) { return SIGN + std::to_string(value + 1); }

void SpinDatePickerDemoScript::RegisterItemTemplate() {
  if (Resources::HasTemplate(ITEM_TEMPLATE)) return;
  Resources::RegisterTemplate(ITEM_TEMPLATE, [](GameObject& root) {
    auto* rl = root.AddComponent<RectLayout>();
    rl->sizeDelta = {90, 70};
    auto* label = GameObject::Create("Text", root.transform());
    auto* lr = label->AddComponent<RectLayout>();
    lr->anchorMin = {0, 0};
    lr->anchorMax = {1, 1};
    lr->sizeDelta = {0, 0};
    auto* t = label->AddComponent<Text>();
    t->fontSize = 44;
    t->color = Color::White();
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
  });
}

void SpinDatePickerDemoScript::Start() {
  ListView* list = mLoopListViewHour.get();
  if (!list) return;
  RegisterItemTemplate();
  Ref<SpinDatePickerDemoScript> self(this);
  // Attached before the list is filled and scrolled, so that a snap raised by ScrollTo below
  // already reaches OnSnapped.
  list->onSnapped.AddListener([self](int index) {
    if (SpinDatePickerDemoScript* s = self.get()) s->OnSnapped(index);
  });
  list->InitList(0, Resources::LoadTemplate(ITEM_TEMPLATE), [self](int index, GameObject* item) {
    const int v = ValueAt(index);
    if (SpinDatePickerDemoScript* s = self.get()) s->val = v;
    if (Text* t = item->GetComponentInChildren<Text>(true)) t->SetText(LabelOf(v));
  });
  // The label under the pointer at rest counts from the start, so a video
  // taken before the first run still pays the multiplier shown.
  list->ScrollTo(0);
}

void SpinDatePickerDemoScript::OnSnapped(int index) {
  mCurSelectedHour = ValueAt(index);
  ListView* list = mLoopListViewHour.get();
  if (!list) return;
  const Color orange = Color::FromBytes(248, 82, 13, 255);
  for (GameObject* item : list->ShownItems())
    if (Text* t = item->GetComponentInChildren<Text>(true)) t->color = orange;
  GameObject* snapped = list->ShownItem(index);
  Text* t = snapped ? snapped->GetComponentInChildren<Text>(true) : nullptr;
  if (!t) return;
  const size_t at = t->text.find(SIGN);
  if (at == std::string::npos) return;
  try {
    // The sign takes two bytes in UTF-8, so its byte length is skipped, not one character; the
    // rest, such as "5", is the multiplier. If the number cannot be parsed, the previous
    // percentReward stays.
    percentReward = std::stoi(t->text.substr(at + std::string(SIGN).size()));
  } catch (...) {
  }
}

// ---------------------------------------------------------------- fail reward

int RewardDie::CoinsReward() {
  GameController* gc = GameController::Instance;
  const int win = gc ? gc->CoinsRewardWin() / 2 - GameData::totalCoinsCollect : 0;
  // With 30 coins collected and a win reward of 200 the sum is 30 + 10 + 40 = 80. Without a
  // controller the middle part is 0.
  return GameData::totalCoinsCollect + int(0.05 * double(win)) + 40;
}

void RewardDie::Start() {
  coins = CoinsReward();
  if (Text* t = txtCoins.get()) t->SetText("+" + std::to_string(coins));
}

void RewardDie::OnEnable() {
  Reopen();
  Ref<RewardDie> self(this);
  videoListener_ = EventDispatcherExtension::RegisterListener(this, EventID::VideoAvailable, [self](const std::any&) {
    if (RewardDie* r = self.get()) r->Reopen();
  });
}

void RewardDie::OnDisable() {
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_);
  StopRoutine(fade_);
}

void RewardDie::Reopen() {
  if (Button* b = btnReward.get()) {
    b->SetInteractable(true);
    if (Animator* a = b->GetComponent<Animator>()) a->SetEnabled(true);
  }
  Show(btnDoneReward, false);
}

void RewardDie::UseUp() {
  Button* b = btnReward.get();
  // Does nothing unless both the button and its done cover exist, so the button is not disabled
  // without the cover to show why.
  if (!b || !btnDoneReward.get()) return;
  Show(btnDoneReward, true);
  if (Animator* a = b->GetComponent<Animator>()) a->SetEnabled(false);
  b->SetInteractable(false);
}

void RewardDie::ShowResult(const std::string& message) {
  // A fade still running would go on changing the new message, so it is stopped before the colour
  // is reset.
  StopRoutine(fade_);
  if (Text* t = txtResult.get()) t->color = Color::White();
  ShowText(txtResult, message);
}

void RewardDie::WatchReward() {
  // A used-up offer waits for the next video.
  if (Button* b = btnReward.get(); b && !b->interactable()) return;
  IronsourceController* ads = Ads();
  if (ads && ads->IsLoadedVideoReward()) {
    Ref<RewardDie> self(this);
    ads->ShowVideoReward(
        [self] {
          if (RewardDie* r = self.get()) r->SuccesReward();
        },
        [self] {
          if (RewardDie* r = self.get()) r->NotAvaiableVideo();
        },
        [] {});
    LogEventFireBase::LogEventRewardAds(true, SCENARIO);
  } else {
    UseUp();
    ShowResult(NOT_AVAILABLE);
    LogEventFireBase::LogEventRewardAds(false, SCENARIO);
  }
}

// A failed show leaves the button usable for another tap, unlike the case with no video loaded,
// which calls UseUp.
void RewardDie::NotAvaiableVideo() { ShowResult(NOT_AVAILABLE); }

void RewardDie::SuccesReward() {
  const int amount = CoinsReward();
  GameData::AddCoin(amount);
  GameData::SetCoinAddReward(amount);
  ShowResult("Get " + std::to_string(amount) + " coins");
  // The video may end after the panel was closed; the coins are still paid, but a routine is
  // started just on an active object. It comes after ShowResult, which stops whatever fade_ holds.
  if (isActiveAndEnabled()) fade_ = StartRoutine(GameData::FadeText(0, 2, txtResult));
  UseUp();
  EventLog::Emit("fail_reward", std::to_string(amount));
  if (UIGameController* hud = UIGameController::instance) hud->ShowCoins();
  LogEventFireBase::LogEarnVirtualCurrency(amount, "level_reward", "rewards_fail_x2", GameData::level,
                                           GameData::eventXMas);
}
