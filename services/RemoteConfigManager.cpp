/*
 * Turns remote settings into values the game can use without further checks. One table gives each
 * key its default, its kind and its range; the defaults registered with the service and the checks
 * on remote values both come from it, so the two cannot drift apart. InitRemoteConfig registers
 * the defaults and starts the fetch, whose completion activates the answer, refreshes the level
 * time and then raises the ready event. Reads go through GetConfig, which may be called before,
 * during or after that fetch.
 */
#include "services/RemoteConfigManager.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "core/GameData.h"
#include "engine/clock/Clock.h"
#include "engine/clock/DateTime.h"
#include "engine/core/Log.h"
#include "sdk/Services.h"
#include "services/AppVersion.h"

RemoteConfigReadyEvent::Handle RemoteConfigReadyEvent::Subscribe(std::function<void()> handler) {
  std::lock_guard lock(mutex);
  // Handles count up from 1 and Clear does not reset the counter, so a handle kept from before a
  // Clear cannot remove a later subscriber.
  Handle handle = nextHandle++;
  handlers.emplace_back(handle, std::move(handler));
  return handle;
}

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

void RemoteConfigReadyEvent::Raise() const {
  // Works on a copy of the list, so handlers can subscribe or unsubscribe freely during the raise.
  // A handler added meanwhile waits for the next raise, and one removed meanwhile is still called
  // in this one.
  std::vector<std::function<void()>> snapshot;
  {
    std::lock_guard lock(mutex);
    for (const auto& h : handlers) snapshot.push_back(h.second);
  }
  // Called outside the lock: a handler may unsubscribe itself.
  for (const auto& handler : snapshot) {
    // An empty function can be subscribed, and calling it would throw.
    if (handler) handler();
  }
}

void RemoteConfigReadyEvent::Clear() {
  std::lock_guard lock(mutex);
  handlers.clear();
}

namespace {

constexpr std::string_view LEVEL_DURATION = "level_duration";
constexpr std::string_view XMAS_END_DATE = "xmas_event_end_date";

constexpr int64_t INT_LIMIT = std::numeric_limits<int>::max();
// Whole seconds a float counts down one by one: the level clock is a float
// that loses one each second and is shown as an int.
constexpr int64_t FLOAT_WHOLE_SECONDS = int64_t{1} << 24;
// Hours whose seconds still fit an int.
constexpr int64_t MAX_HOURS = INT_LIMIT / 3600;
// Unix seconds up to the end of year 9999, the last date the clocks hold.
constexpr int64_t MAX_UNIX_SECONDS = 253402300799;

enum class Kind { Int, Bool, Text, Date };

// One remote key: its in-code default, how the game reads it and, for whole
// numbers, the range its readers can hold and its use needs.
struct RemoteKey {
  // Also the lookup key, compared by content in FindKey.
  const char* name;
  sdk::Value def;
  Kind kind;
  // Both bounds are inclusive and are read for Kind::Int alone; the other kinds leave them at 0.
  int64_t min = 0;
  int64_t max = 0;
};

// Built on first use and never changed, so the pointers FindKey returns stay valid. A new setting
// needs just a row here: Defaults() and the checks in GetConfig pick it up.
const std::vector<RemoteKey>& Keys() {
  static const std::vector<RemoteKey> keys = {
      {"level_duration", int64_t{360}, Kind::Int, 1, FLOAT_WHOLE_SECONDS},
      {"latest_version", std::string(TAMSO_VERSION), Kind::Text},
      {"selected_character", std::string("tamso"), Kind::Text},
      {"free_gift_timer_duration_hours", int64_t{6}, Kind::Int, 1, MAX_HOURS},
      {"event_xmas", true, Kind::Bool},
      {"first_interstitial_level", int64_t{1}, Kind::Int, 0, INT_LIMIT},
      {"interstitial_frequency_seconds", int64_t{30}, Kind::Int, 0, INT_LIMIT},
      {"shoot_price", int64_t{30}, Kind::Int, 0, INT_LIMIT},
      // The level rate subtracts the first level and divides by the
      // frequency (-1: every level, 0: the first only).
      {"popup_rate_first_level", int64_t{10}, Kind::Int, 0, INT_LIMIT},
      {"popup_rate_frequency", int64_t{10}, Kind::Int, -1, INT_LIMIT},
      {"event_xmas_end_timestamp", int64_t{1577923200}, Kind::Int, 0, MAX_UNIX_SECONDS},
      {"free_lucky_spin_interval_seconds", int64_t{43200}, Kind::Int, 0, INT_LIMIT},
      {"duration_suggest_connect_fb_hours", int64_t{24}, Kind::Int, 0, MAX_HOURS},
      {"enable_suggest_connect_fb", false, Kind::Bool},
      {"x2_bullet_enabled", true, Kind::Bool},
      {"xmas_event_end_date", std::string("2021-01-11 23:55:05"), Kind::Date},
      {"xmas_event_enabled", false, Kind::Bool},
      {"xmas_event_video_price", int64_t{8}, Kind::Int, 0, INT_LIMIT},
      {"add_coins_after_spin", int64_t{100}, Kind::Int, 0, INT_LIMIT},
      {"total_ads_buy_all_bullets", int64_t{15}, Kind::Int, 0, INT_LIMIT},
  };
  return keys;
}

const RemoteKey* FindKey(std::string_view key) {
  for (const RemoteKey& k : Keys())
    if (k.name == key) return &k;
  return nullptr;
}

// Fills all three forms from one value; a form the value does not convert to becomes false or 0
// instead of an error.
ConfigValue FromValue(const sdk::Value& value, sdk::ValueSource source) {
  return ConfigValue(sdk::ValueToBool(value).value_or(false), sdk::ValueToLong(value).value_or(0),
                     sdk::ValueToString(value), source);
}

// Why a remote value cannot be used in place of its default; empty when it can.
std::string Unusable(const RemoteKey& key, const sdk::IRemoteSettings& rs) {
  switch (key.kind) {
    case Kind::Int: {
      int64_t v = rs.GetLong(key.name);
      // The flag belongs to the read just made, so it has to be tested before another getter runs.
      if (rs.LastConversionFailed()) return "is not a whole number";
      // For example, free_gift_timer_duration_hours accepts 1 to 596523: 596524 hours would be
      // 2147486400 seconds, more than an int holds.
      if (v < key.min || v > key.max)
        return "is out of range (" + std::to_string(key.min) + " to " + std::to_string(key.max) + ")";
      break;
    }
    case Kind::Bool:
      rs.GetBool(key.name);
      if (rs.LastConversionFailed()) return "is not a boolean";
      break;
    case Kind::Date:
      if (!engine::DateTime::Parse(rs.GetString(key.name))) return "is not a date and time";
      break;
    case Kind::Text: break;
  }
  return {};
}

}  // namespace

