/*
 * Supplies the game's tunable settings. InitRemoteConfig gives the built-in defaults to the
 * settings service and starts a fetch; FetchComplete then activates a successful answer, updates
 * GameData::totalTime and tells the subscribers. Reads go through GetConfig, which puts the
 * default in place of a remote value of the wrong kind or range. It also falls back to the
 * built-in table itself, so a known key has a value even before InitRemoteConfig.
 */
#include "services/RemoteConfigManager.h"

#include <algorithm>
#include <chrono>

#include "core/GameData.h"
#include "engine/clock/Clock.h"
#include "engine/clock/DateTime.h"
#include "engine/core/Log.h"
#include "sdk/Services.h"
#include "services/AppVersion.h"

// Handles come from a counter rather than a position in the list, so removing one handler leaves
// the others' handles valid.
RemoteConfigReadyEvent::Handle RemoteConfigReadyEvent::Subscribe(std::function<void()> handler) {
  std::lock_guard lock(mutex);
  Handle handle = nextHandle++;
  handlers.emplace_back(handle, std::move(handler));
  return handle;
}

// Returns false for a handle that is unknown or already removed, so a second call does no harm.
bool RemoteConfigReadyEvent::Unsubscribe(Handle handle) {
  std::lock_guard lock(mutex);
  auto it = std::find_if(handlers.begin(), handlers.end(), [handle](const auto& h) { return h.first == handle; });
  if (it == handlers.end()) return false;
  handlers.erase(it);
  return true;
}

bool RemoteConfigReadyEvent::HasSubscribers() const {
  std::lock_guard lock(mutex);
  return !handlers.empty();
}

std::size_t RemoteConfigReadyEvent::SubscriberCount() const {
  std::lock_guard lock(mutex);
  return handlers.size();
}

// Works from a copy of the list: a handler added during the raise waits for the next one, and a
// handler removed during it by an earlier handler still runs this once.
void RemoteConfigReadyEvent::Raise() const {
  std::vector<std::function<void()>> snapshot;
  {
    std::lock_guard lock(mutex);
    for (const auto& h : handlers) snapshot.push_back(h.second);
  }
  // Called outside the lock: a handler may unsubscribe itself.
  for (const auto& handler : snapshot) {
    if (handler) handler();
  }
}

// The handle counter is left alone, so a handle from before the clear cannot match a later
// subscriber.
void RemoteConfigReadyEvent::Clear() {
  std::lock_guard lock(mutex);
  handlers.clear();
}

namespace {

constexpr std::string_view LEVEL_DURATION = "level_duration";
constexpr std::string_view FREE_GIFT_HOURS = "free_gift_timer_duration_hours";
constexpr std::string_view XMAS_END_DATE = "xmas_event_end_date";

// Fills all three typed forms from one value; a form it cannot be converted to becomes false or 0.
ConfigValue FromValue(const sdk::Value& value, sdk::ValueSource source) {
  return ConfigValue(sdk::ValueToBool(value).value_or(false), sdk::ValueToLong(value).value_or(0),
                     sdk::ValueToString(value), source);
}

// Why a remote value cannot be used in place of its default; empty when it can.
std::string Unusable(std::string_view key, const sdk::Value& def, const sdk::IRemoteSettings& rs) {
  // The type of the default decides what the remote value must be.
  if (std::holds_alternative<int64_t>(def)) {
    int64_t v = rs.GetLong(key);
    // The flag describes the most recent typed read, so it must be checked before another read is
    // made.
    if (rs.LastConversionFailed()) return "is not a whole number";
    // These two are durations: a remote level_duration of 0 is a valid whole number but is still
    // refused, and 360 is used.
    if ((key == LEVEL_DURATION || key == FREE_GIFT_HOURS) && v <= 0) return "must be above 0";
  } else if (std::holds_alternative<bool>(def)) {
    // The result is dropped; the read is made only to set the conversion flag.
    rs.GetBool(key);
    if (rs.LastConversionFailed()) return "is not a boolean";
  } else if (key == XMAS_END_DATE) {
    if (!engine::DateTime::Parse(rs.GetString(key))) return "is not a date and time";
  }
  return {};
}

}  // namespace

// Each entry gives both the fallback and, through its type, the check made on the remote value, so
// keep the int64_t and bool types when editing. The table is built once and stays put, which lets
// FindDefault return pointers into it.
const std::vector<std::pair<std::string, sdk::Value>>& RemoteConfigManager::Defaults() {
  static const std::vector<std::pair<std::string, sdk::Value>> defaults = {
      {"level_duration", int64_t{360}},
      {"latest_version", std::string(TAMSO_VERSION)},
      {"selected_character", std::string("tamso")},
      {"free_gift_timer_duration_hours", int64_t{6}},
      {"event_xmas", true},
      {"first_interstitial_level", int64_t{1}},
      {"interstitial_frequency_seconds", int64_t{30}},
      {"shoot_price", int64_t{30}},
      {"popup_rate_first_level", int64_t{10}},
      {"popup_rate_frequency", int64_t{10}},
      {"event_xmas_end_timestamp", int64_t{1577923200}},
      {"free_lucky_spin_interval_seconds", int64_t{43200}},
      {"duration_suggest_connect_fb_hours", int64_t{24}},
      {"enable_suggest_connect_fb", false},
      {"x2_bullet_enabled", true},
      {"xmas_event_end_date", std::string("2021-01-11 23:55:05")},
      {"xmas_event_enabled", false},
      {"xmas_event_video_price", int64_t{8}},
      {"add_coins_after_spin", int64_t{100}},
      {"total_ads_buy_all_bullets", int64_t{15}},
  };
  return defaults;
}

