/*
 * Runs the daily reward from the calendar cells to the payout. Init builds one cell per calendar
 * day, and a claim posts today's index as an event that the cells listen to; the cell with that
 * index pays, marks itself received and adds tiles to the congratulation panel. The plain claim
 * posts at once, while the doubled one posts only from the video's reward callback. GameData holds
 * the count, the received marks and the claimed-now flag that both paths share. The index must be
 * posted before the count is raised, or the wrong cell would pay.
 */
#include "frontend/DailyController.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/EventDispatcher.h"
#include "core/EventID.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "frontend/UIMainMenuController.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"

using namespace engine;

namespace {

constexpr const char* SCENARIO = "reward_daily";
constexpr const char* NOT_AVAILABLE = "Video is not available";
// Zero-based, like idDay and the stored count: the seventh day is index 6.
constexpr int LAST_DAY = 6;
// The doubled-claim button's greyed look once the panel is closed.
const Color GREYED = Color::FromBytes(120, 104, 104);

// The instance can be null, so callers test the result before using it.
UIMainMenuController* Host() { return UIMainMenuController::instance; }

// The pointer form of any_cast gives null on another type instead of throwing. Cell days start at
// 0, so -1 matches no cell. The events must carry a plain int, or no cell pays.
int DayOf(const std::any& a) {
  if (const int* d = std::any_cast<int>(&a)) return *d;
  return -1;
}

}  // namespace

// ---- The calendar ---------------------------------------------------------

std::string DataDaily::TypeName(TypeItem type) {
  switch (type) {
    case TypeItem::coin: return "coin";
    case TypeItem::mush: return "mush";
    case TypeItem::flower: return "flower";
  }
  return "";
}

void InitCongration::InitShow(const std::string& sprite, const std::string& text) {
  if (Image* i = imgItem.get()) i->SetSprite(sprite);
  if (Text* t = txtTotal.get()) t->text = text;
}

// ---- One day --------------------------------------------------------------

void InitDayReward::Awake() { countDay = GameData::GetDailyRewardCount(); }

// The received mark waits a moment because Init instantiates the cell first and calls InitDay
// afterwards; read at once, idDay could still be its default 0. The Ref covers a cell destroyed
// before the delay ends.
void InitDayReward::OnEnable() {
  Ref<InitDayReward> self(this);
  Invoke(
      [self] {
        InitDayReward* c = self.get();
        if (!c) return;
        const bool received = GameData::IsDailyRewardReceived(c->idDay);
        if (Image* mark = c->imgRecived.get()) mark->gameObject()->SetActive(received);
        if (!received) return;
        const size_t frame = c->idDay == LAST_DAY ? 3 : 0;
        if (Image* b = c->imgBoder.get(); b && frame < c->lstImgBoder.size()) b->SetSprite(c->lstImgBoder[frame]);
      },
      0.01f);
}

// Both callbacks are kept because StopListening needs them to unregister. They reach the cell
// through a Ref, so an event that arrives after its destruction does nothing.
void InitDayReward::Start() {
  if (listening_) return;
  Ref<InitDayReward> self(this);
  onClaim_ = EventDispatcherExtension::RegisterListener(this, EventID::ClaimDailyReward, [self](const std::any& a) {
    if (InitDayReward* c = self.get()) c->ClaimDaily(DayOf(a));
  });
  onClaimx2_ = EventDispatcherExtension::RegisterListener(this, EventID::ClaimDailyRewardx2, [self](const std::any& a) {
    if (InitDayReward* c = self.get()) c->Claimx2(DayOf(a));
  });
  listening_ = true;
}

void InitDayReward::OnDestroy() { StopListening(); }

void InitDayReward::StopListening() {
  if (!listening_) {
    listening_ = true;  // a cell retired before it started never listens
    return;
  }
  EventDispatcherExtension::RemoveListener(this, EventID::ClaimDailyReward, onClaim_);
  EventDispatcherExtension::RemoveListener(this, EventID::ClaimDailyRewardx2, onClaimx2_);
  // listening_ stays true, so a later Start cannot register the retired cell again.
  onClaim_ = onClaimx2_ = EventCallback();
}

