/*
 * Compares two times, by local calendar day or by elapsed seconds.
 */
#include "core/TimeManager.h"

using engine::DateTime;
using engine::DateTimeKind;

DateTime TimeManager::LocalDate(const DateTime& date) {
  DateTime local = date.Kind() == DateTimeKind::Utc ? date.ToLocalTime() : date;
  return local.Date();
}

bool TimeManager::IsPassTheDay(const DateTime& oldDate, const DateTime& newDate) {
  // 23:59 against 00:01 the next day gives true after two minutes; the same day gives false.
  return LocalDate(newDate) > LocalDate(oldDate);
}

int64_t TimeManager::CaculateTime(const DateTime& oldDate, const DateTime& newDate) {
  int64_t seconds = (newDate - oldDate).Ticks() / engine::TimeSpan::TICKS_PER_SECOND;
  return seconds < 0 ? -seconds : seconds;
}
