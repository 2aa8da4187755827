/*
 * Damages a store folder from outside, with raw SQL or by changing its files, then repairs it and
 * compares the report, the reopened values and the file snapshots. Each test keeps the store one
 * level below its temporary root, because the repair puts its copy beside the store, where the
 * root's cleanup removes it too. The database is closed before any damage is done, and the
 * snapshot is taken after the damage and before the repair, so it records the damaged state.
 */
#include "platform/store_repair.h"

#include <gtest/gtest.h>

#include "platform/data_folder.h"
#include "platform/preference_database.h"
#include "platform/store_error.h"
#include "platform/store_key.h"
#include "platform/test_folder.h"

namespace platform {
namespace {

using testing::TempFolder;

// An upsert, so the bytes land whether or not the key has a row already. The numbering fits
// executeRaw, which binds the key to ?1 and the blob to ?2.
constexpr const char* kWriteSealed =
    "INSERT INTO secure(key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// No value here equals the default the tests read it with (0 for the numbers, 1.0 for BVolume), so
// a value that was lost cannot pass for one that was kept. The database closes on return, which
// leaves the files free for raw edits.
void fillStore(const std::filesystem::path& folder) {
    auto database = PreferenceDatabase::open(folder);
    database->secure().setInt("FirstCheck", 1);
    database->secure().setLong("Gold", 77'000'000'000);
    database->secure().setInt("StageLelvel", 145);
    database->secure().setInt("ItemBallInven0", 7);
    database->engine().setFloat("BVolume", 0.5f);
}

// Covers both kinds of damage at once: a row whose bytes do not open, and a key check that does
// not open.
TEST(StoreRepair, CopiesTheFolderAsideThenResetsOnlyWhatIsDamaged) {
    TempFolder root;
    // Only the root exists so far; opening the store creates this folder.
    const auto folder = root.path() / "catball";
    fillStore(folder);
    // The row stays but its three bytes are no sealed value, so the key counts as damaged and is
    // reported under resetValues, not as missing.
    testing::executeRaw(databasePath(folder), kWriteSealed, "StageLelvel", {1, 2, 3});
    testing::executeRaw(databasePath(folder), "UPDATE meta SET value = x'00' WHERE name = ?1", "key_check");
    // Without the lock file the snapshot has no entry for it, and the copy has to match that even
    // though the folder is opened once more below.
    std::filesystem::remove(lockFilePath(folder));
    const auto before = testing::snapshotFiles(folder);
    ASSERT_THROW(PreferenceDatabase::open(folder), StoreError);

    const auto report = repairStore(folder);
    EXPECT_EQ(report.resetValues, std::vector<std::string>{"StageLelvel"});
    EXPECT_TRUE(report.keyCheckReplaced);
    EXPECT_EQ(report.copy.parent_path(), root.path());
    EXPECT_EQ(testing::snapshotFiles(report.copy), before) << "the copy is the folder as it was";

    auto database = PreferenceDatabase::open(folder);
    // The stored 145 is gone for good: the repair does not recover it, and the caller's default of
    // 0 comes back.
    EXPECT_EQ(database->secure().getInt("StageLelvel", 0), 0);
    EXPECT_EQ(database->secure().getLong("Gold", 0), 77'000'000'000);
    EXPECT_EQ(database->secure().getInt("ItemBallInven0", 0), 7);
    EXPECT_FLOAT_EQ(database->engine().getFloat("BVolume", 1.0f), 0.5f);
}

// The first start's marker stands for the whole folder's progress: reset to
// its default, the next start would set up a first start over the kept balls.
const RepairValues kKeepTheMarker = {{"FirstCheck", 1}};

// A row that is present but unreadable is expected in resetValues, and a listed key without a row
// in restoredValues. FirstCheck appears in neither, because the values handed to the repair give
// it 1, and it is reported in setValues instead.
TEST(StoreRepair, MissingOrDamagedValuesReadAsDefaultsAndTheMarkerStaysSet) {
    struct Case {
        const char* name;
        // One statement per entry, since executeRaw prepares and runs just the first statement of
        // its text.
        std::vector<std::string> sql;
        std::vector<std::string> reset;
        std::vector<std::string> restored;
        // What Gold reads after the repair: the full 77'000'000'000 if its row was untouched, 0 if
        // it was lost. The ball works the same way with 7 and 0.
        int64_t gold;
        int32_t ball;
        bool markerSet;  // rather than left to a default that would set progress up afresh
    };
    const std::vector<Case> cases = {
        {"Gold deleted", {"DELETE FROM secure WHERE key = 'Gold'"}, {}, {"Gold"}, 0, 7, false},
        {"FirstCheck deleted",
         {"DELETE FROM secure WHERE key = 'FirstCheck'"},
         {},
         {},
         77'000'000'000,
         7,
         true},
        {"FirstCheck damaged",
         {"UPDATE secure SET value = x'01' WHERE key = 'FirstCheck'"},
         {},
         {},
         77'000'000'000,
         7,
         true},
        {"every row deleted",
         {"DELETE FROM secure"},
         {},
         {"Gold", "ItemBallInven0", "StageLelvel"},
         0,
         0,
         true},
        {"the table dropped",
         {"DROP TABLE secure"},
         {},
         {"Gold", "ItemBallInven0", "StageLelvel"},
         0,
         0,
         true},
        {"a ball damaged and Gold deleted",
         {"UPDATE secure SET value = x'02' WHERE key = 'ItemBallInven0'",
          "DELETE FROM secure WHERE key = 'Gold'"},
         {"ItemBallInven0"},
         {"Gold"},
         0,
         0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root;
        const auto folder = root.path() / "catball";
        fillStore(folder);
        for (const auto& sql : c.sql) testing::executeRaw(databasePath(folder), sql);
        // Proves that the damage is noticed at all; a case the store accepted would make the
        // repair checks below meaningless.
        ASSERT_THROW(PreferenceDatabase::open(folder), StoreError);

        const auto report = repairStore(folder, kKeepTheMarker);
        EXPECT_EQ(report.resetValues, c.reset);
        EXPECT_EQ(report.restoredValues, c.restored);
        // The marker is written only where it was lost. With just Gold deleted it must not be
        // reported, although it still reads 1 below.
        EXPECT_EQ(report.setValues.contains("FirstCheck"), c.markerSet);
        auto database = PreferenceDatabase::open(folder);
        EXPECT_EQ(database->secure().getInt("FirstCheck", 0), 1);
        EXPECT_EQ(database->secure().getLong("Gold", 0), c.gold);
        EXPECT_EQ(database->secure().getInt("ItemBallInven0", 0), c.ball);
        // Engine settings lie outside the damaged table, so they survive even the case that drops
        // it.
        EXPECT_FLOAT_EQ(database->engine().getFloat("BVolume", 1.0f), 0.5f);
    }
}

// Reduces an inspection to comparable pairs and keeps their order, so a comparison also notices
// values that changed places.
std::vector<std::pair<std::string, int64_t>> valuesOf(const StoreInspection& inspection) {
    std::vector<std::pair<std::string, int64_t>> values;
    for (const auto& value : inspection.values) values.emplace_back(value.key, value.value);
    return values;
}

// The progress of a game killed in play is in the log beside the database:
// the copy holds it too, and opens to the same values.
TEST(StoreRepair, TheCopyKeepsTheWriteAheadLog) {
    TempFolder root;
    const auto folder = root.path() / "catball";
    fillStore(folder);
    // The damage exists only in the log. A copy of the database file alone would still show
    // StageLelvel as intact.
    testing::executeRawLeavingLog(databasePath(folder),
                                  "UPDATE secure SET value = x'03' WHERE key = 'StageLelvel'");
    // Guards the premise: had the log been folded into the database, the checks on the copy would
    // prove nothing about it.
    ASSERT_TRUE(std::filesystem::exists(databasePath(folder).string() + "-wal"));
    // Inspecting comes before the repair and must leave the log in place, or the copy could not
    // contain it.
    const auto before = inspectStore(folder);

    const auto report = repairStore(folder, kKeepTheMarker);
    EXPECT_TRUE(std::filesystem::exists(databasePath(report.copy).string() + "-wal"));
    const auto copied = inspectStore(report.copy);
    EXPECT_EQ(copied.damagedValues, std::vector<std::string>{"StageLelvel"});
    EXPECT_EQ(valuesOf(copied), valuesOf(before));
}

// Covers a healthy folder, which is left alone without complaint, and folders whose key or
// database is lost, where the repair throws. In both the files must stay as they were.
TEST(StoreRepair, ChangesNothingWhereThereIsNothingItCanMend) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& folder)> damage;
        bool throws;
    };
    const std::vector<Case> cases = {
        {"nothing damaged", [](auto&) {}, false},
        {"key file missing", [](auto& folder) { std::filesystem::remove(keyFilePath(folder)); }, true},
        {"key file of another installation",
         [](auto& folder) { testing::writeBytes(keyFilePath(folder), std::string(32, 'k')); }, true},
        {"database gone", [](auto& folder) { std::filesystem::remove(databasePath(folder)); }, true},
        {"database garbage",
         [](auto& folder) { testing::writeBytes(databasePath(folder), std::string(4096, 'g')); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root;
        const auto folder = root.path() / "catball";
        fillStore(folder);
        c.damage(folder);
        // Taken after the damage, so the folder is expected to stay exactly as broken as it was.
        const auto before = testing::snapshotFiles(folder);
        if (c.throws) {
            EXPECT_THROW(repairStore(folder), StoreError);
        } else {
            // An empty copy path is how the report says that no repair was needed.
            EXPECT_TRUE(repairStore(folder).copy.empty());
        }
        EXPECT_EQ(testing::snapshotFiles(folder), before);
        // The root holds the store folder alone, which counts as 1; a copy left by a failed
        // attempt would make it 2.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path()), {}), 1) << "no copy made";
    }
}

}  // namespace
}  // namespace platform