// The coin bands are not in index order: 150 gives icon 3, but 200 gives icon 1 and 300 gives icon
// 4. An index beyond lstItem falls back to keep, as an unknown type does. The icon is chosen when
// the cell is set up, so doubling a claim does not change it.
std::string InitDayReward::IconFor(const std::string& type, int amount, const std::string& keep) const {
  size_t i = 0;
  if (type == "coin") {
    if (amount <= 100) i = 0;
    else if (amount < 125 || (amount >= 175 && amount <= 200)) i = 1;
    else if (amount < 175) i = 3;
    else i = 4;
  } else if (type == "mush") {
    i = amount == 1 ? 2 : 7;
  } else if (type == "flower") {
    i = amount == 1 ? 5 : 6;
  } else {
    return keep;
  }
  return i < lstItem.size() ? lstItem[i] : keep;
}

// Leaves typeItemPower and _total2 at their defaults, so the second PayOne of a claim finds no
// known type and pays nothing.
void InitDayReward::InitDay(int day, const std::string& sprite, int amount, const std::string& type) {
  if (Text* t = txtDay.get()) t->text = "Day " + std::to_string(day + 1);
  if (Text* t = txtTotal1.get()) t->text = "+" + std::to_string(amount);
  idDay = day;
  typeItem = type;
  _total1 = amount;
  if (Image* i = item1.get()) i->SetSprite(IconFor(type, amount, sprite));
  MarkToday();
}

// The last day's version, which fills both reward slots. The ids and amounts set here are what
// ClaimDaily later pays, so the shown and the paid amounts come from the same arguments.
void InitDayReward::InitDay7(int day, const std::string& sprite1, const std::string& sprite2, int amount1, int amount2,
                             const std::string& type1, const std::string& type2) {
  if (Text* t = txtDay.get()) t->text = "Day " + std::to_string(day + 1);
  if (Text* t = txtTotal1.get()) t->text = "+" + std::to_string(amount1);
  if (Text* t = txtTotal2.get()) t->text = "+" + std::to_string(amount2);
  idDay = day;
  typeItem = type1;
  typeItemPower = type2;
  _total1 = amount1;
  _total2 = amount2;
  claimx2 = false;
  if (Image* i = item1.get()) i->SetSprite(IconFor(type1, amount1, sprite1));
  if (Image* i = item2.get()) i->SetSprite(IconFor(type2, amount2, sprite2));
  MarkToday();
}

// Needs idDay, so both init methods call it last. Received cells are left alone, since OnEnable's
// delayed step gives them their frame. countDay is the value read in Awake, not a live one.
void InitDayReward::MarkToday() {
  if (GameData::IsDailyRewardReceived(idDay)) return;
  Image* b = imgBoder.get();
  if (!b) return;
  if (countDay == LAST_DAY) {
    if (lstImgBoder.size() > 2) b->SetSprite(lstImgBoder[2]);
  } else if (countDay == idDay && !GameData::GetIsDailyRewardReceiveNow()) {
    if (lstImgBoder.size() > 1) b->SetSprite(lstImgBoder[1]);
  }
}

// Credits one reward, logs it and adds its tile. The coin log reads claimx2, so that flag must be
// set before a doubled payout. An unknown or empty type returns before the tile is added.
void InitDayReward::PayOne(const std::string& type, int amount, Image* icon) {
  if (type == "coin") {
    GameData::AddCoin(amount);
    LogEventFireBase::LogEarnVirtualCurrency(amount, "daily", claimx2 ? "daily_reward_x2" : "daily", 0, "");
  } else if (type == "mush") {
    GameData::SetPowerItem(amount, false);
    LogEventFireBase::LogEarnItem("daily", "power", amount);
  } else if (type == "flower") {
    GameData::SetPowerItem(amount, true);
    LogEventFireBase::LogEarnItem("daily", "bomb", amount);
  } else {
    return;
  }
  if (DailyController* d = DailyController::instance)
    d->AddCongraTile(icon ? icon->sprite : std::string(), "+" + std::to_string(amount));
}