const std::vector<std::pair<std::string, sdk::Value>>& RemoteConfigManager::Defaults() {
  static const std::vector<std::pair<std::string, sdk::Value>> defaults = [] {
    std::vector<std::pair<std::string, sdk::Value>> out;
    for (const RemoteKey& k : Keys()) out.emplace_back(k.name, k.def);
    return out;
  }();
  return defaults;
}

const sdk::Value* RemoteConfigManager::FindDefault(std::string_view key) {
  for (const auto& [name, value] : Defaults()) {
    if (name == key) return &value;
  }
  return nullptr;
}

void RemoteConfigManager::InitRemoteConfig() {
  // Registered before the fetch starts, so the service already knows the defaults when
  // FetchComplete runs.
  sdk::Services::RemoteSettings().SetDefaults(Defaults());
  FetchData();
}

void RemoteConfigManager::FetchData() {
  sdk::Services::RemoteSettings().FetchAsync(std::chrono::seconds(FETCH_CACHE_SECONDS),
                                             [](sdk::FetchStatus) { FetchComplete(); });
}

void RemoteConfigManager::FetchComplete() {
  sdk::IRemoteSettings& rs = sdk::Services::RemoteSettings();
  // The status is read back from the service; the one passed to the callback is ignored.
  // Activation comes first because the reads below must see the new values.
  switch (rs.LastFetchStatus()) {
    case sdk::FetchStatus::Success: rs.ActivateFetched(); break;
    case sdk::FetchStatus::Failure: break;  // the defaults stay in force
    case sdk::FetchStatus::Pending: break;
  }
  // Runs after a failed fetch too, then with whatever value is in force. The key's upper bound of
  // 2^24 keeps the conversion to float exact. It is set before the raise so that handlers find the
  // new level time.
  GameData::totalTime = static_cast<float>(GetConfig(LEVEL_DURATION).LongValue());
  if (OnRemoteConfigReadyListener.HasSubscribers()) OnRemoteConfigReadyListener.Raise();
}

ConfigValue RemoteConfigManager::GetConfig(std::string_view key) {
  const sdk::IRemoteSettings& rs = sdk::Services::RemoteSettings();
  const sdk::Value* def = FindDefault(key);
  // A key unknown to both the service and the table gives an empty ConfigValue: false, 0 and an
  // empty text.
  if (!rs.HasValue(key)) {
    return def ? FromValue(*def, sdk::ValueSource::Default) : ConfigValue();
  }
  const sdk::ValueSource source = rs.GetSource(key);
  // Only remote values are checked, since the defaults come from the table itself. Every key in
  // the table also has an entry in Defaults(), so def is not null inside this branch.
  if (const RemoteKey* known = FindKey(key); known && source == sdk::ValueSource::Remote) {
    if (std::string why = Unusable(*known, rs); !why.empty()) {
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
  // Covers an end text that does not parse although GetConfig let it through, as its check applies
  // to remote values alone. The key is in the table, so FindDefault returns a value to
  // dereference.
  if (!end) end = engine::DateTime::Parse(sdk::ValueToString(*FindDefault(XMAS_END_DATE)));
  if (!end) return false;
  engine::DateTime now = engine::Clocks::TamperResistant()->Now();
  double secondsLeft = (*end - now).TotalSeconds();
  // The comparison is strict: at the exact end second the event is already over, whatever the
  // switch says.
  return secondsLeft > 0 && GetConfig("xmas_event_enabled").BooleanValue();
}

int RemoteConfigManager::XmasPackVideoPrice() {
  // The key's range stops at the largest int, so the cast loses nothing.
  return static_cast<int>(GetConfig("xmas_event_video_price").LongValue());
}

void RemoteConfigManager::GetConfigLive(std::string_view key,
                                        const std::function<void(const ConfigValue&)>& onSuccess,
                                        const std::function<void()>& onError) {
  if (sdk::Services::RemoteSettings().LastFetchStatus() == sdk::FetchStatus::Success) {
    // A successful fetch does not mean this key was in it: the value passed on may still be the
    // default, which its Source() tells. The callback runs before this call returns.
    if (onSuccess) onSuccess(GetConfig(key));
  } else if (onError) {
    onError();
  }
}
