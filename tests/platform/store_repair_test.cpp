/*
 * Fills a preference store with known values, damages its files directly, and checks what
 * repairStore does about it. One test spoils a sealed value and the key check, which the repair
 * has to mend after setting a copy of the folder aside. The other runs through damage it has to
 * refuse, and through an undamaged store, and expects the snapshot to stay the same. Both take
 * their snapshot after the damage and before the repair.
 */
#include "platform/store_repair.h"

#include <gtest/gtest.h>

#include "platform/data_folder.h"
#include "platform/preference_database.h"
#include "platform/store_error.h"
#include "platform/test_folder.h"

namespace platform {
namespace {

using testing::TempFolder;

constexpr const char* kWriteSealed =
    "INSERT INTO secure(key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

void fillStore(const std::filesystem::path& folder) {
    auto database = PreferenceDatabase::open(folder);
    // Too large for 32 bits, so a value cut short on its way through the store would show up in
    // the later comparison.
    database->secure().setLong("Gold", 77'000'000'000);
    database->secure().setInt("StageLelvel", 145);
    database->secure().setInt("ItemBallInven0", 7);
    database->engine().setFloat("BVolume", 0.5f);
}

TEST(StoreRepair, CopiesTheFolderAsideThenResetsOnlyWhatIsDamaged) {
    TempFolder root;
    const auto folder = root.path() / "catball";
    fillStore(folder);
    testing::executeRaw(databasePath(folder), kWriteSealed, "StageLelvel", {1, 2, 3});
    testing::executeRaw(databasePath(folder), "UPDATE meta SET value = x'00' WHERE name = ?1", "key_check");
    // The snapshot lists regular files by name, so a lock file left here would be expected in the
    // copy as well.
    std::filesystem::remove(lockFilePath(folder));
    const auto before = testing::snapshotFiles(folder);
    // The snapshot is older than this refused open, so comparing it with the copy also shows
    // whether the refusal altered a file.
    ASSERT_THROW(PreferenceDatabase::open(folder), StoreError);

    const auto report = repairStore(folder);
    EXPECT_EQ(report.resetValues, std::vector<std::string>{"StageLelvel"});
    EXPECT_TRUE(report.keyCheckReplaced);
    EXPECT_EQ(report.copy.parent_path(), root.path());
    EXPECT_EQ(testing::snapshotFiles(report.copy), before) << "the copy is the folder as it was";

    auto database = PreferenceDatabase::open(folder);
    // The fallbacks differ from what fillStore wrote, so a lost value cannot pass for a kept one:
    // 145 must now read as 0, while BVolume must still read 0.5 and not 1.0.
    EXPECT_EQ(database->secure().getInt("StageLelvel", 0), 0);
    EXPECT_EQ(database->secure().getLong("Gold", 0), 77'000'000'000);
    EXPECT_EQ(database->secure().getInt("ItemBallInven0", 0), 7);
    EXPECT_FLOAT_EQ(database->engine().getFloat("BVolume", 1.0f), 0.5f);
}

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
        const auto before = testing::snapshotFiles(folder);
        if (c.throws) {
            EXPECT_THROW(repairStore(folder), StoreError);
        } else {
            EXPECT_TRUE(repairStore(folder).copy.empty());
        }
        EXPECT_EQ(testing::snapshotFiles(folder), before);
        // A copy would land beside the store, directly under the root, and make this count 2.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path()), {}), 1) << "no copy made";
    }
}

}  // namespace
}  // namespace platform
