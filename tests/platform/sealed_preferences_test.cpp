#include <gtest/gtest.h>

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

constexpr const char* kSelectSealed = "SELECT value FROM secure WHERE key = ?1";
constexpr const char* kWriteSealed =
    "INSERT INTO secure(key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

class SealedPreferencesTest : public ::testing::Test {
  protected:
    SecurePreferences& store() { return database_->secure(); }
    void reopen() {
        database_.reset();
        database_ = PreferenceDatabase::open(folder_.path());
    }
    void close() { database_.reset(); }
    std::filesystem::path databaseFile() const { return databasePath(folder_.path()); }

    TempFolder folder_;
    std::unique_ptr<PreferenceDatabase> database_ = PreferenceDatabase::open(folder_.path());
};

TEST_F(SealedPreferencesTest, AbsentKeysReadAsTheCallersDefault) {
    EXPECT_EQ(store().getInt("Level", 1), 1);
    EXPECT_EQ(store().getInt("Gem", -7), -7);
    EXPECT_EQ(store().getLong("Gold", 5'000'000'000), 5'000'000'000);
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
    const std::vector<IntCase> ints = {
        {"StageLelvel", std::numeric_limits<int32_t>::min()},
        {"Gem", std::numeric_limits<int32_t>::max()},
        {"Posion0", -1},
        {"Item3_0", 0},
        {"", 42},
    };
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

    for (const auto& c : ints) EXPECT_EQ(store().getInt(c.key, 7), c.value) << "key \"" << c.key << "\"";
    for (const auto& c : longs) EXPECT_EQ(store().getLong(c.key, 7), c.value) << "key \"" << c.key << "\"";
}

TEST_F(SealedPreferencesTest, OverwriteReplacesAndEveryReadSeesTheLastWrite) {
    store().setInt("Gem", 3);
    store().setInt("Gem", store().getInt("Gem", 0) + 10);
    EXPECT_EQ(store().getInt("Gem", 0), 13);
}

TEST_F(SealedPreferencesTest, ValueOfTheOtherWidthReadsAsTheDefault) {
    store().setInt("Gem", 5);
    store().setLong("Gold", 5);
    EXPECT_EQ(store().getLong("Gem", -1), -1);
    EXPECT_EQ(store().getInt("Gold", -1), -1);
}

TEST_F(SealedPreferencesTest, EditedSealedValueReadsAsTheDefault) {
    store().setLong("Gold", 123'456'789'012);
    close();
    const auto sealed = testing::readRawBlob(databaseFile(), kSelectSealed, "Gold");
    ASSERT_FALSE(sealed.empty());

    // Nonce, ciphertext and tag each guard the value, and a blob too short to
    // hold a nonce and a tag must not be read past its end.
    std::vector<std::vector<unsigned char>> edits;
    for (std::size_t at : {std::size_t{0}, std::size_t{23}, std::size_t{24}, sealed.size() - 1}) {
        auto flipped = sealed;
        flipped[at] ^= 0x01;
        edits.push_back(flipped);
    }
    edits.emplace_back(sealed.begin(), sealed.begin() + 10);
    edits.emplace_back(sealed.begin(), sealed.end() - 1);
    edits.push_back({});

    for (std::size_t i = 0; i < edits.size(); ++i) {
        testing::executeRaw(databaseFile(), kWriteSealed, "Gold", edits[i]);
        reopen();
        EXPECT_EQ(store().getLong("Gold", -5), -5) << "edit " << i;
        close();
    }
}

TEST_F(SealedPreferencesTest, ValueStoredAsTextReadsAsTheDefault) {
    close();
    testing::executeRaw(databaseFile(), "INSERT INTO secure(key, value) VALUES (?1, CAST(?2 AS TEXT))", "Gem",
                        {'9', '9'});
    reopen();
    EXPECT_EQ(store().getInt("Gem", 1), 1);
}

TEST_F(SealedPreferencesTest, SealedValueCopiedUnderAnotherKeyReadsAsTheDefault) {
    store().setInt("Gem", 999'999);
    store().setInt("Level", 2);
    close();
    const auto sealed = testing::readRawBlob(databaseFile(), kSelectSealed, "Gem");
    testing::executeRaw(databaseFile(), kWriteSealed, "Level", sealed);
    testing::executeRaw(databaseFile(), kWriteSealed, "Posion0", sealed);
    reopen();
    EXPECT_EQ(store().getInt("Level", 1), 1);
    EXPECT_EQ(store().getInt("Posion0", 0), 0);
    EXPECT_EQ(store().getInt("Gem", 0), 999'999);
}

TEST_F(SealedPreferencesTest, EqualValuesAreSealedDifferentlyEachTime) {
    store().setInt("Gem", 7);
    const auto first = testing::readRawBlob(databaseFile(), kSelectSealed, "Gem");
    store().setInt("Gem", 8);
    store().setInt("Gem", 7);
    const auto again = testing::readRawBlob(databaseFile(), kSelectSealed, "Gem");
    EXPECT_NE(first, again);
}

TEST_F(SealedPreferencesTest, WritingTheStoredValueAgainCommitsNothing) {
    store().setInt("Gem", 7);
    const auto first = testing::readRawBlob(databaseFile(), kSelectSealed, "Gem");
    store().setInt("Gem", 7);
    EXPECT_EQ(testing::readRawBlob(databaseFile(), kSelectSealed, "Gem"), first);
    store().setLong("Gem", 7);
    EXPECT_EQ(store().getLong("Gem", 0), 7) << "another width is another value";
}

// A write the database refuses is an error, never a silent loss, and the value
// read afterwards is the one that was really stored.
TEST_F(SealedPreferencesTest, DatabaseFailureIsAnErrorAndTheStoredValueStays) {
    store().setLong("Gold", 40);
    testing::executeRaw(databaseFile(), "DROP TABLE secure");
    EXPECT_THROW(store().setLong("Gold", 41), StoreError);
    EXPECT_THROW(store().deleteAll(), StoreError);
    EXPECT_EQ(store().getLong("Gold", 0), 40);
    EXPECT_TRUE(store().hasKey("Gold"));
}

TEST_F(SealedPreferencesTest, DeleteAllErasesEverySecureValueAndTheStoreStillOpens) {
    store().setInt("FirstCheck", 1);
    store().setLong("Gold", 50);
    database_->engine().setFloat("BVolume", 0.25f);
    ASSERT_TRUE(store().hasKey("FirstCheck"));

    store().deleteAll();
    EXPECT_FALSE(store().hasKey("FirstCheck"));
    EXPECT_EQ(store().getLong("Gold", 0), 0);

    reopen();
    EXPECT_EQ(store().getInt("FirstCheck", 0), 0);
    EXPECT_FLOAT_EQ(database_->engine().getFloat("BVolume", 1.0f), 0.25f);
}

}  // namespace
}  // namespace platform
