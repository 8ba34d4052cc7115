#pragma once
// The game's analytics catalogue: one operation per event. Each builds the
// event's ordered parameters, hands it to the analytics service and, for
// most events, a copy to the social network's app events. Main thread only;
// logging never fails towards the caller.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/Param.h"

class LogEventFireBase {
 public:
  LogEventFireBase() = delete;

  static void StartShowInter(bool has_ads);
  static void LogEventCheckInter(const std::string& position);
  static void LogEarnVirtualCurrency(int value, const std::string& source, const std::string& sourceItem, int level,
                                     const std::string& eventxMas);
  static void LogSpendVirtualCurrency(const std::string& itemGame, int coins, int level,
                                      const std::string& categorize, const std::string& eventmas);
  static void LogPassLevel(int lv);
  static void LogLevelEnd(bool pass, int duration_seconds, int stars, int level, int initialCoins, int shootCount);
  static void LogBuyEvent(const std::string& itemType, float price);
  static void LogEarnItem(const std::string& source, const std::string& item, int value);
  static void LogEventButton(const std::string& screenName, const std::string& buttonName);
  static void LogRevive(const std::string& source, int position, int level);
  static void LogEventRewardAds(bool hasVideo, const std::string& scenarios);
  static void LogEventLevelUp();
  static void LogEventLevelStart(int level);
  static void LogEventLevelSkip(int duration_second, int coins_shoot);
  static void LogEventDeath(int level, int currentDeath, int posXDie, const std::string& isNoel);
  static void EventUseItem(const std::string& game_status);
  static void LogShootCoinPosition(int coinsPrice, int posX, int level);
  static void LogEventFinishQuest(const std::string& name);

  // True when the device reports any network reachability.
  static bool CheckInternet();
  // Replaces the reachability probe (tests); an empty function restores the
  // real one, which looks for any network interface up besides loopback.
  static void SetReachabilityProbe(std::function<bool()> probe);

  // The one place that hands an event to the analytics service.
  static void InternalLogFirebase(std::string_view eventName, std::vector<sdk::Param> parameters);

  // "True" or "False", the way booleans travel as text.
  static std::string BoolText(bool value) { return value ? "True" : "False"; }

 private:
  // Analytics, then the social copy with the same parameters.
  static void LogBoth(std::string_view eventName, std::vector<sdk::Param> parameters);
  static void LogSocial(std::string_view eventName, std::vector<sdk::AppEventParam> parameters);
  // "xmas_" + name in the Christmas mode.
  static std::string LevelEventName(std::string_view name);
};