const sdk::Value* RemoteConfigManager::FindDefault(std::string_view key) {
  for (const auto& [name, value] : Defaults()) {
    if (name == key) return &value;
  }
  return nullptr;
}

void RemoteConfigManager::InitRemoteConfig() {
  // Set before the fetch, so the reads made on completion can already find them.
  sdk::Services::RemoteSettings().SetDefaults(Defaults());
  FetchData();
}

void RemoteConfigManager::FetchData() {
  // The callback ignores its status argument because FetchComplete asks the service for the last
  // status.
  sdk::Services::RemoteSettings().FetchAsync(std::chrono::seconds(FETCH_CACHE_SECONDS),
                                             [](sdk::FetchStatus) { FetchComplete(); });
}

// The order matters: activation comes first so that totalTime is read from the new values, and
// totalTime is set before the handlers run. They are told after a failed fetch too, so nobody
// waiting for settings is left hanging.
void RemoteConfigManager::FetchComplete() {
  sdk::IRemoteSettings& rs = sdk::Services::RemoteSettings();
  switch (rs.LastFetchStatus()) {
    case sdk::FetchStatus::Success: rs.ActivateFetched(); break;
    case sdk::FetchStatus::Failure: break;  // the defaults stay in force
    case sdk::FetchStatus::Pending: break;
  }
  GameData::totalTime = static_cast<float>(GetConfig(LEVEL_DURATION).LongValue());
  if (OnRemoteConfigReadyListener.HasSubscribers()) OnRemoteConfigReadyListener.Raise();
}

// A key the service does not hold comes from the built-in table, and one missing there too gives
// an empty ConfigValue. Remote values with a default are checked first; without a default there is
// no expected type to check against.
ConfigValue RemoteConfigManager::GetConfig(std::string_view key) {
  const sdk::IRemoteSettings& rs = sdk::Services::RemoteSettings();
  const sdk::Value* def = FindDefault(key);
  if (!rs.HasValue(key)) {
    return def ? FromValue(*def, sdk::ValueSource::Default) : ConfigValue();
  }
  const sdk::ValueSource source = rs.GetSource(key);
  if (def && source == sdk::ValueSource::Remote) {
    if (std::string why = Unusable(key, *def, rs); !why.empty()) {
      // GetConfig may meet the same bad value on many reads, hence the once-only log.
      engine::Log::ErrorOnce("remote setting \"" + std::string(key) + "\" = \"" + rs.GetString(key) + "\" " + why +
                             "; using the default \"" + sdk::ValueToString(*def) + "\"");
      return FromValue(*def, sdk::ValueSource::Default);
    }
  }
  bool b = rs.GetBool(key);
  int64_t l = rs.GetLong(key);
  return ConfigValue(b, l, rs.GetString(key), source);
}

bool RemoteConfigManager::XmasEventEnabled() {
  std::string endText = GetConfig(XMAS_END_DATE).StringValue();
  std::optional<engine::DateTime> end = engine::DateTime::Parse(endText);
  // GetConfig has already replaced an unreadable remote date, so this covers text from another
  // source. The dereference relies on xmas_event_end_date staying in Defaults().
  if (!end) end = engine::DateTime::Parse(sdk::ValueToString(*FindDefault(XMAS_END_DATE)));
  if (!end) return false;
  engine::DateTime now = engine::Clocks::TamperResistant()->Now();
  double secondsLeft = (*end - now).TotalSeconds();
  // Both conditions must hold: time left and the flag on. At the exact end moment secondsLeft is 0
  // and the event is over.
  return secondsLeft > 0 && GetConfig("xmas_event_enabled").BooleanValue();
}

int RemoteConfigManager::XmasPackVideoPrice() {
  return static_cast<int>(GetConfig("xmas_event_video_price").LongValue());
}

// Starts no fetch: it judges by the last status and calls back before returning. A pending fetch
// counts as an error, just like a failed one, and either callback may be empty.
void RemoteConfigManager::GetConfigLive(std::string_view key,
                                        const std::function<void(const ConfigValue&)>& onSuccess,
                                        const std::function<void()>& onError) {
  if (sdk::Services::RemoteSettings().LastFetchStatus() == sdk::FetchStatus::Success) {
    if (onSuccess) onSuccess(GetConfig(key));
  } else if (onError) {
    onError();
  }
}
