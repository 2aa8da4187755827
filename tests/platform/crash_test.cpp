// The game killed at random moments, as by a power button or the system
// reclaiming memory: every time the store reopens, passes SQLite's integrity
// check, every value opens, and the progress is a state the run really passed
// through at the end of a frame, never one torn between two.
//
// The short form kills 20 times; CATBALL_CRASH_KILLS sets how many for the
// long form (ctest -R Crash with CATBALL_CRASH_KILLS=100).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "platform/data_folder.h"
#include "platform/game_process.h"
#include "platform/preference_database.h"
#include "platform/test_folder.h"

namespace platform {
namespace {

using testing::TempFolder;

int killsToMake() {
    const char* asked = std::getenv("CATBALL_CRASH_KILLS");
    return asked != nullptr ? std::max(1, std::atoi(asked)) : 20;
}

std::string storedState(const std::filesystem::path& folder) {
    return PreferenceDatabase::open(folder)->sealed().stateDigest();
}

TEST(Crash, KilledAtRandomMomentsTheStoreKeepsAWholeFrameEveryTime) {
    TempFolder root;
    const auto folder = root.path() / "catball";
    const auto commitLog = root.path() / "commits";
    std::string state = storedState(root.path() / "empty");
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    // From the first start's key and database to well into play.
    std::uniform_int_distribution<int> moment(0, 400);
    int kills = 0;
    int commitsSeen = 0;
    const int wanted = killsToMake();
    for (int round = 0; kills < wanted && round < wanted * 3; ++round) {
        SCOPED_TRACE("random seed " + std::to_string(seed) + ", round " + std::to_string(round));
        std::filesystem::remove(commitLog);
        testing::GameProcess game(folder, commitLog, 3600);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        if (game.kill()) ++kills;
        game.wait();

        auto passedThrough = testing::readLines(commitLog);
        commitsSeen += static_cast<int>(passedThrough.size());
        passedThrough.insert(state);
        if (std::filesystem::exists(databasePath(folder))) {
            ASSERT_EQ(testing::integrityCheck(databasePath(folder)), "ok");
        }
        // Opening refuses a store with any value that does not open.
        ASSERT_NO_THROW(state = storedState(folder)) << game.stderrText();
        ASSERT_TRUE(passedThrough.contains(state)) << "a state no frame ended in";
    }
    EXPECT_EQ(kills, wanted) << "the runs ended before they could be killed";
    std::printf("[ crash    ] %d kills survived, %d committed states logged\n", kills, commitsSeen);
}

}  // namespace
}  // namespace platform
