#pragma once
// Bridge to the device's local-notification scheduler. Times in milliseconds.
#include <cstdint>
#include <string>

class LocalPushManager {
 public:
  LocalPushManager() = delete;

  static void UpdatePushConfig(int64_t pushTime, const std::string& pushText, int64_t timeFromOpen,
                               int64_t pushInterval);
  static void updateLastOpen();
};
