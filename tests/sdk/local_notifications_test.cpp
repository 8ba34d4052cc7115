/*
 * Checks that the local notification service keeps its latest schedule and open time in memory and
 * in a JSON file, and that the fake logs its calls. Both tests call the service directly, with no
 * main-thread pump.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "sdk/FakeLocalNotifications.h"
#include "sdk/LocalLocalNotifications.h"
#include "tests/sdk/sdk_test_support.h"

namespace sdk {
namespace {

TEST(LocalNotificationsTest, LocalKeepsAndWritesTheLastScheduleAndOpenTime) {
    testing::TempDir dir;
    testing::ManualClock clock;
    LocalLocalNotifications notifications(dir.Path());
    notifications.SetClock(clock.Function());
    notifications.UpdateConfig(1, "first", 2, 3);
    // Differs from the first call in all four fields, so a value left over from that call would
    // show up in the comparison.
    notifications.UpdateConfig(28800000, "", 28800000, 86400000);
    notifications.UpdateLastOpened();

    const LocalNotificationConfig expected{28800000, "", 28800000, 86400000};
    EXPECT_EQ(notifications.Config(), expected);
    // With the clock's starting value of 438000 hours this comes to 1576800000000 ms.
    const int64_t openedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(clock.now.time_since_epoch()).count();
    EXPECT_EQ(notifications.LastOpenedMs(), openedMs);

    std::ifstream in(dir.Path() / LocalLocalNotifications::FILE_NAME);
    // With exceptions turned off, bad or missing content gives a discarded value, which the
    // is_object check then reports.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(doc.is_object());
    EXPECT_EQ(doc["push_time_ms"], 28800000);
    EXPECT_EQ(doc["push_text"], "");
    EXPECT_EQ(doc["time_from_open_ms"], 28800000);
    EXPECT_EQ(doc["push_interval_ms"], 86400000);
    EXPECT_EQ(doc["last_opened_ms"], openedMs);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "local_notifications.json.tmp"));
}

TEST(LocalNotificationsTest, FakeRecordsEveryCall) {
    FakeLocalNotifications fake;
    fake.UpdateConfig(28800000, "", 28800000, 86400000);
    fake.UpdateLastOpened();
    EXPECT_EQ(fake.configs, (std::vector<LocalNotificationConfig>{{28800000, "", 28800000, 86400000}}));
    EXPECT_EQ(fake.lastOpenedCalls, 1);
}

} // namespace
} // namespace sdk
