// A disk that fills up while the game plays: no crash, one clear line, a clean
// stop, and everything committed before it is still there.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/data_folder.h"
#include "platform/game_process.h"
#include "platform/preference_database.h"
#include "platform/store_error.h"
#include "platform/test_folder.h"
#include "support/faulty_vfs.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using testing::TempFolder;

// A small file system of its own, when the test may mount one.
class SmallDisk {
  public:
    explicit SmallDisk(const std::filesystem::path& at, const char* size = "size=192k") : at_(at) {
        std::filesystem::create_directory(at_);
        mounted_ = ::geteuid() == 0 && ::mount("tmpfs", at_.c_str(), "tmpfs", 0, size) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_) ::umount(at_.c_str());
    }
    bool mounted() const { return mounted_; }

  private:
    std::filesystem::path at_;
    bool mounted_ = false;
};

TEST(FullDisk, TheGameStopsCleanlyInOneLineAndKeepsWhatItCommitted) {
    TempFolder root;
    SmallDisk disk(root.path() / "disk");
    if (!disk.mounted())
        GTEST_SKIP() << "needs root to mount a small file system; see the injected one below";
    const auto folder = root.path() / "disk" / "catball";
    const auto commitLog = root.path() / "commits";

    testing::GameProcess game(folder, commitLog, 24 * 3600);
    const int status = game.wait();
    const std::string said = game.stderrText();
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status << ": " << said;
    EXPECT_EQ(WEXITSTATUS(status), 1) << said;
    EXPECT_THAT(said, HasSubstr("cannot save progress: the disk is full; the game stops here"));

    // Reopened where there is room again, the store holds a state it committed.
    const auto copy = root.path() / "copy";
    std::filesystem::copy(folder, copy);
    ASSERT_EQ(testing::integrityCheck(databasePath(copy)), "ok");
    const auto committed = testing::readLines(commitLog);
    EXPECT_GT(committed.size(), 5u);
    EXPECT_TRUE(committed.contains(PreferenceDatabase::open(copy)->sealed().stateDigest()));
}

// Fills the disk, then gives back `room` bytes.
void leaveRoom(const std::filesystem::path& disk, std::size_t room) {
    const auto filler = disk / "filler";
    int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    off_t size = 0;
    for (ssize_t wrote; (wrote = ::write(fd, block.data(), block.size())) > 0;) size += wrote;
    ASSERT_EQ(::ftruncate(fd, size > static_cast<off_t>(room) ? size - static_cast<off_t>(room) : 0), 0);
    ::close(fd);
}

// However little room there is, a first start either is made whole or says the
// disk is full and leaves nothing behind that a later start could take for
// progress or for a first start cut short.
TEST(FullDisk, AFirstStartWithoutRoomSaysSoAndLeavesNothing) {
    for (std::size_t kib : {0, 4, 8, 12, 16, 24, 32, 40, 48, 64, 96, 128}) {
        SCOPED_TRACE(std::to_string(kib) + " KiB free");
        TempFolder root;
        SmallDisk disk(root.path() / "disk", "size=256k");
        if (!disk.mounted()) GTEST_SKIP() << "needs root to mount a small file system";
        leaveRoom(root.path() / "disk", kib * 1024);
        const auto folder = root.path() / "disk" / "catball";
        try {
            auto database = PreferenceDatabase::open(folder);
            try {
                database->secure().setInt("FirstCheck", 1);
                for (int slot = 0; slot < 4; ++slot) {
                    database->secure().setInt("ItemBallInven" + std::to_string(slot), 1);
                }
                database->secure().commit();
            } catch (const StoreError& error) {
                EXPECT_THAT(error.what(), HasSubstr("cannot save progress: the disk is full"));
            }
        } catch (const StoreError& error) {
            EXPECT_THAT(error.what(), HasSubstr("the disk is full"));
            EXPECT_FALSE(std::filesystem::exists(folder)) << "a half-made folder is left";
        }
    }
}

TEST(FullDisk, AnInjectedWriteFailureKeepsEveryEarlierCommit) {
    for (int code : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
        SCOPED_TRACE(code);
        TempFolder folder;
        // Created before the database is opened, and outside the block, so it outlives the first
        // database.
        FaultyVfs disk;
        {
            auto database = PreferenceDatabase::open(folder.path());
            database->secure().setLong("Gold", 74);
            database->secure().setInt("StageLelvel", 145);
            database->secure().commit();
            // Armed only after the first commit: gold 74 and stage 145 are on the disk, and the
            // gold of 32 is what meets the fault.
            disk.arm(FaultyVfs::Fault::Fail, 0, code);
            database->secure().setLong("Gold", 32);
            try {
                database->secure().commit();
                ADD_FAILURE() << "the commit did not fail";
            } catch (const StoreError& error) {
                EXPECT_THAT(error.what(), HasSubstr("cannot save progress"));
                EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
            }
            // The refused 32 must be gone from memory too, or the game would go on with gold that
            // the next start does not have.
            EXPECT_EQ(database->secure().getLong("Gold", 0), 74) << "reads agree with the disk";
            // Disarmed while the database is still open, so that closing and reopening it meet a
            // working disk.
            disk.disarm();
        }
        auto database = PreferenceDatabase::open(folder.path());
        EXPECT_EQ(database->secure().getLong("Gold", 0), 74);
        EXPECT_EQ(database->secure().getInt("StageLelvel", 0), 145);
    }
}

}  // namespace
}  // namespace platform
