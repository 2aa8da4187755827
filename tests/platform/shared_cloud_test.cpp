// Two games started together on a new cloud folder, each on its own data
// folder: the one that comes second to the database finds it being set up and
// must wait its turn, not play on without the game services.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <memory>
#include <string>

#include "platform/game_process.h"
#include "platform/test_folder.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(SharedCloud, TwoGamesStartedTogetherOnANewCloudBothKeepTheirServices) {
    constexpr int kPairs = 10;
    for (int pair = 0; pair < kPairs; ++pair) {
        testing::TempFolder folder;
        const std::vector<std::string> cloud = {"--cloud-dir", (folder.path() / "cloud").string()};
        testing::GameProcess first(folder.path() / "a", folder.path() / "a.commits", 5, cloud);
        testing::GameProcess second(folder.path() / "b", folder.path() / "b.commits", 5, cloud);
        for (auto* game : {&first, &second}) {
            const int status = game->wait();
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << game->stderrText();
            EXPECT_THAT(game->stderrText(), Not(HasSubstr("without the game services"))) << "pair " << pair;
            EXPECT_THAT(game->stderrText(), Not(HasSubstr("cannot"))) << "pair " << pair;
        }
    }
}

}  // namespace
}  // namespace platform
