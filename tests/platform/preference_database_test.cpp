/*
 * Opens the preference database on temporary folders and checks what a start creates, keeps or
 * refuses. Most tests build a store, disturb the files on disk, then open the folder again and
 * look either at the values or at the StoreError. Crashes are played by forked children that leave
 * with _exit, so no destructor runs. A folder can be held by one opener at a time, so a test must
 * let go of its database, by scope, reset or a discarded temporary, before it opens the same
 * folder again.
 */
#include "platform/preference_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/store_error.h"
#include "platform/test_folder.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using testing::TempFolder;

// The mask drops the file type but keeps the setuid, setgid and sticky bits, so a comparison with
// 0700u also fails when one of those is set. When stat fails, the failure is recorded and the
// zeroed struct yields 0.
unsigned permissions(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Runs body in a child process and waits for it; the body ends the child with
// _exit, so a store it leaves open is never closed, as after a crash.
void runInChild(const std::function<void()>& body) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // An exception must not leave the child, or it would unwind into the copied test runner
        // and a second process would go on running tests. Status 2 means the body threw, 3 that it
        // returned without calling _exit.
        try {
            body();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The exit status is all the parent learns: an expectation that fails in the child is recorded
    // in the child's memory only. The ASSERT macros return from this helper alone, so the calling
    // test goes on after a failure here.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
}

// Leaves a store whose Gold is 77'000'000'000, a number too large for 32 bits. The two branches
// differ in how the store ends: by _exit with the files as a crash leaves them, or by a normal
// close.
void fillStore(const std::filesystem::path& folder, bool crash) {
    if (crash) {
        runInChild([&] {
            auto database = PreferenceDatabase::open(folder);
            database->secure().setLong("Gold", 77'000'000'000);
            // The commit is needed here because _exit skips the destructor, which in the clean
            // branch below stores the pending value when the database goes out of scope.
            database->secure().commit();
            ::_exit(0);
        });
        return;
    }
    auto database = PreferenceDatabase::open(folder);
    database->secure().setLong("Gold", 77'000'000'000);
}

// Passes only if open throws a StoreError whose text contains the given part and fits on one line.
// An exception of another type is not caught here and fails the test through the framework.
void expectRefused(const std::filesystem::path& folder, const std::string& named) {
    try {
        PreferenceDatabase::open(folder);
        ADD_FAILURE() << "open was not refused";
    } catch (const StoreError& error) {
        std::string message = error.what();
        EXPECT_THAT(message, HasSubstr(named));
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST(PreferenceDatabase, FreshFolderGetsOwnerOnlyFolderKeyAndDatabase) {
    TempFolder root;
    // Neither level exists yet, so open has to create both, and the mode of the outer one is
    // checked as well as that of the inner one.
    auto folder = root.path() / "share" / "catball";
    auto database = PreferenceDatabase::open(folder);
    database->secure().setInt("FirstCheck", 1);

    EXPECT_EQ(permissions(root.path() / "share"), 0700u);
    EXPECT_EQ(permissions(folder), 0700u);
    EXPECT_EQ(permissions(keyFilePath(folder)), 0600u);
    EXPECT_EQ(std::filesystem::file_size(keyFilePath(folder)), 32u);
    EXPECT_TRUE(std::filesystem::is_regular_file(databasePath(folder)));
}

TEST(PreferenceDatabase, KeysOfTwoInstallationsDiffer) {
    TempFolder first;
    TempFolder second;
    // The returned database is dropped at once. Opening an empty folder is enough to create its
    // key file, so nothing has to be written first.
    PreferenceDatabase::open(first.path());
    PreferenceDatabase::open(second.path());
    EXPECT_NE(testing::readBytes(keyFilePath(first.path())), testing::readBytes(keyFilePath(second.path())));
}

TEST(PreferenceDatabase, WritesOfACrashedGameAreKept) {
    TempFolder folder;
    runInChild([&] {
        auto database = PreferenceDatabase::open(folder.path());
        database->secure().setLong("Gold", 5'000'000'000);
        database->secure().setInt("StageLelvel", 31);
        database->engine().setFloat("BVolume", 0.5f);
        // Only what precedes this commit may survive: Gold goes to 5'000'000'000, is committed,
        // then is set to 6'000'000'000 and the process dies, so the parent must read
        // 5'000'000'000. The engine float gets no commit call of its own and must be kept too.
        database->secure().commit();
        database->secure().setLong("Gold", 6'000'000'000);
        ::_exit(0);
    });
    auto database = PreferenceDatabase::open(folder.path());
    EXPECT_EQ(database->secure().getLong("Gold", 0), 5'000'000'000);
    EXPECT_EQ(database->secure().getInt("StageLelvel", 0), 31);
    EXPECT_FLOAT_EQ(database->engine().getFloat("BVolume", 1.0f), 0.5f);
}

TEST(PreferenceDatabase, FolderNameWithUriCharactersWorks) {
    TempFolder root;
    // In an SQLite URI a question mark starts the parameters, a hash starts the fragment and %41
    // decodes to the letter A. If the name were passed on unescaped, mode=ro would even ask for a
    // read-only database, so the path has to be taken literally.
    auto folder = root.path() / "cat ball?mode=ro#%41";
    // The temporary database lives until the end of this statement, so it is stored and closed
    // before the next line opens the folder again.
    PreferenceDatabase::open(folder)->secure().setInt("Gem", 12);
    EXPECT_EQ(PreferenceDatabase::open(folder)->secure().getInt("Gem", 0), 12);
}

TEST(PreferenceDatabase, KeyFileThatDoesNotBelongIsRefusedAndNothingChanges) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& key)> damage;
    };
    // The replacement key has the right length of 32 bytes, so only a check against the database
    // can tell that it is wrong, while 31 bytes is one short. For the folder case the file has to
    // go first, since a directory cannot be created over it.
    const std::vector<Case> cases = {
        {"replaced by another key", [](auto& key) { testing::writeBytes(key, std::string(32, '\x5a')); }},
        {"lost", [](auto& key) { std::filesystem::remove(key); }},
        {"truncated", [](auto& key) { testing::writeBytes(key, testing::readBytes(key).substr(0, 31)); }},
        {"empty", [](auto& key) { testing::writeBytes(key, ""); }},
        {"a folder",
         [](auto& key) {
             std::filesystem::remove(key);
             std::filesystem::create_directory(key);
         }},
    };
    // After a crash the last commit may still sit in the write-ahead log, and a refused start must
    // leave that log alone as well.
    for (bool crash : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (crash ? ", after a crash" : ", after a clean close"));
            TempFolder folder;
            fillStore(folder.path(), crash);
            c.damage(keyFilePath(folder.path()));
            // Taken after the damage, so the comparison shows only what the refused open did to
            // the folder.
            auto before = testing::snapshotFiles(folder.path());

            expectRefused(folder.path(), keyFilePath(folder.path()).string());
            EXPECT_EQ(testing::snapshotFiles(folder.path()), before);
            // The second attempt shows that the first did not quietly make a new key or otherwise
            // turn the folder into one that opens.
            expectRefused(folder.path(), keyFilePath(folder.path()).string());
        }
    }
}

TEST(PreferenceDatabase, UnreadableDatabaseIsRefusedAndNothingChanges) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& db)> damage;
    };
    // The first three cases leave something that is no database at all. The last leaves a valid
    // SQLite file that lacks a single row, so it can be refused only by looking for the key check.
    const std::vector<Case> cases = {
        {"garbage bytes", [](auto& db) { testing::writeBytes(db, std::string(4096, '\x17')); }},
        {"a text file", [](auto& db) { testing::writeBytes(db, "Gold=100\n"); }},
        {"a folder",
         [](auto& db) {
             std::filesystem::remove(db);
             std::filesystem::create_directory(db);
         }},
        {"key check removed",
         [](auto& db) { testing::executeRaw(db, "DELETE FROM meta WHERE name = 'key_check'"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // A clean close moves everything into the database file, so no leftover log takes part in
        // the outcome.
        fillStore(folder.path(), false);
        c.damage(databasePath(folder.path()));
        auto before = testing::snapshotFiles(folder.path());

        expectRefused(folder.path(), databasePath(folder.path()).string());
        EXPECT_EQ(testing::snapshotFiles(folder.path()), before);
    }
}

// A first start killed at any step never bricks the folder: a key file under
// its final name appears only once the database it opens is committed.
TEST(PreferenceDatabase, FirstStartCutShortAtAnyStepStartsAgainCleanly) {
    struct Case {
        const char* name;
        // Builds the leftovers of an interrupted start in an empty folder; gold is what the next
        // start must then read.
        std::function<void(const std::filesystem::path& folder)> leave;
        int64_t gold;
    };
    // In three cases no database was committed, so the start may begin anew and Gold reads as 0.
    // In the third the database is complete and only the rename of the key is outstanding: the
    // waiting key must be adopted, because a fresh one could not open the 77'000'000'000 already
    // stored.
    const std::vector<Case> cases = {
        {"killed while writing the key",
         [](auto& folder) { testing::writeBytes(folder / "catball.key.new.part", "half a k"); }, 0},
        {"killed before the database was committed",
         [](auto& folder) { testing::writeBytes(folder / "catball.key.new", std::string(32, '\x11')); }, 0},
        {"killed before the key got its name",
         [](auto& folder) {
             fillStore(folder, false);
             std::filesystem::rename(keyFilePath(folder), folder / "catball.key.new");
         },
         77'000'000'000},
        {"an empty key file left by older versions",
         [](auto& folder) { testing::writeBytes(keyFilePath(folder), ""); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.leave(folder.path());
        EXPECT_EQ(PreferenceDatabase::open(folder.path())->secure().getLong("Gold", 0), c.gold);
        EXPECT_EQ(std::filesystem::file_size(keyFilePath(folder.path())), 32u);
        EXPECT_EQ(permissions(keyFilePath(folder.path())), 0600u);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "catball.key.new"));
        // Opens once more, now with the key under its final name, to show that the first start
        // left a folder that works normally.
        EXPECT_EQ(PreferenceDatabase::open(folder.path())->secure().getLong("Gold", 0), c.gold);
    }
}

TEST(PreferenceDatabase, RefusedStartOnANewFolderLeavesNoFolderBehind) {
    TempFolder root;
    // A name of 300 characters is longer than the 255 bytes common file systems allow, so creating
    // the inner folder fails. The outer folder, which the same call may already have made, must be
    // removed again.
    EXPECT_THROW(PreferenceDatabase::open(root.path() / "share" / std::string(300, 'c')), StoreError);
    EXPECT_FALSE(std::filesystem::exists(root.path() / "share"));
}

TEST(PreferenceDatabase, NewFolderIsOwnerOnlyWhateverTheUmask) {
    TempFolder root;
    const auto folder = root.path() / "share" / "catball";
    // This mask takes write and search permission from the owner too: a folder asked for with 0700
    // would come out as 0400, and no file could be created in it. The modes must therefore be set
    // explicitly. The root folder is made before the mask changes, so it stays usable.
    const mode_t previous = ::umask(0377);
    auto database = PreferenceDatabase::open(folder);
    ::umask(previous);
    EXPECT_EQ(permissions(root.path() / "share"), 0700u);
    EXPECT_EQ(permissions(folder), 0700u);
    EXPECT_EQ(permissions(keyFilePath(folder)), 0600u);
}

TEST(PreferenceDatabase, SecondOpenerInTheSameProcessIsRefusedUntilTheFirstCloses) {
    TempFolder folder;
    auto first = PreferenceDatabase::open(folder.path());
    expectRefused(folder.path(), "another Catball is already using " + folder.path().string());
    // The refused attempt must not disturb the holder, which can still write. Its value is stored
    // by the reset below, which also frees the folder for the next opener.
    first->secure().setInt("Gem", 4);
    first.reset();
    EXPECT_EQ(PreferenceDatabase::open(folder.path())->secure().getInt("Gem", 0), 4);
}

TEST(PreferenceDatabase, SecondOpenerInAnotherProcessIsRefused) {
    TempFolder folder;
    // Two pipes fix the order of events. The child writes to ready once it holds the store, then
    // blocks on done, so the parent's attempt falls while the store is surely open.
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto database = PreferenceDatabase::open(folder.path());
        char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(done[0], &byte, 1);
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child has opened the database. Without this wait the parent could get there
    // first and not be refused.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    expectRefused(folder.path(), "another Catball is already using " + folder.path().string());
    // Releases the child, which may exit only after the refusal was checked.
    ASSERT_EQ(::write(done[1], &byte, 1), 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

}  // namespace
}  // namespace platform
