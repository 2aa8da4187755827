// Damaged files are refused with one line that names what is damaged, and the
// folder is left byte for byte as it was: a value that does not open must
// never read as its default and then be overwritten by play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/preference_database.h"
#include "platform/store_error.h"
#include "platform/test_folder.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using testing::TempFolder;

constexpr const char* kSelectSealed = "SELECT value FROM secure WHERE key = ?1";
// An upsert, so the same statement overwrites a stored row, such as Gold, or adds a key that
// fillStore() never wrote, such as Gem.
constexpr const char* kWriteSealed =
    "INSERT INTO secure(key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
// Must match the keys that fillStore() writes, since the damages read each of these rows back. The
// order is also the one in which the refusals list them.
const std::vector<std::string> kRows = {"FirstCheck", "Gold", "ItemBallInven0", "StageLelvel"};

// The database closes on return, so damage is applied to a store that nobody has open. Gold's
// amount does not fit in 32 bits, which makes a narrowed value show.
void fillStore(const std::filesystem::path& folder) {
    auto database = PreferenceDatabase::open(folder);
    database->secure().setInt("FirstCheck", 1);
    database->secure().setLong("Gold", 77'000'000'000);
    database->secure().setInt("ItemBallInven0", 7);
    database->secure().setInt("StageLelvel", 145);
    database->secure().commit();
}

// Fetches the stored bytes as they are, around PreferenceDatabase, so they can be altered or moved
// without being opened.
std::vector<unsigned char> sealedOf(const std::filesystem::path& folder, const std::string& key) {
    return testing::readRawBlob(databasePath(folder), kSelectSealed, key);
}

void storeSealed(const std::filesystem::path& folder, const std::string& key,
                 const std::vector<unsigned char>& sealed) {
    testing::executeRaw(databasePath(folder), kWriteSealed, key, sealed);
}

// apply gets the folder of a filled and closed store. named is matched as a substring of the
// refusal, so a quoted key or part of a phrase is enough.
struct Damage {
    std::string name;
    std::function<void(const std::filesystem::path& folder)> apply;
    std::string named;  // what the one line must name
};

// Four rows with four flips and three cuts each give 28 cases; the six added one by one after the
// loop make 34.
std::vector<Damage> valueDamages() {
    std::vector<Damage> damages;
    for (const auto& row : kRows) {
        for (std::size_t at : {std::size_t{0}, std::size_t{23}, std::size_t{24}, std::size_t{9999}}) {
            damages.push_back({"flip of byte " + std::to_string(at) + " in " + row,
                               [row, at](auto& folder) {
                                   auto sealed = sealedOf(folder, row);
                                   // The offset is held to the last byte, so 9999 flips the end of
                                   // a value of whatever length. The XOR always changes the byte,
                                   // so no case leaves the value as it was. An empty value would
                                   // make size() - 1 wrap round.
                                   sealed[std::min(at, sealed.size() - 1)] ^= 0x01;
                                   storeSealed(folder, row, sealed);
                               },
                               "\"" + row + "\""});
        }
        for (std::size_t keep : {std::size_t{0}, std::size_t{10}, std::size_t{39}}) {
            damages.push_back({row + " truncated to " + std::to_string(keep) + " bytes",
                               [row, keep](auto& folder) {
                                   auto sealed = sealedOf(folder, row);
                                   // At least one byte is always cut off, even from a value
                                   // shorter than the length asked for, so this never becomes a
                                   // case without damage.
                                   sealed.resize(std::min(keep, sealed.size() - 1));
                                   storeSealed(folder, row, sealed);
                               },
                               "\"" + row + "\""});
        }
    }
    // The bytes are intact and from this very store; only the name over them is wrong. A value
    // therefore has to be bound to its key, and the refusal must name StageLelvel, where the value
    // now lies, not Gold.
    damages.push_back({"Gold's value moved under StageLelvel",
                       [](auto& folder) { storeSealed(folder, "StageLelvel", sealedOf(folder, "Gold")); },
                       "\"StageLelvel\""});
    damages.push_back({"a value stored as text",
                       [](auto& folder) {
                           testing::executeRaw(databasePath(folder),
                                               "UPDATE secure SET value = CAST('99' AS TEXT) WHERE key = ?1",
                                               "Gold");
                       },
                       "\"Gold\""});
    damages.push_back({"a value from another installation",
                       [](auto& folder) {
                           // A whole second store, whose sealed Gold is sound in its own folder
                           // but must not open in this one. Its bytes are copied out before the
                           // temporary folder goes away.
                           TempFolder other;
                           fillStore(other.path());
                           storeSealed(folder, "Gem", sealedOf(other.path(), "Gold"));
                       },
                       "\"Gem\""});
    // The refusal must stay on one line, so the line break in the key has to come out as the four
    // characters \x0a. The test also checks that the message holds no real line break.
    damages.push_back({"a key name with a line break",
                       [](auto& folder) { storeSealed(folder, "Gold\nStage", sealedOf(folder, "Gold")); },
                       "\"Gold\\x0aStage\""});
    // Each such byte is written out as hex, whether it belongs to a valid UTF-8 character (c3 a9)
    // or can never occur in UTF-8 (ff).
    damages.push_back(
        {"a key name with bytes of 0x80 and above",
         [](auto& folder) { storeSealed(folder, "Gold\xc3\xa9\xff", sealedOf(folder, "Gold")); },
         "\"Gold\\xc3\\xa9\\xff\""});
    damages.push_back({"the key check flipped",
                       [](auto& folder) {
                           auto check = testing::readRawBlob(
                               databasePath(folder), "SELECT value FROM meta WHERE name = ?1", "key_check");
                           // Needs a check value of at least 31 bytes. All the rows are untouched
                           // here, so the refusal has to speak of the key check and not of a
                           // value.
                           check[30] ^= 0x40;
                           testing::executeRaw(databasePath(folder),
                                               "UPDATE meta SET value = ?2 WHERE name = ?1", "key_check",
                                               check);
                       },
                       "damaged preference database: its key check value does not open"});
    return damages;
}

std::vector<Damage> fileDamages() {
    // When only the database is lost, the rest of the folder must still give away that there was
    // progress; starting afresh would hide the loss.
    return {
        {"database deleted", [](auto& folder) { std::filesystem::remove(databasePath(folder)); },
         "held progress"},
        {"database emptied", [](auto& folder) { testing::writeBytes(databasePath(folder), ""); },
         "held progress"},
        {"database cut in half",
         [](auto& folder) {
             auto bytes = testing::readBytes(databasePath(folder));
             testing::writeBytes(databasePath(folder), bytes.substr(0, bytes.size() / 2));
         },
         databasePath("").string()},
        {"database cut to 100 bytes",
         [](auto& folder) {
             // SQLite's file header is 100 bytes long, so what remains still begins like a
             // database but has no content behind it.
             testing::writeBytes(databasePath(folder),
                                 testing::readBytes(databasePath(folder)).substr(0, 100));
         },
         databasePath("").string()},
        {"database a folder",
         [](auto& folder) {
             // The file has to go first, as a directory cannot be created under a name that is
             // taken.
             std::filesystem::remove(databasePath(folder));
             std::filesystem::create_directory(databasePath(folder));
         },
         databasePath("").string()},
        {"key file of another installation",
         [](auto& folder) { testing::writeBytes(keyFilePath(folder), std::string(32, '\x5a')); },
         "this key does not open"},
        {"key file missing", [](auto& folder) { std::filesystem::remove(keyFilePath(folder)); },
         "key file is missing"},
        {"key file empty", [](auto& folder) { testing::writeBytes(keyFilePath(folder), ""); },
         "damaged key file"},
    };
}

std::vector<Damage> missingValues() {
    // The returned function keeps only the pointer, which is fine for the string literals passed
    // below, as they last for the whole program.
    const auto removeRow = [](const char* key) {
        return [key](auto& folder) {
            testing::executeRaw(databasePath(folder), "DELETE FROM secure WHERE key = ?1", key);
        };
    };
    return {
        {"Gold row deleted", removeRow("Gold"), "the stored \"Gold\" is missing"},
        {"FirstCheck row deleted", removeRow("FirstCheck"), "the stored \"FirstCheck\" is missing"},
        {"every row deleted",
         [](auto& folder) { testing::executeRaw(databasePath(folder), "DELETE FROM secure"); },
         "the stored \"FirstCheck\", \"Gold\", \"ItemBallInven0\", \"StageLelvel\" are missing"},
        {"the sealed table dropped",
         [](auto& folder) { testing::executeRaw(databasePath(folder), "DROP TABLE secure"); },
         "its table of stored values is gone, and with it \"FirstCheck\", \"Gold\""},
        {"a removed value put back from an older copy",
         [](auto& folder) {
             // The old Gold still opens under this folder's key, so its contents cannot give it
             // away. It is refused because deleteAll() took it off the store's list and only
             // FirstCheck was set again. The inner block closes the database before the raw write.
             const auto gold = sealedOf(folder, "Gold");
             {
                 auto database = PreferenceDatabase::open(folder);
                 database->secure().deleteAll();
                 database->secure().setInt("FirstCheck", 1);
             }
             storeSealed(folder, "Gold", gold);
         },
         "\"Gold\" is stored without being listed"},
    };
}

TEST(StoreDamage, EveryDamageIsRefusedInOneLineAndLeavesTheFolderAsItWas) {
    // 34 value damages, 8 file damages and 5 missing values make 47 cases, each applied to a fresh
    // store of its own.
    auto damages = valueDamages();
    for (auto& damage : fileDamages()) damages.push_back(std::move(damage));
    for (auto& damage : missingValues()) damages.push_back(std::move(damage));
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        TempFolder folder;
        fillStore(folder.path());
        damage.apply(folder.path());
        // Without the lock file, a refusal that left one behind shows.
        std::filesystem::remove(lockFilePath(folder.path()));
        // Taken after the damage and before the first attempt to open, so any difference later is
        // the work of the refusal itself.
        const auto before = testing::snapshotFiles(folder.path());

        const std::string message = testing::refusalOf(folder.path());
        EXPECT_THAT(message, HasSubstr(damage.named));
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_LT(message.size(), 400u) << message;
        EXPECT_EQ(testing::snapshotFiles(folder.path()), before);
        EXPECT_FALSE(std::filesystem::exists(databasePath(folder.path()).string() + "-wal"));
        EXPECT_EQ(testing::refusalOf(folder.path()), message) << "a second start is refused the same way";
    }
}

