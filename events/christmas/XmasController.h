#pragma once
// The Christmas event on the main menu: the pack earned with rewarded videos
// (counted across sessions) and its countdown to the event's end, the
// days-left button of the Christmas window, and the one-tap gift panel.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "services/RemoteConfigManager.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// Marks an object that belongs to the event; it has no behaviour of its own.
class EnableEvent : public engine::Behaviour {};

class XmasController : public engine::Behaviour {
 public:
  static constexpr const char* SCENARIO = "reward_xmas_event";
  static constexpr const char* SOURCE = "event_xmas";

  engine::Ref<engine::GameObject> panelXmas, btnEvent, notVideo, claim;
  engine::Ref<engine::Text> txtTimer, txtTimeLeft, txtCurrentReward;
  int totalCoins = 1000;
  int powers = 7;
  int bombs = 3;
  int skinId = 3;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The pack's video button.
  void BuyReward();
  // The remote settings are ready: with the event on, the status again,
  // with one countdown running at a time.
  void RemoteConfigReady();

  void UpdateXmasStatus();
  void SetTextCurrentReward();

  // "TIME LEFT: " and the time left, as the event button shows it; without
  // the prefix when `prefix` is false. Fractions of a second are dropped.
  static std::string FormatTimeLeft(double seconds, bool prefix = true);
  // The videos the pack costs: the remote price, at least one.
  static int VideoPrice();

 private:
  engine::Routine CountDown();
  void OnVideoWatched();
  void Grant();
  void ShowNotVideo();
  engine::RoutineHandle countDown_;
  RemoteConfigReadyEvent::Handle readyHandle_ = 0;
};

// The Christmas map button: its festive look and the days left of the
// Christmas window, until the window ends ("stop_time_noel" then keeps it off).
class UIXMasButton : public engine::Behaviour {
 public:
  static constexpr const char* KEY_STOP_TIME = "stop_time_noel";

  std::string imgNormal, imgNoel;
  engine::Ref<engine::Image> image;  // the button's picture; empty: the object's own Image
  engine::Ref<engine::Text> txtDaysLeft;
  double seconds = 0;
  float endTimexmas = 0;

  void Start() override;
  void OnDisable() override;

  // "1 Day left", "2 Days left": whole days, cut down.
  static std::string DaysLeftText(double seconds);
  static void SetStopTimeNoel(int value);
  static int GetStopTimeNoel();

 private:
  engine::Routine CountDays();
};

// The Christmas gift: one tap pays 500 coins, 2 bombs and 3 power items.
class NoelEvent : public engine::Behaviour {
 public:
  static constexpr int COINS = 500, BOMBS = 2, POWERS = 3;
  static inline std::function<void()> acClaimCoin;

  void Start() override;
  void ClaimButton();
};
