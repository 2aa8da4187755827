// The key check lists every stored key, so that a value gone from the table is
// noticed as surely as one that was damaged; folders of older versions, which
// list nothing, open with everything they hold and are listed from then on.
#include "platform/store_key_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/key_file.h"
#include "platform/preference_database.h"
#include "platform/store_error.h"
#include "platform/test_folder.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using testing::TempFolder;

void fillStore(const std::filesystem::path& folder) {
    auto database = PreferenceDatabase::open(folder);
    database->secure().setInt("FirstCheck", 1);
    database->secure().setLong("Gold", 77'000'000'000);
    database->secure().setInt("ItemBallInven0", 5);
}

void deleteRow(const std::filesystem::path& folder, const std::string& key) {
    testing::executeRaw(databasePath(folder), "DELETE FROM secure WHERE key = ?1", key);
}

// The folder as the versions before the list left it: the same tables and
// values, and a key check that opens to its fixed text alone.
void makeOlderFolder(const std::filesystem::path& folder) {
    fillStore(folder);
    const auto check = sealUnlistedKeyCheck(readKeyFile(keyFilePath(folder)));
    testing::executeRaw(databasePath(folder), "UPDATE meta SET value = ?2 WHERE name = ?1", "key_check",
                        check);
}

TEST(StoreKeyList, AnOlderFolderOpensWithEverythingAndIsListedAtItsFirstStart) {
    TempFolder folder;
    makeOlderFolder(folder.path());
    {
        auto database = PreferenceDatabase::open(folder.path());
        EXPECT_EQ(database->secure().getLong("Gold", 0), 77'000'000'000);
        EXPECT_EQ(database->secure().getInt("ItemBallInven0", 0), 5);
        EXPECT_EQ(database->secure().getInt("FirstCheck", 0), 1);
    }
    deleteRow(folder.path(), "ItemBallInven0");
    EXPECT_THAT(testing::refusalOf(folder.path()), HasSubstr("\"ItemBallInven0\" is missing"));
}

// The table and the check are made together: an older folder that lost its
// table lost its values, whatever its check lists.
TEST(StoreKeyList, AnOlderFolderWithoutItsTableOfValuesIsRefused) {
    TempFolder folder;
    makeOlderFolder(folder.path());
    testing::executeRaw(databasePath(folder.path()), "DROP TABLE secure");
    EXPECT_THAT(testing::refusalOf(folder.path()), HasSubstr("its table of stored values is gone;"));
}

TEST(StoreKeyList, EveryCommitThatAddsAKeyListsIt) {
    struct Case {
        const char* name;
        std::function<void(SecurePreferences&)> play;
        std::string deleted;
        std::string said;  // empty when the start is accepted
    };
    const std::vector<Case> cases = {
        {"a key added", [](auto& prefs) { prefs.setInt("Gem", 4); }, "Gem", "\"Gem\" is missing"},
        {"a key written anew", [](auto& prefs) { prefs.setLong("Gold", 1); }, "Gold", "\"Gold\" is missing"},
        {"a key added after everything was deleted",
         [](auto& prefs) {
             prefs.deleteAll();
             prefs.setInt("Level", 3);
         },
         "Level", "\"Level\" is missing"},
        {"every key deleted, then nothing missing", [](auto& prefs) { prefs.deleteAll(); }, "Gold", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fillStore(folder.path());
        {
            auto database = PreferenceDatabase::open(folder.path());
            c.play(database->secure());
            database->secure().commit();
        }
        deleteRow(folder.path(), c.deleted);
        if (c.said.empty()) {
            EXPECT_NO_THROW(PreferenceDatabase::open(folder.path()));
        } else {
            EXPECT_THAT(testing::refusalOf(folder.path()), HasSubstr(c.said));
        }
    }
}

TEST(StoreKeyList, OnlyACheckSealedWithTheKeyAndWellFormedOpens) {
    TempFolder folder;
    fillStore(folder.path());
    const auto key = readKeyFile(keyFilePath(folder.path()));
    TempFolder other;
    fillStore(other.path());
    const auto foreign = readKeyFile(keyFilePath(other.path()));

    auto unlisted = sealUnlistedKeyCheck(key);
    EXPECT_EQ(openKeyCheck(key, unlisted).state, KeyCheck::State::Unlisted);
    EXPECT_EQ(openKeyCheck(foreign, unlisted).state, KeyCheck::State::DoesNotOpen);
    unlisted.back() ^= 0x01;
    EXPECT_EQ(openKeyCheck(key, unlisted).state, KeyCheck::State::DoesNotOpen);

    const auto listed = testing::readRawBlob(databasePath(folder.path()),
                                             "SELECT value FROM meta WHERE name = ?1", "key_check");
    const KeyCheck check = openKeyCheck(key, listed);
    EXPECT_EQ(check.state, KeyCheck::State::Listed);
    EXPECT_EQ(check.keys, (std::vector<std::string>{"FirstCheck", "Gold", "ItemBallInven0"}));
}

}  // namespace
}  // namespace platform
