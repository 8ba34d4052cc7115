#pragma once
// The Christmas window and the short duration text.
#include <string>

#include "engine/clock/DateTime.h"

class TimeUtils {
 public:
  // December 15 to December 30 inclusive, by the device clock.
  static bool isNoelEvent();
  static bool isNoelEvent(const engine::DateTime& localNow);
  // "1d 5m 3s", "2h 30s", "2m 30s": days, else hours; minutes when not 0;
  // seconds always.
  static std::string GetStringDateTime(double minutes);
};
