/*
 * A store that throws after a chosen number of commits is driven through the saver frame by frame.
 * The saver must turn the exception into a false result and a single told line, and must leave the
 * store alone from then on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/progress_saver.h"
#include "platform/store_error.h"
#include "support/memory_stores.h"

namespace {

// A store whose disk is full from the given commit on.
class FillingStore : public MemoryPreferences {
  public:
    explicit FillingStore(int commitsThatFit) : left_(commitsThatFit) {}
    void commit() override {
        ++attempts;
        // The count is tested before it drops: starting from 2, the commits see 2, 1 and 0, so the
        // third one throws.
        if (left_-- <= 0)
            throw platform::StoreError("catball.db: cannot save progress: database or disk is full");
    }
    int attempts = 0;

  private:
    int left_;
};

TEST(ProgressSaver, AFailedSaveIsToldOnceInOneLineAndStopsTheGame) {
    FillingStore store(2);
    std::vector<std::string> told;
    app::ProgressSaver saver(store, [&](const std::string& line) { told.push_back(line); });
    EXPECT_TRUE(saver.saveFrame());
    EXPECT_TRUE(saver.saveFrame());
    EXPECT_FALSE(saver.saveFrame());
    // Returns false without another commit, which keeps attempts at 3.
    EXPECT_FALSE(saver.saveFrame());
    EXPECT_TRUE(saver.failed());
    EXPECT_EQ(store.attempts, 3) << "nothing more is tried once the game is stopping";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0], testing::HasSubstr("disk is full; the game stops here"));
    EXPECT_EQ(told[0].find('\n'), std::string::npos);
}

}  // namespace
