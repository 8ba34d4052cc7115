/*
 * Holds one UTC instant; Set converts its input to UTC before storing.
 */
#include "engine/clock/FakeClock.h"

namespace engine {

FakeClock::FakeClock() : utcNow(2024, 1, 1, DateTimeKind::Utc) {}

FakeClock::FakeClock(DateTime now) { Set(now); }

void FakeClock::Set(DateTime now) { utcNow = now.ToUniversalTime(); }

}  // namespace engine
