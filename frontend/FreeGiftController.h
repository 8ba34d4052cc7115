#pragma once
// The free gift: a ladder of gifts paid for with rewarded videos. Every
// video moves every gift one step on; a gift pays its two rewards when its
// own number of videos is reached. The ladder runs in cycles of
// "free_gift_timer_duration_hours" hours aligned to the first open, with at
// most maxTotalWatch videos a cycle, and a countdown to the cycle's end.
#include <cstdint>
#include <string>
#include <vector>

#include "core/EventCallback.h"
#include "engine/clock/DateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

// One gift of the ladder.
class InitFreeGift : public engine::Behaviour {
 public:
  enum TypeItem { none = 0, coin = 1, mush = 2, flower = 3 };

  int total1 = 0, total2 = 0;
  TypeItem type = none, type1 = none;
  int totalWatch = 1;
  int id = 0;  // its index in the ladder
  engine::Ref<engine::Text> txtTitle, txtCurrentWatch;
  int countWatchCurrent = 0;
  engine::Ref<engine::GameObject> imgIndexWatch, imgRecived;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Reads the saved count and shows the count, the marks and the title.
  void UpdateUI();
  // "x" and the amount the gift's tile shows.
  std::string Title() const;
  // One video watched: counts it, and pays the gift when it completes.
  void CountVideo();

 private:
  void ShowCount();
  static void Pay(TypeItem kind, int amount);
  EventCallback giftListener_;
  bool listening_ = false;
};

class FreeGiftController : public engine::Behaviour {
 public:
  static inline FreeGiftController* instance = nullptr;

  static constexpr const char* SCENARIO = "free_gift";
  static constexpr const char* NOT_AVAILABLE = "Video is not available. Please try again";

  float hours = 6;
  double countDownSeconds = 0;
  engine::Ref<engine::Text> timerLabel, txtResult;
  engine::Ref<engine::Transform> content;  // the reward tiles on the congratulation panel
  int maxTotalWatch = 6;
  std::vector<engine::Ref<InitFreeGift>> lstGift;
  int countWatch = 0;
  // Tile icons: [0] coins, [1] power items, [2] bombs.
  std::vector<std::string> imgShowCongratulation{"coin", "mushroom", "fire_flower"};
  int numberCoins = 0, numberMushs = 0, numberFlowers = 0;
  engine::Ref<engine::Button> btnWatch, btnCollect;
  bool showVideo = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The watch button.
  void WatchNow();
  // Lets a held countdown run again.
  void ContinueTime();

  // Starts the cycle again: every gift back to 0, the counts and the
  // cycle's end saved.
  void ResetFreeGift();
  // The cycle's length in seconds.
  double CycleSeconds() const;
  // Seconds from `now` to the end of the cycle that holds it, for a cycle
  // of `cycle` seconds aligned to `firstOpen`; in (0, cycle].
  static double SecondsLeft(const engine::DateTime& firstOpen, const engine::DateTime& now, double cycle);

  // The reward of a watched video.
  void THIS_OnZEPBonusHandler();
  void NotAvaiableVideo();

 private:
  engine::Routine CountDown();
  void OfferWatch();
  void GreyWatch();
  void ShowResult();
  void SetCongratulation();
  void AddTile(int icon, int amount);
  void FindCongratulation();
  EventCallback videoListener_;
  engine::RoutineHandle countDown_;
  std::vector<int> collectListeners_;
};

// Differences between an old and a new time, sign kept.
class CheckTimeAction {
 public:
  CheckTimeAction() = delete;
  // Whole seconds of the span.
  static int64_t CaculateTime(const engine::DateTime& oldTime, const engine::DateTime& newTime);
  // Whole hours.
  static int64_t CaculateHour(const engine::DateTime& oldTime, const engine::DateTime& newTime);
  // Whole minutes.
  static int64_t CaculateMinute(const engine::DateTime& oldTime, const engine::DateTime& newTime);
};