// Every listening cell gets the event, and the id test picks the one that pays. The stored
// received mark makes a repeat do nothing, even on a cell rebuilt since. The coin display is
// refreshed only after both rewards are credited.
void InitDayReward::ClaimDaily(int id) {
  if (id != idDay || GameData::IsDailyRewardReceived(idDay)) return;
  PayOne(typeItem, _total1, item1.get());
  PayOne(typeItemPower, _total2, item2.get());
  if (UIMainMenuController* h = Host()) h->ShowTextCoins();
  GameData::SetDailyRewardReceived(id, true);
  claimx2 = false;
  _total1 = _total2 = 0;
}

// Doubles the totals, then takes the plain path. On the seventh day 300 coins and 2 flowers become
// 600 and 4. ClaimDaily's tests are repeated here so that a cell that will not pay keeps its
// totals unchanged.
void InitDayReward::Claimx2(int id) {
  if (id != idDay || claimx2 || GameData::IsDailyRewardReceived(idDay)) return;
  Log::Info("set recived");
  claimx2 = true;
  _total1 *= 2;
  _total2 *= 2;
  ClaimDaily(id);
}

// ---- The panel ------------------------------------------------------------

void DailyController::Awake() {
  SceneSingleton::Set(this, instance, "DailyController");
  Init();
}

void DailyController::OnDestroy() {
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_);
  SceneSingleton::Clear(this, instance);
}

// Each opening rebuilds the cells, so their frames and countDay follow the current GameData. The
// old listener is removed before the new one is registered, which keeps a single VideoAvailable
// callback.
void DailyController::OnEnable() {
  recived = false;
  Init();
  OpenClick();
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_);
  Ref<DailyController> self(this);
  videoListener_ = EventDispatcherExtension::RegisterListener(this, EventID::VideoAvailable, [self](const std::any&) {
    if (DailyController* d = self.get()) d->SetClaimx2Usable();
  });
}

void DailyController::OnDisable() {
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, videoListener_);
}

// Replaces all cells under content with new ones from the calendar. It runs from Awake and from
// each OnEnable, and returns early while content or data is not yet assigned.
void DailyController::Init() {
  Transform* box = content.get();
  DataDaily* calendar = data.get();
  if (!box || !calendar) return;
  for (Transform* child : box->children()) {
    // The old cells are gone at the end of the frame; a claim before then must not pay them.
    for (InitDayReward* c : child->gameObject()->GetComponentsInChildren<InitDayReward>(true)) c->StopListening();
    Destroy(child->gameObject());
  }
  const auto& days = calendar->lstInfoDaily;
  for (size_t d = 0; d < days.size(); ++d) {
    const auto& items = days[d].lstDataItemRecives;
    // The last entry, whatever the calendar's length, uses the wide cell and needs two rewards. A
    // day with too few is logged and skipped, and the days after it keep their own index.
    const bool last = d + 1 == days.size();
    if (items.empty() || (last && items.size() < 2)) {
      Log::ErrorOnce("DailyReward: day " + std::to_string(d) + " has too few rewards");
      continue;
    }
    TemplateRef t = Resources::LoadTemplate(last ? giftDay7 : dayNormal);
    if (!t) {
      Log::ErrorOnce("DailyReward: no cell template");
      continue;
    }
    GameObject* g = Instantiate(t, box);
    g->name = "Day" + std::to_string(d + 1);
    auto* cell = g->GetComponent<InitDayReward>();
    if (!cell) continue;
    const auto& a = items[0];
    if (last) {
      const auto& b = items[1];
      cell->InitDay7(int(d), a.img, b.img, a.total, b.total, DataDaily::TypeName(a.type), DataDaily::TypeName(b.type));
    } else {
      cell->InitDay(int(d), a.img, a.total, DataDaily::TypeName(a.type));
    }
  }
  LayOutCells();
}

