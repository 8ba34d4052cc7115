#pragma once
// Typed remote settings with their in-code defaults. Until the remote settings
// are fetched, every read gives the in-code default.
#include <string_view>

class RemoteConfigManager {
 public:
  static bool GetBool(std::string_view key);
};
