/*
 * Turns game happenings into named events with ordered parameters. Most go through LogBoth, which
 * converts the list for the social network and then sends both copies; a few go to analytics alone
 * or send the social side a different list. Several events read GameData when they are logged, so
 * callers must update or reset that state with this in mind. Parameter names and event names are
 * what the receiving services see, so renaming one breaks continuity with earlier data.
 */
#include "services/LogEventFireBase.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <mutex>
#include <optional>

#include "core/GameData.h"
#include "engine/core/Log.h"
#include "sdk/Services.h"

namespace {

using sdk::AppEventParam;
using sdk::Param;

Param Int(std::string name, int64_t v) { return Param{std::move(name), v}; }
Param Text(std::string name, std::string v) { return Param{std::move(name), std::move(v)}; }
// Booleans travel as the text "True" or "False", not as numbers.
Param Bool(std::string name, bool v) { return Param{std::move(name), LogEventFireBase::BoolText(v)}; }

// Asks the system for its interface list and stops at the first match. It shows that a link is up,
// not that a server can be reached; a failed query counts as offline.
bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* it = list; it; it = it->ifa_next) {
    const unsigned flags = it->ifa_flags;
    // Loopback is normally up even with no network, so counting it would report a connection on an
    // offline device.
    if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
      up = true;
      break;
    }
  }
  // The loop breaks instead of returning so that the list is freed on both outcomes.
  freeifaddrs(list);
  return up;
}

// Holds the replacement probe; an empty function means CheckInternet uses AnyInterfaceUp.
std::function<bool()>& ReachabilityProbe() {
  static std::function<bool()> probe;
  return probe;
}

}  // namespace

bool LogEventFireBase::CheckInternet() {
  const auto& probe = ReachabilityProbe();
  return probe ? probe() : AnyInterfaceUp();
}

void LogEventFireBase::SetReachabilityProbe(std::function<bool()> probe) { ReachabilityProbe() = std::move(probe); }

void LogEventFireBase::InternalLogFirebase(std::string_view eventName, std::vector<Param> parameters) {
  sdk::Services::Analytics().LogEvent(eventName, std::move(parameters));
}

void LogEventFireBase::LogSocial(std::string_view eventName, std::vector<AppEventParam> parameters) {
  sdk::Services::Social().LogAppEvent(eventName, std::nullopt, std::move(parameters));
}

void LogEventFireBase::LogBoth(std::string_view eventName, std::vector<Param> parameters) {
  // The social SDK takes whole numbers as 32-bit values; ours are ints already.
  std::vector<AppEventParam> social = sdk::ToAppEventParams(parameters);
  // The social list has to be built before this line, because the move gives the parameters away.
  InternalLogFirebase(eventName, std::move(parameters));
  LogSocial(eventName, std::move(social));
}

// In the Christmas mode "level_end" becomes "xmas_level_end"; otherwise the name stays as it is.
std::string LogEventFireBase::LevelEventName(std::string_view name) {
  return (GameData::isNoel ? "xmas_" : "") + std::string(name);
}

void LogEventFireBase::StartShowInter(bool has_ads) {
  InternalLogFirebase("start_show_inter", {Bool("has_ads", has_ads), Bool("internet_available", CheckInternet())});
}

void LogEventFireBase::LogEventCheckInter(const std::string& position) {
  LogBoth("interstitial_impression", {Text("position", position)});
}

// The caller supplies the prefix, and GameData::isNoel is not consulted: "xmas_" gives
// "xmas_earn_virtual_currency", an empty string gives the plain name.
void LogEventFireBase::LogEarnVirtualCurrency(int value, const std::string& source, const std::string& sourceItem,
                                              int level, const std::string& eventxMas) {
  LogBoth(eventxMas + "earn_virtual_currency",
          {Int("value", value), Text("source", source), Text("source_item", sourceItem), Int("level", level)});
}

void LogEventFireBase::LogSpendVirtualCurrency(const std::string& itemGame, int coins, int level,
                                               const std::string& categorize, const std::string& eventmas) {
  LogBoth(eventmas + "spend_virtual_currency",
          {Text("item_name", itemGame), Int("coins", coins), Text("categorize", categorize), Int("level", level)});
}

// Only levels 5 and 10 are milestones, giving "pass_level5" and "pass_level10"; other levels
// return without logging.
void LogEventFireBase::LogPassLevel(int lv) {
  if (lv != 5 && lv != 10) return;
  const std::string name = "pass_level" + std::to_string(lv);
  InternalLogFirebase(name, {});
  LogSocial(name, {});
}