// Two passes: the first breaks the cells into rows, the second places them. With width 740, gap
// 20, six cells of 170 and one of 360, four cells fill the first row exactly (4 x 170 + 3 x 20 =
// 740), and the other three fill the second (170 + 170 + 360 + 2 x 20 = 740).
void DailyController::LayOutCells() {
  // Rows as wide as the content allows, each centred, top to bottom.
  Transform* box = content.get();
  auto* area = box ? box->gameObject()->GetComponent<RectLayout>() : nullptr;
  if (!area) return;
  const float width = area->sizeDelta.x;
  // Starting with one row keeps rows.back() valid. The test for a non-empty row below lets a cell
  // wider than content still take a row of its own.
  std::vector<std::vector<RectLayout*>> rows(1);
  float used = 0;
  for (Transform* child : box->children()) {
    // Cells retired by Init stay among the children until the frame ends and must not take up
    // space.
    if (child->gameObject()->IsDestroyed()) continue;
    auto* l = child->gameObject()->GetComponent<RectLayout>();
    if (!l) continue;
    const float w = l->sizeDelta.x;
    if (!rows.back().empty() && used + cellSpacing + w > width) {
      rows.emplace_back();
      used = 0;
    }
    used += (rows.back().empty() ? 0 : cellSpacing) + w;
    rows.back().push_back(l);
  }
  float height = 0;
  for (const auto& row : rows) {
    float h = 0;
    for (RectLayout* l : row) h = std::max(h, l->sizeDelta.y);
    height += h;
  }
  height += cellSpacing * float(rows.size() - 1);
  // Positions are measured from content's centre. Two rows of 170 with a gap of 20 are 360 high,
  // so top starts at 180 and the row centres fall at 95 and -95.
  float top = height / 2;
  for (const auto& row : rows) {
    float w = 0, h = 0;
    for (RectLayout* l : row) {
      w += l->sizeDelta.x;
      h = std::max(h, l->sizeDelta.y);
    }
    // An empty row is tested for because size() is unsigned and 0 - 1 would wrap to a huge number.
    w += cellSpacing * float(row.size() > 0 ? row.size() - 1 : 0);
    float x = -w / 2;
    for (RectLayout* l : row) {
      l->anchorMin = l->anchorMax = l->pivot = {0.5f, 0.5f};
      l->anchoredPosition = {x + l->sizeDelta.x / 2, top - h / 2};
      x += l->sizeDelta.x + cellSpacing;
    }
    top -= h + cellSpacing;
  }
}

// A new player is let through whatever the two claimed flags say. ClaimDaily clears that state on
// the first accepted press, and from then on the flags decide.
bool DailyController::ClaimRefused() const {
  return (recived || GameData::GetIsDailyRewardReceiveNow()) && !GameData::GetIsNewPlayer();
}

void DailyController::ClaimDaily(int typeClaim) {
  if (ClaimRefused()) return;
  GameData::SetIsNewPlayer(false);
  countDay = GameData::GetDailyRewardCount();
  // The video path leaves before anything is marked as claimed; the reward handler does that. If
  // no video is loaded, the plain claim therefore stays open.
  if (typeClaim != 1) return CallShowVideo();
  recived = true;
  // The congratulation panel is shown before the event goes out, because the paying cell adds its
  // tiles to that panel.
  if (UIMainMenuController* h = Host()) h->ShowCongratulation();
  EventDispatcherExtension::PostEvent(this, EventID::ClaimDailyReward, countDay);
  // With a stored count of 2, the event carries 2, the cell with idDay 2 pays, and 3 is stored for
  // the next claim.
  GameData::SetDailyRewardCount(++countDay);
  GameData::SetDailyRewardTime(Clocks::TamperResistant()->Now());
  GameData::SetIsDailyRewardReceiveNow(true);
  if (UIMainMenuController* h = Host()) h->CloseDaily();
}

void DailyController::ShowRewardedAd() {
  // The same once-a-day test as the claim buttons: a video started here
  // after today's claim would move the cycle on without paying.
  if (ClaimRefused()) return;
  countDay = GameData::GetDailyRewardCount();
  CallShowVideo();
}

