/*
 * Drives a hand-set clock and the shared pair of installed clocks, one for device time and one for
 * tamper-resistant time. A fake takes a date, keeps it as UTC, moves by spans, and gives local
 * time back through the current zone. Tests install fakes into the shared slots, read them through
 * the accessors, then reset the slots so that the real clocks answer again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/clock/Clock.h"
#include "engine/clock/FakeClock.h"
#include "engine/clock/ScopedTimeZone.h"

namespace engine {
namespace {

class ClocksTest : public testing::Test {
protected:
    // Installed clocks outlive a test body, so a fake left in place would answer in the next test
    // of the same process.
    void TearDown() override { Clocks::Reset(); }
};

TEST_F(ClocksTest, FakeClockStoresAnyKindAsUtc) {
    // Pins local time at UTC+5:30, so noon given as Local or Unspecified is stored as 06:30
    // whatever the host's zone.
    ScopedTimeZone zone("IST-5:30");
    FakeClock clock;
    struct Case {
        DateTime set;
        const char* utc;
    };
    const Case cases[] = {
        {DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc), "2024-01-01 12:00:00"},
        {DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Local), "2024-01-01 06:30:00"},
        {DateTime(2024, 1, 1, 12, 0, 0), "2024-01-01 06:30:00"},
    };
    for (const auto& c : cases) {
        clock.Set(c.set);
        EXPECT_EQ(clock.UtcNow().ToString(), c.utc);
        EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    }
    clock.Set(DateTime(2024, 1, 1, 23, 50, 0, DateTimeKind::Local));
    clock.Advance(TimeSpan::FromMinutes(20));
    EXPECT_EQ(clock.Now().ToString(), "2024-01-02 00:10:00");
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
    clock.Advance(-TimeSpan::FromDays(1));
    EXPECT_EQ(clock.Now().ToString(), "2024-01-01 00:10:00");
}

TEST_F(ClocksTest, InstalledClocksAnswerUntilReset) {
    const auto device = std::make_shared<FakeClock>(DateTime(2030, 5, 5, DateTimeKind::Utc));
    const auto steady = std::make_shared<FakeClock>(DateTime(2020, 1, 1, DateTimeKind::Utc));
    Clocks::SetDevice(device);
    Clocks::SetTamperResistant(steady);
    // The expected date has no kind; equality compares ticks alone, so it still matches a UTC
    // reading.
    EXPECT_EQ(Clocks::Device()->UtcNow(), DateTime(2030, 5, 5));
    EXPECT_EQ(Clocks::TamperResistant()->UtcNow(), DateTime(2020, 1, 1));

    // The player moves the device clock forward; the tamper-resistant one does not follow.
    device->Advance(TimeSpan::FromDays(3));
    EXPECT_EQ(Clocks::Device()->UtcNow(), DateTime(2030, 5, 8));
    EXPECT_EQ(Clocks::TamperResistant()->UtcNow(), DateTime(2020, 1, 1));

    Clocks::Reset();
    EXPECT_NE(Clocks::Device(), device);
    EXPECT_NE(Clocks::TamperResistant(), steady);
    // The real clocks read the present, far from the fakes' dates.
    EXPECT_GT(Clocks::Device()->UtcNow().Year(), 2020);
    EXPECT_LT(Clocks::Device()->UtcNow().Year(), 2030);
    EXPECT_EQ(Clocks::Device()->UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Clocks::TamperResistant()->UtcNow().Kind(), DateTimeKind::Utc);

    Clocks::SetDevice(device);
    // Installing null drops the fake, so the next read gets a different clock.
    Clocks::SetDevice(nullptr);
    EXPECT_NE(Clocks::Device(), device);
}

// Reads of the tamper-resistant clock never go backwards.
TEST_F(ClocksTest, TamperResistantClockIsMonotonic) {
    const auto clock = Clocks::TamperResistant();
    DateTime previous = clock->UtcNow();
    for (int i = 0; i < 1000; ++i) {
        const DateTime now = clock->UtcNow();
        // Equal readings are allowed, since two quick reads can fall on the same tick.
        ASSERT_GE(now, previous);
        previous = now;
    }
}

}  // namespace
}  // namespace engine