// The two lists are built separately because they differ: the social copy has no initial_coins,
// uses another order and passes the boolean itself rather than its text.
void LogEventFireBase::LogLevelEnd(bool pass, int duration_seconds, int stars, int level, int initialCoins,
                                   int shootCount) {
  const std::string name = LevelEventName("level_end");
  InternalLogFirebase(name, {Int("level", level), Bool("pass", pass), Int("duration_seconds", duration_seconds),
                             Int("star", stars), Int("shoot_count", shootCount),
                             Int("initial_coins", initialCoins)});
  LogSocial(name, {AppEventParam("level", int64_t{level}), AppEventParam("shoot_count", int64_t{shootCount}),
                   AppEventParam("pass", pass), AppEventParam("duration_seconds", int64_t{duration_seconds}),
                   AppEventParam("star", int64_t{stars})});
}

// The price is not sent. Level, money and time are read from GameData at this moment, so whether
// the coins include the purchase depends on when the caller logs it.
void LogEventFireBase::LogBuyEvent(const std::string& itemType, float /*price*/) {
  LogBoth("purchase_success", {Text("type", itemType), Int("level", GameData::GetLevelUnlock()),
                               Int("money", GameData::GetCoin()),
                               Int("cout_time", GameData::GetTimeByDay())});
}

void LogEventFireBase::LogEarnItem(const std::string& source, const std::string& item, int value) {
  LogBoth("earn_item", {Text("source", source), Text("item", item), Int("value", value)});
}

void LogEventFireBase::LogEventButton(const std::string& screenName, const std::string& buttonName) {
  LogBoth("tab_button", {Text("screen", screenName), Text("name", buttonName)});
}

// Goes to analytics only. The position is sent as text, while the level stays a number.
void LogEventFireBase::LogRevive(const std::string& source, int position, int level) {
  InternalLogFirebase("revive", {Text("revive_by", source), Text("position", std::to_string(position)),
                                 Int("level", level), Text("mode", GameData::isNoel ? GameData::eventXMas : "normal")});
}

void LogEventFireBase::LogEventRewardAds(bool hasVideo, const std::string& scenarios) {
  // Probed once, so the log line and the event report the same answer.
  const bool internet = CheckInternet();
  engine::Log::Info("internet show reward " + BoolText(internet));
  LogBoth("watch_rewarded_ads",
          {Bool("has_video", hasVideo), Text("scenarios", scenarios), Bool("internet_available", internet)});
}

// Sends the number after the current one: with GameData::level at 4 the event carries 5.
// LogEventLevelSkip sends the stored number unchanged.
void LogEventFireBase::LogEventLevelUp() {
  LogBoth(LevelEventName("level_up"), {Int("level", GameData::level + 1)});
}

void LogEventFireBase::LogEventLevelStart(int level) { LogBoth(LevelEventName("level_start"), {Int("level", level)}); }

void LogEventFireBase::LogEventLevelSkip(int duration_second, int coins_shoot) {
  LogBoth(LevelEventName("level_skip"), {Int("level", GameData::level), Int("duration_second", duration_second),
                                         Int("coins_shoot", coins_shoot)});
}

// Here isNoel is a text prefix for the event name, not the flag of the same name in GameData.
void LogEventFireBase::LogEventDeath(int level, int currentDeath, int posXDie, const std::string& isNoel) {
  LogBoth(isNoel + "player_death", {Int("level", level), Int("current_death", currentDeath), Int("position", posXDie)});
}

// The two use counters pick the event. With 2 bombs and 0 mushrooms it is use_item1 with count 2;
// with 2 and 1 it is use_item12 with count_item1 2 and count_item2 1. When neither is above zero
// nothing is logged. The counters are not cleared here.
void LogEventFireBase::EventUseItem(const std::string& game_status) {
  const int bombs = GameData::itemBombUse;
  const int mushrooms = GameData::itemMushUse;
  if (bombs > 0 && mushrooms == 0) {
    LogBoth("use_item1", {Text("status", game_status), Int("count", bombs)});
  } else if (bombs == 0 && mushrooms > 0) {
    LogBoth("use_item2", {Text("status", game_status), Int("count", mushrooms)});
  } else if (bombs > 0 && mushrooms > 0) {
    LogBoth("use_item12", {Text("status", game_status), Int("count_item1", bombs), Int("count_item2", mushrooms)});
  }
}

// The GameData::eventXMas prefix goes on the level parameter's name, while the event name stays
// the same.
void LogEventFireBase::LogShootCoinPosition(int coinsPrice, int posX, int level) {
  InternalLogFirebase("shoot_coin_position", {Text("coins_price", std::to_string(coinsPrice)),
                                              Text("position", std::to_string(posX)),
                                              Int(GameData::eventXMas + "level", level)});
}

void LogEventFireBase::LogEventFinishQuest(const std::string& name) {
  LogBoth("fnish_quest", {Int("level", GameData::level), Text("name", name)});
}