// Needs countDay set by the caller, as the reward handler uses it when the video is done. Without
// a loaded video it only shows the message.
void DailyController::CallShowVideo() {
  IronsourceController* ads = IronsourceController::instance_;
  if (ads && ads->IsLoadedVideoReward()) {
    LogEventFireBase::LogEventRewardAds(true, SCENARIO);
    Ref<DailyController> self(this);
    // The panel may be destroyed while the video plays, hence the Ref. The other two callbacks do
    // nothing, so the day stays unclaimed unless the first one runs.
    ads->ShowVideoReward(
        [self] {
          if (DailyController* d = self.get()) d->THIS_OnZEPBonusHandler();
        },
        [] {}, [] {});
    return;
  }
  if (Text* t = txtResult.get()) {
    t->text = NOT_AVAILABLE;
    t->gameObject()->SetActive(true);
  }
}

void DailyController::THIS_OnZEPBonusHandler() {
  // One reward per claim: a second report of the same video pays nothing more.
  if (recived) return;
  recived = true;
  GameData::SetDailyRewardTime(Clocks::TamperResistant()->Now());
  GameData::SetIsDailyRewardReceiveNow(true);
  if (UIMainMenuController* h = Host()) h->ShowCongratulation();
  // countDay still holds the index taken when the claim began, so the day that was offered is the
  // one paid. It is raised only after the event.
  EventDispatcherExtension::PostEvent(this, EventID::ClaimDailyRewardx2, countDay);
  GameData::SetDailyRewardCount(++countDay);
  if (UIMainMenuController* h = Host()) h->CloseDaily();
}

// Clears a message left from an earlier attempt and undoes the greying that CloseClick applied.
void DailyController::OpenClick() {
  if (Button* b = btnClaim.get()) b->gameObject()->SetActive(true);
  if (Text* t = txtResult.get()) t->gameObject()->SetActive(false);
  SetClaimx2Usable();
}

// The reverse of CloseClick, also run whenever VideoAvailable is posted. The scale is reset
// because the pulse may have left the button at another size.
void DailyController::SetClaimx2Usable() {
  Button* b = btnClaimx2.get();
  if (!b) return;
  if (auto* img = b->GetComponent<Image>()) img->color = Color::White();
  if (auto* pulse = b->GetComponent<ButtonPulse>()) pulse->SetEnabled(true);
  b->transform()->SetLocalScale({1, 1, 1});
  b->SetInteractable(true);
}

void DailyController::CloseClick() {
  Button* b = btnClaimx2.get();
  if (!b) return;
  if (auto* img = b->GetComponent<Image>()) img->color = GREYED;
  if (auto* pulse = b->GetComponent<ButtonPulse>()) pulse->SetEnabled(false);
  b->SetInteractable(false);
}

void DailyController::AddCongraTile(const std::string& sprite, const std::string& text) {
  Transform* box = contentCongra.get();
  if (!box) {
    // The congratulation panel is the host's; its tiles go in its "ContentCongra".
    UIMainMenuController* h = Host();
    GameObject* panel = h ? h->panelShowCongra.get() : nullptr;
    box = panel ? panel->transform()->Find("ContentCongra") : nullptr;
    // Kept for later tiles, so the lookup by name is not repeated while the Ref still resolves.
    if (box) contentCongra = box;
  }
  if (!box) return;
  TemplateRef t = Resources::LoadTemplate(imageCongra);
  if (!t) return;
  GameObject* g = Instantiate(t, box);
  if (auto* tile = g->GetComponent<InitCongration>()) tile->InitShow(sprite, text);
}

// ---- The x2 button's pulse ------------------------------------------------

void ButtonPulse::OnEnable() { t_ = 0; }

// The scale swings between 0.95 and 1.05 about every 1.26 seconds (2 pi / 5). Unscaled time keeps
// it beating while the game's time scale is 0.
void ButtonPulse::Update() {
  t_ += Time::unscaledDeltaTime;
  const float s = 1 + 0.05f * std::sin(t_ * 5);
  transform()->SetLocalScale({s, s, 1});
}

// Stopping in mid-beat would otherwise leave the button slightly too large or too small.
void ButtonPulse::OnDisable() { transform()->SetLocalScale({1, 1, 1}); }
