/*
 * Tests a date against a yearly window and turns a length in minutes into short text.
 */
#include "core/TimeUtils.h"

#include "engine/clock/Clock.h"

bool TimeUtils::isNoelEvent() { return isNoelEvent(engine::Clocks::Device()->Now()); }

bool TimeUtils::isNoelEvent(const engine::DateTime& localNow) {
  return localNow.Month() == 12 && localNow.Day() >= 15 && localNow.Day() <= 30;
}

std::string TimeUtils::GetStringDateTime(double minutes) {
  engine::TimeSpan span = engine::TimeSpan::FromMinutes(minutes);
  std::string text;
  // Hours are left out once there is a full day: 1500 minutes is 1 day 1 hour and reads "1d 0s".
  if (span.Days() > 0)
    text += std::to_string(span.Days()) + "d ";
  else if (span.Hours() > 0)
    text += std::to_string(span.Hours()) + "h ";
  if (span.Minutes() != 0) text += std::to_string(span.Minutes()) + "m ";
  text += std::to_string(span.Seconds()) + "s";
  return text;
}
