/*
 * Supplies two clocks, one following the system time and one adding steady_clock time to a fixed
 * start. Clocks returns an installed replacement if there is one and otherwise a real clock made
 * on first request. Removing a replacement leads back to that same real instance, so the monotonic
 * start survives a Reset.
 */
#include "engine/clock/Clock.h"

#include <chrono>
#include <utility>

namespace engine {

namespace {

int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct InstalledClocks {
    std::shared_ptr<Clock> device;
    std::shared_ptr<Clock> tamperResistant;
};

InstalledClocks& Installed() {
    static InstalledClocks clocks;
    return clocks;
}

// The real tamper-resistant clock is made once per run so its start is the
// first time anyone asked for it.
std::shared_ptr<Clock> RealTamperResistant() {
    static const std::shared_ptr<Clock> clock = std::make_shared<MonotonicClock>();
    return clock;
}

std::shared_ptr<Clock> RealDevice() {
    static const std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, and the system clock counts from 1970, so UNIX_EPOCH_TICKS moves the count
    // to start at year 1.
    const int64_t hundredNanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return DateTime::FromTicks(DateTime::UNIX_EPOCH_TICKS + hundredNanoseconds, DateTimeKind::Utc);
}

// The two readings stand for one instant and are taken back to back; a gap between them would
// shift every later result.
MonotonicClock::MonotonicClock() : startUtc(SystemClock().UtcNow()), startSteadyNanoseconds(SteadyNanoseconds()) {}

DateTime MonotonicClock::UtcNow() const {
    const int64_t elapsed = SteadyNanoseconds() - startSteadyNanoseconds;
    return startUtc.AddTicks(elapsed / 100);
}

std::shared_ptr<Clock> Clocks::Device() {
    auto& clocks = Installed();
    return clocks.device ? clocks.device : RealDevice();
}

std::shared_ptr<Clock> Clocks::TamperResistant() {
    auto& clocks = Installed();
    return clocks.tamperResistant ? clocks.tamperResistant : RealTamperResistant();
}

void Clocks::SetDevice(std::shared_ptr<Clock> clock) { Installed().device = std::move(clock); }

void Clocks::SetTamperResistant(std::shared_ptr<Clock> clock) { Installed().tamperResistant = std::move(clock); }

void Clocks::Reset() {
    Installed().device.reset();
    Installed().tamperResistant.reset();
}

}  // namespace engine
