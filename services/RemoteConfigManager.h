#pragma once
// The game's single access point to the remote settings: in-code defaults,
// one fetch per run, typed reads and the ready notification. Until the
// defaults are registered with the service (and whenever the service knows
// nothing of a key), reads give the in-code default.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/IRemoteSettings.h"

// One remote value, readable as a boolean, a 64-bit integer or a text.
class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(bool b, int64_t l, std::string s, sdk::ValueSource source)
      : boolValue(b), longValue(l), stringValue(std::move(s)), source(source) {}

  bool BooleanValue() const { return boolValue; }
  int64_t LongValue() const { return longValue; }
  const std::string& StringValue() const { return stringValue; }
  sdk::ValueSource Source() const { return source; }

 private:
  bool boolValue = false;
  int64_t longValue = 0;
  std::string stringValue;
  sdk::ValueSource source = sdk::ValueSource::Static;
};

// A handler list that can be changed from any thread while it is raised.
class RemoteConfigReadyEvent {
 public:
  using Handle = uint64_t;

  Handle Subscribe(std::function<void()> handler);
  // False when the handle is not subscribed (any more).
  bool Unsubscribe(Handle handle);
  bool HasSubscribers() const;
  std::size_t SubscriberCount() const;
  // Calls the handlers subscribed at this moment, in subscription order.
  void Raise() const;
  void Clear();

 private:
  mutable std::mutex mutex;
  std::vector<std::pair<Handle, std::function<void()>>> handlers;
  Handle nextHandle = 1;
};

class RemoteConfigManager {
 public:
  RemoteConfigManager() = delete;

  using OnRemoteConfigReady = std::function<void()>;

  // The ready notification, raised once when the start-up fetch completes.
  static inline RemoteConfigReadyEvent OnRemoteConfigReadyListener;

  static constexpr int64_t FETCH_CACHE_SECONDS = 30 * 60;

  // The remote keys with their in-code defaults, in registration order.
  static const std::vector<std::pair<std::string, sdk::Value>>& Defaults();
  // Null when the key has no in-code default.
  static const sdk::Value* FindDefault(std::string_view key);

  // Registers the defaults with the service, then fetches.
  static void InitRemoteConfig();
  // One fetch with the 30-minute cache lifetime; FetchComplete follows.
  static void FetchData();
  // Activates a successful answer, refreshes the level time from
  // "level_duration" and raises the ready notification.
  static void FetchComplete();

  // The activated value, else the default. A remote value the game cannot
  // use falls back to the in-code default, with one error line.
  static ConfigValue GetConfig(std::string_view key);
  static bool GetBool(std::string_view key) { return GetConfig(key).BooleanValue(); }

  // True while "xmas_event_enabled" is on and "xmas_event_end_date" lies in
  // the future on the tamper-resistant clock.
  static bool XmasEventEnabled();
  static int XmasPackVideoPrice();

  // Passes the value to onSuccess when the last fetch succeeded; otherwise
  // (failed or still pending) calls onError.
  static void GetConfigLive(std::string_view key, const std::function<void(const ConfigValue&)>& onSuccess,
                            const std::function<void()>& onError);
  static void ShowData() {}
};
