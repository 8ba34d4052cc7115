/*
 * Saves a date as the decimal text of its packed 64-bit value and reads it back, giving the
 * caller's default when the text cannot be used.
 */
#include "core/SavedDate.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace saveddate {

engine::DateTime Read(std::string_view key, const engine::DateTime& def) {
  std::string text = engine::Prefs::GetString(key, "");
  // Blanks around the number are tolerated; anything else is damage.
  size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return def;
  size_t e = text.find_last_not_of(" \t\r\n");
  const char* first = text.data() + b;
  const char* last = text.data() + e + 1;
  int64_t packed = 0;
  auto [ptr, ec] = std::from_chars(first, last, packed);
  // Parsing stops at the first character that does not fit, so ptr must also reach last: "12x"
  // yields 12 but is refused. A number too large for 64 bits sets ec.
  if (ec != std::errc() || ptr != last) {
    engine::Log::ErrorOnce("saved date \"" + std::string(key) + "\" is not a packed date (\"" + text +
                           "\"); using the default");
    return def;
  }
  return engine::DateTime::FromBinary(packed);
}

void Write(std::string_view key, const engine::DateTime& date) {
  engine::Prefs::SetString(key, std::to_string(date.ToBinary()));
}

}  // namespace saveddate
