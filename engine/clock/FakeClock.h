#pragma once

#include "engine/clock/Clock.h"

namespace engine {

// A clock that only moves when told to. Install it with Clocks::SetDevice or
// Clocks::SetTamperResistant.
class FakeClock final : public Clock {
public:
    // Starts at 2024-01-01 00:00:00 UTC.
    FakeClock();
    explicit FakeClock(DateTime now);

    DateTime UtcNow() const override { return utcNow; }
    // Any kind; a local or unspecified time is taken as local wall time.
    void Set(DateTime now);
    void Advance(TimeSpan span) { utcNow = utcNow.Add(span); }

private:
    DateTime utcNow;
};

}  // namespace engine
