/*
 * Checks the integer store for lasting values, separate widths, sealing, commits, deletion and
 * listing. The fixture opens one database in its own folder for each test, and reopen forces later
 * reads to come from what was written to disk. Reads see a change immediately, while the table
 * gets it with commit or a clean close, so tests that look at raw table bytes commit before they
 * compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/preference_database.h"
#include "platform/store_error.h"
#include "platform/test_folder.h"

namespace platform {
namespace {

using testing::TempFolder;

// Fetches the sealed bytes as they lie in the table, past the store and whatever it holds in
// memory.
constexpr const char* kSelectSealed = "SELECT value FROM secure WHERE key = ?1";

class SealedPreferencesTest : public ::testing::Test {
  protected:
    SecurePreferences& store() { return database_->secure(); }
    void reopen() {
        // The old database has to close first. A plain assignment would call open while the old
        // one still holds the folder, and that open would be refused.
        database_.reset();
        database_ = PreferenceDatabase::open(folder_.path());
    }
    void close() { database_.reset(); }
    std::filesystem::path databaseFile() const { return databasePath(folder_.path()); }

    // Must stay above database_, whose initializer uses its path. Members are destroyed in reverse
    // order, so the database also closes while the folder object still exists.
    TempFolder folder_;
    std::unique_ptr<PreferenceDatabase> database_ = PreferenceDatabase::open(folder_.path());
};

TEST_F(SealedPreferencesTest, AbsentKeysReadAsTheCallersDefault) {
    EXPECT_EQ(store().getInt("Level", 1), 1);
    EXPECT_EQ(store().getInt("Gem", -7), -7);
    EXPECT_EQ(store().getLong("Gold", 5'000'000'000), 5'000'000'000);
    // Asking for Level with a default above must not have created the key.
    EXPECT_FALSE(store().hasKey("Level"));
}

TEST_F(SealedPreferencesTest, IntsAndLongsSurviveClosingAndReopening) {
    struct IntCase {
        std::string key;
        int32_t value;
    };
    struct LongCase {
        std::string key;
        int64_t value;
    };
    // The two limits and the negative value catch a lost sign or a cut width, and the stored 0
    // must be told apart from an absent key.
    const std::vector<IntCase> ints = {
        {"StageLelvel", std::numeric_limits<int32_t>::min()},
        {"Gem", std::numeric_limits<int32_t>::max()},
        {"Posion0", -1},
        {"Item3_0", 0},
        {"", 42},
    };
    // The first value, 2'147'483'648, is the smallest positive one that no longer fits an int32_t.
    const std::vector<LongCase> longs = {
        {"Gold", int64_t{1} << 31},
        {"Gold2", 9'876'543'210'123},
        {"Gold3", -(int64_t{1} << 40) - 3},
        {"Gold4", std::numeric_limits<int64_t>::min()},
        {"Gold5", std::numeric_limits<int64_t>::max()},
    };
    for (const auto& c : ints) store().setInt(c.key, c.value);
    for (const auto& c : longs) store().setLong(c.key, c.value);

    reopen();

    // The default 7 is not among the stored values, so a lost value cannot pass for a kept one.
    for (const auto& c : ints) EXPECT_EQ(store().getInt(c.key, 7), c.value) << "key \"" << c.key << "\"";
    for (const auto& c : longs) EXPECT_EQ(store().getLong(c.key, 7), c.value) << "key \"" << c.key << "\"";
}

TEST_F(SealedPreferencesTest, OverwriteReplacesAndEveryReadSeesTheLastWrite) {
    store().setInt("Gem", 3);
    // The read inside the call already sees the uncommitted 3, which gives 3 + 10 = 13.
    store().setInt("Gem", store().getInt("Gem", 0) + 10);
    EXPECT_EQ(store().getInt("Gem", 0), 13);
}

// The width is part of a stored value. The number 5 would fit both types, yet reading it with the
// other getter gives the default rather than a converted 5.
TEST_F(SealedPreferencesTest, ValueOfTheOtherWidthReadsAsTheDefault) {
    store().setInt("Gem", 5);
    store().setLong("Gold", 5);
    EXPECT_EQ(store().getLong("Gem", -1), -1);
    EXPECT_EQ(store().getInt("Gold", -1), -1);
}

TEST_F(SealedPreferencesTest, EqualValuesAreSealedDifferentlyEachTime) {
    store().setInt("Gem", 7);
    store().commit();
    const auto first = testing::readRawBlob(databaseFile(), kSelectSealed, "Gem");
    // The detour through 8 is needed because setting 7 over a stored 7 writes nothing. At the
    // commit the value is 7 again, but it is sealed afresh and the bytes differ.
    store().setInt("Gem", 8);
    store().setInt("Gem", 7);
    store().commit();
    const auto again = testing::readRawBlob(databaseFile(), kSelectSealed, "Gem");
    EXPECT_NE(first, again);
}

TEST_F(SealedPreferencesTest, WritingTheStoredValueAgainCommitsNothing) {
    store().setInt("Gem", 7);
    store().commit();
    const auto first = testing::readRawBlob(databaseFile(), kSelectSealed, "Gem");
    store().setInt("Gem", 7);
    store().commit();
    // Sealing the same number twice gives different bytes, so equal bytes prove that the row was
    // not written again.
    EXPECT_EQ(testing::readRawBlob(databaseFile(), kSelectSealed, "Gem"), first);
    store().setLong("Gem", 7);
    EXPECT_EQ(store().getLong("Gem", 0), 7) << "another width is another value";
}

// A commit the database refuses is an error, never a silent loss, and the
// values read afterwards are the ones really stored: none of the frame's.
TEST_F(SealedPreferencesTest, DatabaseFailureIsAnErrorAndTheStoredValuesStay) {
    store().setLong("Gold", 40);
    store().commit();
    // Removes the table behind the open store's back, so the next commit has nowhere to write.
    testing::executeRaw(databaseFile(), "DROP TABLE secure");
    store().setLong("Gold", 41);
    store().setInt("Gem", 3);
    EXPECT_THROW(store().commit(), StoreError);
    // The failed commit drops both changes: Gold falls back from 41 to 40 and Gem is absent again.
    // The table is gone by now, so these answers come from what the store holds in memory.
    EXPECT_EQ(store().getLong("Gold", 0), 40);
    EXPECT_FALSE(store().hasKey("Gem"));

    // A pending deletion is undone in the same way when its commit fails, and Gold comes back.
    store().deleteAll();
    EXPECT_THROW(store().commit(), StoreError);
    EXPECT_EQ(store().getLong("Gold", 0), 40);
    EXPECT_TRUE(store().hasKey("Gold"));
}

// Reads see a change at once; the table sees it only with the commit, so a
// game killed in the middle of a frame keeps the frame before it, whole.
TEST_F(SealedPreferencesTest, ChangesReachTheTableTogetherAtTheCommit) {
    store().setLong("Gold", 74);
    store().setInt("Upgrades0_3", 2);
    store().commit();
    store().setLong("Gold", 32);
    store().setInt("Upgrades0_3", 3);
    EXPECT_EQ(store().getLong("Gold", 0), 32);
    // Read after the change to 32 but before the commit, so it still holds the sealed 74. Had the
    // change reached the table early, the bytes would be equal after the commit and the check
    // below would fail.
    const auto heldGold = testing::readRawBlob(databaseFile(), kSelectSealed, "Gold");
    store().commit();
    EXPECT_NE(testing::readRawBlob(databaseFile(), kSelectSealed, "Gold"), heldGold);

    store().setLong("Gold", 5);
    // Clears the pending Gold as well as the committed rows, while Gem, set afterwards, is kept.
    // No commit follows, so the reopening has to store this mix in the right order.
    store().deleteAll();
    store().setInt("Gem", 1);
    EXPECT_EQ(store().getLong("Gold", -1), -1);
    reopen();
    EXPECT_EQ(store().getLong("Gold", -1), -1) << "the clean close commits what the last frame changed";
    EXPECT_EQ(store().getInt("Gem", 0), 1);
    EXPECT_FALSE(store().hasKey("Upgrades0_3"));
}

// What is listed (the keys "profile show" prints, the digest that tests
// compare) follows the keys alone, whatever order they were written or loaded in.
TEST_F(SealedPreferencesTest, KeysAndDigestFollowKeyOrderNotWriteOrder) {
    std::vector<std::string> keys;
    for (int slot = 0; slot < 40; ++slot) keys.push_back("ItemBallInven" + std::to_string(slot));
    for (const auto& key : keys) store().setInt(key, 1);
    // A second folder has its own key, so equal digests also show that the digest does not depend
    // on the key that seals the values.
    TempFolder otherFolder;
    auto other = PreferenceDatabase::open(otherFolder.path());
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) other->secure().setInt(*key, 1);

    // The order is that of text, not of slot numbers: ItemBallInven10 comes before ItemBallInven2.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(store().storedKeys(), keys);
    EXPECT_EQ(other->secure().storedKeys(), keys);
    EXPECT_EQ(database_->sealed().stateDigest(), other->sealed().stateDigest());
    reopen();
    EXPECT_EQ(store().storedKeys(), keys) << "as loaded from the table";
}

TEST_F(SealedPreferencesTest, DeleteAllErasesEverySecureValueAndTheStoreStillOpens) {
    store().setInt("FirstCheck", 1);
    store().setLong("Gold", 50);
    // Engine values lie outside the secure store, so deleteAll must leave this one in place.
    database_->engine().setFloat("BVolume", 0.25f);
    ASSERT_TRUE(store().hasKey("FirstCheck"));

    store().deleteAll();
    EXPECT_FALSE(store().hasKey("FirstCheck"));
    EXPECT_EQ(store().getLong("Gold", 0), 0);

    // Shows that the deletion reached the disk and that a store without any secure value still
    // opens with its key.
    reopen();
    EXPECT_EQ(store().getInt("FirstCheck", 0), 0);
    EXPECT_FLOAT_EQ(database_->engine().getFloat("BVolume", 1.0f), 0.25f);
}

}  // namespace
}  // namespace platform
