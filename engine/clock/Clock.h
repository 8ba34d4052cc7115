#pragma once

#include <memory>

#include "engine/clock/DateTime.h"

namespace engine {

// A source of the current time.
class Clock {
public:
    virtual ~Clock() = default;
    // Kind Utc.
    virtual DateTime UtcNow() const = 0;
    // UtcNow in the current local time zone, kind Local.
    DateTime Now() const { return UtcNow().ToLocalTime(); }
};

// The system wall clock; follows any change the player makes to it.
class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
};

// The wall clock read once, when the clock is made, plus the monotonic time
// since; changing the device clock while the game runs does not move it.
class MonotonicClock final : public Clock {
public:
    MonotonicClock();
    DateTime UtcNow() const override;

private:
    DateTime startUtc;
    int64_t startSteadyNanoseconds;
};

// The two clocks the game reads. Both start as the real ones; tests install
// fakes and call Reset afterwards. Main thread only.
class Clocks {
public:
    static std::shared_ptr<Clock> Device();
    static std::shared_ptr<Clock> TamperResistant();
    // nullptr puts the real clock back.
    static void SetDevice(std::shared_ptr<Clock> clock);
    static void SetTamperResistant(std::shared_ptr<Clock> clock);
    static void Reset();
};

}  // namespace engine
