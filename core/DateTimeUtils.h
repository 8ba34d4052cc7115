#pragma once
// A second text form of dates: "year@month@day@hour@minute@second" in local
// time, stored under a key of the settings store.
#include <string>
#include <string_view>

#include "engine/clock/DateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/core/Behaviour.h"

class DateTimeUtils : public engine::Behaviour {
 public:
  // The component, made on first use on an object of its own.
  static DateTimeUtils* GetInstance();

  static void PutDateTime(const engine::DateTime& date, std::string_view key);
  // Minutes from now until the date in the text.
  static int GetDurationMinute(std::string_view text);
  // Hours and days from the date in the text until now.
  static int GetDurationHours(std::string_view text);
  static int GetDurationDays(std::string_view text);
  // Kept for callers; they change nothing.
  static void AddTime(std::string_view key, engine::TimeSpan span);
  static std::string GetPutDateTime(std::string_view key);

  void OnDestroy() override;

 private:
  // The date in the text, or false when it is too short or malformed.
  static bool Read(std::string_view text, engine::DateTime& out);
  static inline engine::Ref<DateTimeUtils> instance;
};