// With a write-ahead log beside the database, SQLite would rebuild its index
// file, or make one, on an ordinary read: the checks before a start read the
// log without writing a byte of the folder.
TEST(StoreDamage, ARefusalBesideAWriteAheadLogWritesNotEvenItsIndex) {
    struct Case {
        const char* name;
        const char* sql;
        bool keepIndex;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"a damaged value", "UPDATE secure SET value = x'00' WHERE key = 'Gold'", true, "\"Gold\""},
        {"a deleted row", "DELETE FROM secure WHERE key = 'StageLelvel'", true, "\"StageLelvel\" is missing"},
        {"a damaged value, the index gone", "UPDATE secure SET value = x'00' WHERE key = 'Gold'", false,
         "\"Gold\""},
        {"a deleted row, the index gone", "DELETE FROM secure WHERE key = 'StageLelvel'", false,
         "\"StageLelvel\" is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fillStore(folder.path());
        // The change stays in the log while the database file still holds the good rows. A check
        // that looked at the database file alone would find nothing wrong, so the refusal proves
        // that the log was read.
        testing::executeRawLeavingLog(databasePath(folder.path()), c.sql);
        const std::string index = databasePath(folder.path()).string() + "-shm";
        // Without the index, the check has to read the log and still not create the missing file,
        // which the second snapshot would show.
        if (!c.keepIndex) std::filesystem::remove(index);
        std::filesystem::remove(lockFilePath(folder.path()));
        ASSERT_TRUE(std::filesystem::exists(databasePath(folder.path()).string() + "-wal"));
        const auto before = testing::snapshotEveryFile(folder.path());

        EXPECT_THAT(testing::refusalOf(folder.path()), HasSubstr(c.named));
        EXPECT_EQ(testing::snapshotEveryFile(folder.path()), before);
    }
}

