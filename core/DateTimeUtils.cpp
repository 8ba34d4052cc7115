/*
 * Turns dates into text of six numbers joined by "@" and back, and measures how far such a date
 * lies from the device clock. The duration getters all go through Read, which refuses unusable
 * text, and they then answer 0, so a caller can't tell a bad date from one less than a whole unit
 * away. The component holds no date state.
 */
#include "core/DateTimeUtils.h"

#include "core/Saturating.h"

#include <charconv>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

using engine::DateTime;

DateTimeUtils* DateTimeUtils::GetInstance() {
  if (!instance) instance = engine::GameObject::Create("DateTimeUtils")->AddComponent<DateTimeUtils>();
  return instance.get();
}

void DateTimeUtils::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

// Numbers are written without padding and anything below a second is dropped: 7 March 2024,
// 09:05:00 becomes "2024@3@7@9@5@0".
void DateTimeUtils::PutDateTime(const DateTime& date, std::string_view key) {
  std::string text = std::to_string(date.Year()) + "@" + std::to_string(date.Month()) + "@" +
                     std::to_string(date.Day()) + "@" + std::to_string(date.Hour()) + "@" +
                     std::to_string(date.Minute()) + "@" + std::to_string(date.Second());
  engine::Prefs::SetString(key, text);
}

// Leaves out untouched on failure. Blank or very short text fails silently, while text that gets
// as far as parsing and fails there is logged.
bool DateTimeUtils::Read(std::string_view text, DateTime& out) {
  size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return false;
  text = text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
  if (text.size() <= 3) return false;
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t at = text.find('@', start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  bool anyLong = false;
  for (auto p : parts) anyLong = anyLong || p.size() > 1;
  // At least one part needs two characters, so "1@2@3@4@5@6" is refused here without a log entry.
  if (!anyLong) return false;
  int v[6] = {};
  // Parts after the sixth are ignored.
  bool ok = parts.size() >= 6;
  for (int i = 0; ok && i < 6; ++i) {
    auto [ptr, ec] = std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), v[i]);
    // The whole part must be a number, so an empty part or "5x" fails.
    ok = ec == std::errc() && ptr == parts[i].data() + parts[i].size();
  }
  auto date = ok ? DateTime::TryCreate(v[0], v[1], v[2], v[3], v[4], v[5], 0, engine::DateTimeKind::Local)
                 : std::nullopt;
  if (!date) {
    engine::Log::ErrorOnce("date text \"" + std::string(text) + "\" is malformed; taken as no time");
    return false;
  }
  out = *date;
  return true;
}

int DateTimeUtils::GetDurationMinute(std::string_view text) {
  DateTime d;
  if (!Read(text, d)) return 0;
  // Positive while the date lies ahead; the hour and day getters subtract the other way round and
  // are positive for past dates.
  return saturating::Truncate((d - engine::Clocks::Device()->Now()).TotalMinutes());
}

int DateTimeUtils::GetDurationHours(std::string_view text) {
  DateTime d;
  if (!Read(text, d)) return 0;
  return saturating::Truncate((engine::Clocks::Device()->Now() - d).TotalHours());
}

int DateTimeUtils::GetDurationDays(std::string_view text) {
  DateTime d;
  if (!Read(text, d)) return 0;
  return saturating::Truncate((engine::Clocks::Device()->Now() - d).TotalDays());
}

void DateTimeUtils::AddTime(std::string_view, engine::TimeSpan) {}

std::string DateTimeUtils::GetPutDateTime(std::string_view) { return std::string(); }
