/*
 * Checks what opening a settings store does with a file it cannot use. Each damage case writes
 * such a file, then OpenFile must move it aside unchanged, say where it went, and start an empty
 * store at the old path. The tests take the new name from the message with a regular expression
 * and compare the bytes there with those written. Two further tests cover the write-ahead log
 * beside the database and two damaged files in a row.
 */
#include <gtest/gtest.h>
#include <ostream>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Goes to SQLite directly, so the file gets a valid database that SettingsStore did not lay out. A
// failed ASSERT leaves only this helper, not the calling test.
void Exec(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The bytes follow a fixed formula, starting 7, 138, 18, so each run sees the same damage and the
// file does not begin with SQLite's header text.
std::string Garbage(size_t size) {
    std::string bytes;
    for (size_t i = 0; i < size; ++i) {
        bytes += static_cast<char>((i * 131 + 7) % 251);
    }
    return bytes;
}

// A store of ours whose second page (the table's b-tree) is overwritten.
void MakeDamagedStore(const std::filesystem::path& file) {
    {
        // The inner scope closes the store before the file is read; in WAL mode recent rows may
        // sit in the -wal file until the last connection closes.
        auto store = SettingsStore::OpenFile(file);
        for (int i = 0; i < 200; ++i) {
            store->SetString("key" + std::to_string(i), std::string(50, 'v'));
        }
    }
    std::string bytes = ReadBytes(file);
    // Makes sure the rows spread over more than three pages, so the overwritten range lies well
    // inside the file.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    const std::string noise = Garbage(4096);
    // Bytes 4096 to 8191 change while the first page stays whole. The header still looks valid,
    // and the damage shows only when the table is read.
    bytes.replace(4096, noise.size(), noise);
    WriteBytes(file, bytes);
}

struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};
// Failure messages name the case.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class SettingsStoreDamagedFile : public testing::TestWithParam<DamageCase> {};

TEST_P(SettingsStoreDamagedFile, IsMovedAsideIntactAndAFreshStoreStarts) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    GetParam().make(file);
    // Read before OpenFile, which moves the file away from this path.
    const std::string original = ReadBytes(file);

    std::string message;
    auto store = SettingsStore::OpenFile(file, &message);

    // The message names where the old file went; its bytes are untouched.
    std::smatch match;
    // The stamp is eight digits, a dash and six digits. The path is matched with \S+, so the
    // temporary folder's path must hold no spaces.
    ASSERT_TRUE(std::regex_search(message, match, std::regex("moved to (\\S+settings\\.db\\.corrupt-\\d{8}-\\d{6})")))
        << message;
    const std::filesystem::path aside = match[1].str();
    EXPECT_EQ(aside.parent_path(), folder.Path());
    EXPECT_EQ(ReadBytes(aside), original);

    // A fresh, working and persistent store stands at the old path.
    ASSERT_TRUE(store->IsPersistent());
    // The DamagedPages case wrote key0 to the old file, so finding it here would mean old data had
    // leaked into the new store.
    EXPECT_FALSE(store->HasKey("key0"));
    store->SetInt("Coins", 10);
    // Closes the store before it is opened again, so the 10 read below must come from the file.
    // The "stale" text shows that a successful open empties the message.
    store.reset();
    message = "stale";
    store = SettingsStore::OpenFile(file, &message);
    EXPECT_EQ(message, "");
    EXPECT_EQ(store->GetInt("Coins"), 10);
}

// The cases range from bytes that are no database to valid databases with other tables. In
// TruncatedHeader the explicit length 16 keeps the zero byte after the text, which a plain C
// string would drop.
INSTANTIATE_TEST_SUITE_P(
    Damage, SettingsStoreDamagedFile,
    testing::Values(
        DamageCase{"Garbage", [](const auto& file) { WriteBytes(file, Garbage(10'000)); }},
        DamageCase{"TextFile", [](const auto& file) { WriteBytes(file, "Coins=300\nGameLevel=4\n"); }},
        DamageCase{"TruncatedHeader", [](const auto& file) { WriteBytes(file, std::string("SQLite format 3\0", 16)); }},
        DamageCase{"DamagedPages", MakeDamagedStore},
        DamageCase{"OtherProgramsDatabase",
                   [](const auto& file) { Exec(file, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
        DamageCase{"WrongSettingsLayout",
                   [](const auto& file) { Exec(file, "CREATE TABLE settings (name TEXT, number INTEGER)"); }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(SettingsStoreDamagedFileLog, CompanionFilesMoveWithTheDatabase) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    WriteBytes(file, Garbage(8192));
    WriteBytes(folder / "settings.db-wal", "old log");
    std::string message;
    auto store = SettingsStore::OpenFile(file, &message);
    std::smatch match;
    ASSERT_TRUE(std::regex_search(message, match, std::regex("moved to (\\S+corrupt-\\d{8}-\\d{6})"))) << message;
    const std::string aside = match[1].str();
    // The log takes the database's new name plus "-wal". SQLite pairs the two by name, so a log
    // left behind would sit beside the new database as if it were its own.
    EXPECT_EQ(ReadBytes(aside + "-wal"), "old log");
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("Coins", 1);
    EXPECT_EQ(store->GetInt("Coins"), 1);
}

// Moving aside twice in the same second must not overwrite the first copy.
TEST(SettingsStoreDamagedFileLog, SecondDamagedFileGetsItsOwnName) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    std::string first;
    std::string second;
    WriteBytes(file, "first damaged file");
    SettingsStore::OpenFile(file, &first).reset();
    // Clears away the fresh store and its companions so that the second damaged file stands alone.
    // Removing a file that is not there returns false and does not throw.
    std::filesystem::remove(file);
    std::filesystem::remove(folder / "settings.db-wal");
    std::filesystem::remove(folder / "settings.db-shm");
    WriteBytes(file, "second damaged file");
    SettingsStore::OpenFile(file, &second).reset();

    // Looser than the digit pattern above, so that anything added after the stamp to keep the
    // second name apart is captured too.
    const std::regex pattern("moved to (\\S+corrupt-\\S+)");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(first, match, pattern)) << first;
    const std::string firstAside = match[1].str();
    ASSERT_TRUE(std::regex_search(second, match, pattern)) << second;
    const std::string secondAside = match[1].str();
    EXPECT_NE(firstAside, secondAside);
    EXPECT_EQ(ReadBytes(firstAside), "first damaged file");
    EXPECT_EQ(ReadBytes(secondAside), "second damaged file");
}

}  // namespace
}  // namespace engine