TEST(StoreDamage, DamagedValuesAreNamedAllTogether) {
    TempFolder folder;
    fillStore(folder.path());
    for (const auto& row : kRows) storeSealed(folder.path(), row, {1, 2, 3});
    // Sorts between ItemBallInven0 and StageLelvel, which makes five bad values. The message names
    // the first four and counts the rest, so StageLelvel becomes the "1 more".
    storeSealed(folder.path(), "Posion0", {});
    EXPECT_THAT(testing::refusalOf(folder.path()),
                HasSubstr("\"FirstCheck\", \"Gold\", \"ItemBallInven0\", \"Posion0\" and 1 more"));
}

// A write-ahead log that was cut or scribbled on after its last whole commit
// loses only what came after that commit.
TEST(StoreDamage, GarbageInTheWriteAheadLogKeepsTheLastWholeCommit) {
    struct Case {
        const char* name;
        std::function<void(const std::string& log)> damage;
        // Tells which commit survived: 2 for the second, 1 for the first, and 77'000'000'000 for
        // what fillStore() left in the database file.
        int64_t gold;
    };
    const std::vector<Case> cases = {
        {"garbage appended",
         [](auto& log) { testing::writeBytes(log, testing::readBytes(log) + std::string(5000, '\x3c')); }, 2},
        {"last commit scribbled on",
         [](auto& log) {
             auto bytes = testing::readBytes(log);
             // The last 200 bytes belong to the second commit. Its checksum no longer fits, so
             // SQLite stops reading before it and the first commit stands.
             for (std::size_t i = bytes.size() - 200; i < bytes.size(); ++i) bytes[i] ^= 0x55;
             testing::writeBytes(log, bytes);
         },
         1},
        {"a bit flipped in the first commit, which ends the log there",
         [](auto& log) {
             auto bytes = testing::readBytes(log);
             // This is byte 156, inside the first page image in the log. SQLite accepts nothing
             // from the first bad checksum onwards, so the intact second commit is lost as well.
             bytes[32 + 24 + 100] ^= 0x08;  // past the log's header and the first frame's
             testing::writeBytes(log, bytes);
         },
         77'000'000'000},
        {"log cut inside its last commit",
         [](auto& log) {
             auto bytes = testing::readBytes(log);
             testing::writeBytes(log, bytes.substr(0, bytes.size() - 100));
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fillStore(folder.path());
        // A child process does the writing because _exit() skips destructors. The database is
        // never closed there, so both commits stay in the log; closing it normally would move them
        // into the database file.
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            auto database = PreferenceDatabase::open(folder.path());
            database->secure().setLong("Gold", 1);
            database->secure().commit();
            database->secure().setLong("Gold", 2);
            database->secure().commit();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const std::string log = databasePath(folder.path()).string() + "-wal";
        ASSERT_TRUE(std::filesystem::exists(log));
        c.damage(log);

        auto database = PreferenceDatabase::open(folder.path());
        EXPECT_EQ(database->secure().getLong("Gold", 0), c.gold);
        // Neither of the child's commits set this value, so it must read the same whichever of
        // them survives.
        EXPECT_EQ(database->secure().getInt("StageLelvel", 0), 145);
    }
}

TEST(StoreDamage, CleanCloseCheckpointsTheLogIntoTheDatabase) {
    TempFolder folder;
    fillStore(folder.path());
    const std::string log = databasePath(folder.path()).string() + "-wal";
    // Both outcomes count as a clean close: the log deleted, or left behind with nothing in it.
    EXPECT_TRUE(!std::filesystem::exists(log) || std::filesystem::file_size(log) == 0);
    // The database file alone holds the progress.
    std::filesystem::remove(log);
    EXPECT_EQ(PreferenceDatabase::open(folder.path())->secure().getLong("Gold", 0), 77'000'000'000);
}

}  // namespace
}  // namespace platform
