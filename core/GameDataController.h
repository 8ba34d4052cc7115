#pragma once
// The kept-alive game-data controller: coin prices by progress, day stamps,
// popup gates, spin counters and the one-time migration of the first save
// version. It lives in the boot scene, which is loaded once per run, and
// survives every scene change (there is no guard against a second copy).
#include <string_view>

#include "core/ItemInfo.h"
#include "engine/clock/DateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameDataController : public engine::Behaviour {
 public:
  // The price and score table; a component on this controller's own object.
  ItemInfo* item = nullptr;
  // The Christmas gift table, once the Christmas event provides it.
  engine::Ref<engine::Component> piecesNoel;

  // Set when the controller starts, cleared when it is destroyed.
  static inline GameDataController* Instance = nullptr;

  void Start() override;
  void OnDestroy() override;

  // The three prices by progress: base + lv * step, lv the highest unlocked
  // level minus 1, rounded down to a multiple of ten.
  void SetPriceNew();
  // The main menu's day check when it starts.
  void CheckTwoDay();
  // True when newDate's calendar date is at least `day` days after old's;
  // then "time_one_day" is stamped with now.
  bool CheckOneDayTime(const engine::DateTime& old, const engine::DateTime& newDate, int day);
  // True when today is a later calendar day than the last daily-reward claim.
  bool CheckTimeOneDay();
  // The daily reward's new-day check; true when a new day began.
  bool ResetDaily();
  // Copies the first save version's keys once.
  void MigrateData();

  int GetSlotSpin();
  void SetSlotSpin(int value);
  int GetCountSpin();
  void SetCountSpin(int n);  // adds n
  int GetCountDieShowHidden(int level);
  void AddCountDieShowHidden(int level, int n);
  engine::DateTime GetTimeSuggestConnectFB();
  void SetTimeSuggestConnectFB(const engine::DateTime& time);
  int GetCanShowPopupFreeGift();
  void SetCanShowPopupFreeGift(int value);
  engine::DateTime GetStartTime();  // now when never stamped

  // Packed dates as decimal text; missing, empty or damaged text reads as def.
  engine::DateTime GetDateTime(std::string_view key, const engine::DateTime& def);
  void SetDateTime(std::string_view key, const engine::DateTime& date);

  // The day cells of the daily calendar, days 0 to 6.
  static constexpr int DAILY_DAYS = 7;
  // Level numbers of the first save version stop below this.
  static constexpr int V1_LEVEL_LIMIT = 120;
};
