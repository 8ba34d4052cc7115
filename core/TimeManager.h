#pragma once
// Calendar-day and duration tests between two times.
#include <cstdint>

#include "engine/clock/DateTime.h"

class TimeManager {
 public:
  // True when the calendar date of newDate (local time) is later than that of oldDate.
  static bool IsPassTheDay(const engine::DateTime& oldDate, const engine::DateTime& newDate);
  // Whole seconds between the two times, truncated, whatever their order.
  static int64_t CaculateTime(const engine::DateTime& oldDate, const engine::DateTime& newDate);
  // The local calendar date of a time; a UTC time is first moved into the
  // current time zone, so days always turn over at local midnight.
  static engine::DateTime LocalDate(const engine::DateTime& date);
};
