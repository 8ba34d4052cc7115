#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

std::string JournalMode(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return mode;
}

TEST(SettingsStoreFile, MakesItsFoldersAndKeepsValuesAcrossReopen) {
    TempFolder folder;
    const auto file = folder / "player" / "data" / "settings.db";
    std::string message = "stale";
    {
        auto store = SettingsStore::OpenFile(file, &message);
        EXPECT_EQ(message, "");
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->Path(), file);
        store->SetInt("Coins", 300);
        store->SetFloat("music_level", 0.25f);
        store->SetString("fcm_token", "abc");
        store->Save();
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(JournalMode(file), "wal");
    auto store = SettingsStore::OpenFile(file, &message);
    EXPECT_EQ(message, "");
    EXPECT_EQ(store->GetInt("Coins"), 300);
    EXPECT_EQ(store->GetFloat("music_level"), 0.25f);
    EXPECT_EQ(store->GetString("fcm_token"), "abc");
}

// A crash right after the file was made can leave it empty; that is a new
// database, not a damaged one.
TEST(SettingsStoreFile, EmptyFileIsTakenAsNew) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    WriteBytes(file, "");
    std::string message = "stale";
    auto store = SettingsStore::OpenFile(file, &message);
    EXPECT_EQ(message, "");
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("Coins", 1);
    EXPECT_EQ(store->GetInt("Coins"), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 3);  // db, -wal, -shm
}

// Two stores on one file, as when a second copy of the game runs: each
// write is visible to the other at once, without any save step.
TEST(SettingsStoreFile, WritesAreVisibleToAnotherConnectionAtOnce) {
    TempFolder folder;
    auto writer = SettingsStore::OpenFile(folder / "settings.db");
    auto reader = SettingsStore::OpenFile(folder / "settings.db");
    writer->SetInt("GameLevel", 12);
    EXPECT_EQ(reader->GetInt("GameLevel", 1), 12);
    writer->DeleteKey("GameLevel");
    EXPECT_FALSE(reader->HasKey("GameLevel"));
}

TEST(SettingsStoreFile, FallsBackToMemoryWhenNoFileCanBeMade) {
    TempFolder folder;
    // A plain file stands where the folder should be.
    WriteBytes(folder / "blocker", "not a folder");
    std::string message;
    auto store = SettingsStore::OpenFile(folder / "blocker" / "sub" / "settings.db", &message);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_NE(message.find("memory"), std::string::npos) << message;
    store->SetInt("Coins", 5);
    EXPECT_EQ(store->GetInt("Coins"), 5);
    EXPECT_EQ(testing_support::ReadBytes(folder / "blocker"), "not a folder");
}

// A database that exists but cannot be opened right now (here: a folder in
// its place) is not ours to move or replace; the run goes on in memory.
TEST(SettingsStoreFile, UnopenablePathIsLeftAlone) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    std::filesystem::create_directories(file / "inside");
    std::string message;
    auto store = SettingsStore::OpenFile(file, &message);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_NE(message.find("left untouched"), std::string::npos) << message;
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace engine
