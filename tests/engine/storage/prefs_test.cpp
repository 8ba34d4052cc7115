/*
 * Checks the static preferences front end, which passes calls on to whichever settings store is
 * installed. One test runs with no store installed, the other swaps in a file store and reads the
 * same file through a second connection.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/Prefs.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

class PrefsTest : public testing::Test {
protected:
    // The installed store is shared by the whole process, so it is dropped here to keep it from
    // reaching the next test.
    void TearDown() override { Prefs::Install(nullptr); }
};

TEST_F(PrefsTest, WorksBeforeAnyStoreIsInstalled) {
    Prefs::Install(nullptr);
    EXPECT_EQ(Prefs::GetInt("GameLevel", 1), 1);
    Prefs::SetInt("GameLevel", 3);
    EXPECT_EQ(Prefs::GetInt("GameLevel", 1), 3);
    // With nothing installed, values are still kept, but only in a store that does not persist.
    EXPECT_FALSE(Prefs::Store().IsPersistent());
}

TEST_F(PrefsTest, ForwardsToTheInstalledStore) {
    testing_support::TempFolder folder;
    const auto file = folder / "settings.db";
    Prefs::SetInt("Coins", 99);  // lands in the store about to be replaced
    Prefs::Install(SettingsStore::OpenFile(file));
    // Installing a store does not carry over values from the previous one.
    EXPECT_FALSE(Prefs::HasKey("Coins"));

    Prefs::SetInt("Coins", 300);
    Prefs::SetFloat("sound_level", 0.5f);
    Prefs::SetString("user_full_name", "Ana");
    Prefs::SetInt("day1", 1);
    Prefs::DeleteKey("day1");
    Prefs::Save();
    EXPECT_EQ(Prefs::Store().Path(), file);

    // Reading the file through a store of its own sees every write.
    auto direct = SettingsStore::OpenFile(file);
    EXPECT_EQ(direct->GetInt("Coins"), 300);
    EXPECT_EQ(direct->GetFloat("sound_level"), 0.5f);
    EXPECT_EQ(direct->GetString("user_full_name"), "Ana");
    EXPECT_FALSE(direct->HasKey("day1"));

    Prefs::DeleteAll();
    // The second store was opened before the deletion and must still see it, so reads cannot come
    // from a copy made at opening.
    EXPECT_FALSE(direct->HasKey("Coins"));
    EXPECT_EQ(Prefs::GetString("user_full_name", "none"), "none");
    EXPECT_EQ(Prefs::GetFloat("sound_level", 0.25f), 0.25f);
}

}  // namespace
}  // namespace engine
