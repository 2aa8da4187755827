#include <cstdlib>

#include "server/services_fixture.h"
#include "support/temp_folder.h"

class GameAgainstServer : public ServicesTest {};

// The program itself, headless, with --services: it signs in, its reports and
// its last save reach the server, and a second start keeps the same account.
TEST_F(GameAgainstServer, PlaysOnTheServersAccountAndKeepsIt) {
    GameTempFolder data;
    const std::string run = std::string(CATBALL_BINARY) + " --headless --autoplay --seconds 300 --data-dir " +
                            data.path().string() + " --services " + server().url() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(run.c_str()), 0);
    ASSERT_EQ(std::system(run.c_str()), 0);

    auto connection = database();
    pqxx::work work(connection);
    const auto slot = work.exec("SELECT account_id, played_time_ms FROM saved_games");
    ASSERT_EQ(slot.size(), 1u);
    // Both runs played on one account, the second one's save holding both runs' play.
    EXPECT_EQ(work.exec1("SELECT count(*) FROM accounts")[0].as<int>(), 1);
    EXPECT_GE(slot[0][1].as<std::int64_t>(), 600000);
    const auto stage =
        work.exec_params("SELECT score FROM scores WHERE board = 'leaderboard_max_stage' AND account_id = $1",
                         slot[0][0].as<std::int64_t>());
    ASSERT_EQ(stage.size(), 1u);
    EXPECT_GT(stage[0][0].as<int>(), 0);
}
