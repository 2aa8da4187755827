// A disk that fills up while the game plays: no crash, one clear line, a clean
// stop, and everything committed before it is still there.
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
    explicit SmallDisk(const std::filesystem::path& at) : at_(at) {
        std::filesystem::create_directory(at_);
        mounted_ = ::geteuid() == 0 && ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=192k") == 0;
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

TEST(FullDisk, AnInjectedWriteFailureKeepsEveryEarlierCommit) {
    for (int code : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
        SCOPED_TRACE(code);
        TempFolder folder;
        FaultyVfs disk;
        {
            auto database = PreferenceDatabase::open(folder.path());
            database->secure().setLong("Gold", 74);
            database->secure().setInt("StageLelvel", 145);
            database->secure().commit();
            disk.arm(FaultyVfs::Fault::Fail, 0, code);
            database->secure().setLong("Gold", 32);
            try {
                database->secure().commit();
                ADD_FAILURE() << "the commit did not fail";
            } catch (const StoreError& error) {
                EXPECT_THAT(error.what(), HasSubstr("cannot save progress"));
                EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
            }
            EXPECT_EQ(database->secure().getLong("Gold", 0), 74) << "reads agree with the disk";
            disk.disarm();
        }
        auto database = PreferenceDatabase::open(folder.path());
        EXPECT_EQ(database->secure().getLong("Gold", 0), 74);
        EXPECT_EQ(database->secure().getInt("StageLelvel", 0), 145);
    }
}

}  // namespace
}  // namespace platform
