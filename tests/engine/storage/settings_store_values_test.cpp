/*
 * Checks which values and keys a settings store keeps, and what it returns when a key is missing
 * or holds another type. Each test runs twice, on a memory store and on a file store. Tests write
 * through the fixture's store and then read through what the reread step returns, which for a file
 * is a newly opened store, so the values must have reached the disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

// Every value test runs against the in-memory store and a file store, which
// share all code but the connection.
class SettingsStoreValues : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            store = SettingsStore::OpenFile(folder / "settings.db");
            // Opening a file can fall back to memory, and the file run would then test the wrong
            // store. A fatal failure here also skips the test body.
            ASSERT_TRUE(store->IsPersistent());
        } else {
            store = SettingsStore::OpenInMemory();
            ASSERT_FALSE(store->IsPersistent());
        }
    }

    // Writes through one store, then reads through a reopened one when on file.
    SettingsStore& Reread() {
        // The old store is closed before the file is opened again. On file, a reference returned
        // by an earlier call is dangling from here on; in memory it is still the same store,
        // because reopening would lose its values.
        if (GetParam()) {
            store.reset();
            store = SettingsStore::OpenFile(folder / "settings.db");
        }
        return *store;
    }

    // Declared before the store so that it is destroyed after it: the database closes before its
    // folder is removed.
    TempFolder folder;
    std::unique_ptr<SettingsStore> store;
};

TEST_P(SettingsStoreValues, IntsRoundTrip) {
    const int values[] = {0, 1, -1, 42, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (size_t i = 0; i < std::size(values); ++i) {
        store->SetInt("int" + std::to_string(i), values[i]);
    }
    SettingsStore& read = Reread();
    for (size_t i = 0; i < std::size(values); ++i) {
        // The default 7 is not among the values, so a lost key cannot pass as a good read.
        EXPECT_EQ(read.GetInt("int" + std::to_string(i), 7), values[i]) << i;
    }
}

TEST_P(SettingsStoreValues, FloatsRoundTripBitForBit) {
    const float values[] = {0.0f,
                            -0.0f,
                            0.5f,
                            -1.25f,
                            0.1f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (size_t i = 0; i < std::size(values); ++i) {
        store->SetFloat("float" + std::to_string(i), values[i]);
    }
    // Kept out of the table because NaN never compares equal. SQLite turns a bound NaN into NULL,
    // so it needs a case of its own.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    SettingsStore& read = Reread();
    for (size_t i = 0; i < std::size(values); ++i) {
        const float back = read.GetFloat("float" + std::to_string(i), 7.0f);
        EXPECT_EQ(back, values[i]) << i;
        // Equality treats 0.0 and -0.0 as the same, so the sign is compared separately.
        EXPECT_EQ(std::signbit(back), std::signbit(values[i])) << i;
    }
    EXPECT_TRUE(std::isnan(read.GetFloat("nan", 7.0f)));
}

TEST_P(SettingsStoreValues, StringsRoundTrip) {
    // The explicit length 10 keeps the zero byte and the text behind it. The string with quotes
    // and SQL must come back as plain text.
    const std::string values[] = {
        "",
        "plain",
        "Ünïcødé ✓ 日本語 😀",
        "quotes ' \" and; DROP TABLE settings; --",
        std::string("nul\0inside", 10),
        std::string(100'000, 'x'),
        "line\nbreaks\r\ttabs",
    };
    for (size_t i = 0; i < std::size(values); ++i) {
        store->SetString("text" + std::to_string(i), values[i]);
    }
    SettingsStore& read = Reread();
    for (size_t i = 0; i < std::size(values); ++i) {
        const std::string key = "text" + std::to_string(i);
        // Shows that the empty string is stored as a value and not treated as an absent key.
        EXPECT_TRUE(read.HasKey(key)) << i;
        EXPECT_EQ(read.GetString(key, "default"), values[i]) << i;
    }
}

TEST_P(SettingsStoreValues, KeysAreExactText) {
    // All keys are written before any is read, so two keys treated as one would show. If case were
    // ignored, "Coins" would read 102 and not 101; if keys ended at a zero byte, "a\0b" would read
    // 106 and not 105.
    const std::string keys[] = {"", "Coins", "coins", "COINS ", "ключ", std::string("a\0b", 3), "a"};
    for (size_t i = 0; i < std::size(keys); ++i) {
        store->SetInt(keys[i], static_cast<int>(i) + 100);
    }
    SettingsStore& read = Reread();
    for (size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(read.GetInt(keys[i]), static_cast<int>(i) + 100) << i;
    }
}

TEST_P(SettingsStoreValues, MissingKeyOrOtherTypeReadsTheDefault) {
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetInt("missing", -1), -1);
    EXPECT_EQ(store->GetFloat("missing", 0.5f), 0.5f);
    EXPECT_EQ(store->GetString("missing", "none"), "none");
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetString("missing"), "");

    store->SetInt("i", 3);
    store->SetFloat("f", 2.5f);
    // The text looks like a number on purpose: reading it as an int or float must give the
    // default, with no conversion.
    store->SetString("s", "12");
    SettingsStore& read = Reread();
    EXPECT_EQ(read.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(read.GetString("i", "d"), "d");
    EXPECT_EQ(read.GetInt("f", -1), -1);
    EXPECT_EQ(read.GetString("f", "d"), "d");
    EXPECT_EQ(read.GetInt("s", -1), -1);
    EXPECT_EQ(read.GetFloat("s", -1.0f), -1.0f);
}

TEST_P(SettingsStoreValues, WritingAnotherTypeReplacesTheValue) {
    store->SetInt("key", 5);
    store->SetString("key", "five");
    // A key holds one value of one type, so the int is gone once text is written.
    EXPECT_EQ(store->GetInt("key", -1), -1);
    EXPECT_EQ(store->GetString("key"), "five");
    store->SetFloat("key", 5.5f);
    SettingsStore& read = Reread();
    EXPECT_EQ(read.GetString("key", "gone"), "gone");
    EXPECT_EQ(read.GetFloat("key"), 5.5f);
    read.SetInt("key", 9);
    read.SetInt("key", 10);
    EXPECT_EQ(read.GetInt("key"), 10);
}

TEST_P(SettingsStoreValues, DeleteKeyAndDeleteAll) {
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->SetString("c", "3");
    store->DeleteKey("a");
    // Deleting a key that does not exist has no effect.
    store->DeleteKey("never there");
    {
        // The scope ends this reference before the next reread, which replaces the store on file.
        SettingsStore& read = Reread();
        EXPECT_FALSE(read.HasKey("a"));
        EXPECT_EQ(read.GetInt("a", -1), -1);
        EXPECT_TRUE(read.HasKey("b"));
        EXPECT_TRUE(read.HasKey("c"));
        read.DeleteAll();
    }
    SettingsStore& read = Reread();
    EXPECT_FALSE(read.HasKey("b"));
    EXPECT_FALSE(read.HasKey("c"));
    read.SetInt("a", 4);  // the store still works after being emptied
    EXPECT_EQ(read.GetInt("a"), 4);
}

// The parameter is true for the file store and false for the memory store.
INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreValues, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "File" : "Memory"; });

}  // namespace
}  // namespace engine
