#pragma once
// Dates in the settings store: the 64-bit packed form (ticks in bits 0..61,
// kind in bits 62..63) written as decimal text. GameData and
// GameDataController both read and write their dates through this.
#include <string_view>

#include "engine/clock/DateTime.h"

namespace saveddate {

// The stored date, or def when the text is missing, empty or not a whole
// 64-bit decimal number (reported once per key; never throws).
engine::DateTime Read(std::string_view key, const engine::DateTime& def);
void Write(std::string_view key, const engine::DateTime& date);

}  // namespace saveddate
