#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

constexpr int32_t WRITES_BEFORE_KILL = 400;
constexpr int32_t MAX_WRITES = 1'000'000;

// Runs in the forked child: writes keys one after another and reports each
// finished write on the pipe, until it is killed.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportFd) {
    auto store = SettingsStore::OpenFile(file);
    for (int32_t i = 0; i < MAX_WRITES; ++i) {
        store->SetInt("level_stars_" + std::to_string(i), i);
        store->SetString("text" + std::to_string(i), "value " + std::to_string(i));
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
            _exit(2);
        }
    }
    _exit(0);
}

TEST(SettingsStoreKill, EveryFinishedWriteSurvivesAKill) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    {
        // Something written before the child runs must survive too.
        auto store = SettingsStore::OpenFile(file);
        store->SetFloat("music_level", 0.75f);
    }

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(file, fds[1]);
    }
    close(fds[1]);

    int32_t lastDone = -1;
    int32_t report = 0;
    while (lastDone + 1 < WRITES_BEFORE_KILL && read(fds[0], &report, sizeof report) == sizeof report) {
        lastDone = report;
    }
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Writes reported after the count was reached but before the kill landed.
    while (read(fds[0], &report, sizeof report) == sizeof report) {
        lastDone = report;
    }
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    ASSERT_GE(lastDone + 1, WRITES_BEFORE_KILL);

    std::string message;
    auto store = SettingsStore::OpenFile(file, &message);
    EXPECT_EQ(message, "");
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetFloat("music_level"), 0.75f);
    for (int32_t i = 0; i <= lastDone; ++i) {
        ASSERT_EQ(store->GetInt("level_stars_" + std::to_string(i), -1), i) << "write " << i << " of " << lastDone;
        ASSERT_EQ(store->GetString("text" + std::to_string(i)), "value " + std::to_string(i));
    }
    // A write cut short is either wholly there or absent, never half-written.
    const std::string next = std::to_string(lastDone + 1);
    if (store->HasKey("level_stars_" + next)) {
        EXPECT_EQ(store->GetInt("level_stars_" + next), lastDone + 1);
    }
    EXPECT_FALSE(store->HasKey("level_stars_" + std::to_string(lastDone + 2)));
}

}  // namespace
}  // namespace engine
