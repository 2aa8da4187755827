/*
 * Checks over plain HTTP how the server stores achievements and scores: what a report changes,
 * when it counts as a repeat, and how players are ranked. Each test signs up its own players,
 * posts reports in a fixed order and compares the answers. Report ids matter throughout, because a
 * repeated id from the same account is answered without being applied.
 */
#include "server/services_fixture.h"

class ProgressApi : public ServicesTest {};

TEST_F(ProgressApi, AchievementsKeepTheLocalAccountsRules) {
    // The qualified name is needed: the local variable hides the fixture's method of the same name
    // already in its own initializer.
    auto device = ServicesTest::device();
    const auto token = device.signUp();
    struct Step {
        double report;
        bool revealed, unlocked;
        double percent;
    };
    // The steps build on each other, as all go to one achievement of one account; each row gives
    // the report and the state expected after it.
    const std::vector<Step> steps{
        {0, true, false, 0},     // a report of 0 reveals
        {40, true, false, 40},   // progress
        {25, true, false, 40},   // no improvement, kept as it was
        {100, true, true, 100},  // unlocked
        {150, true, true, 100},  // capped
        {90, true, true, 100},   // an unlocked one stays so
    };
    int report = 0;
    for (const auto& step : steps) {
        // A fresh id for each step, r0 to r5, keeps the server from treating a later step as a
        // repeat of an earlier one.
        const nlohmann::json body{{"percent", step.report}, {"reportId", "r" + std::to_string(report++)}};
        auto answer = device.send("POST", "/v1/achievements/achievement_stage_10", body, token);
        ASSERT_EQ(answer.status, 200) << step.report;
        EXPECT_EQ(answer.body["revealed"], step.revealed) << step.report;
        EXPECT_EQ(answer.body["unlocked"], step.unlocked) << step.report;
        EXPECT_EQ(answer.body["percent"], step.percent) << step.report;
    }
    auto list = device.send("GET", "/v1/achievements", "", token);
    ASSERT_EQ(list.body["achievements"].size(), 1u);
    EXPECT_EQ(list.body["achievements"][0]["id"], "achievement_stage_10");
    EXPECT_EQ(list.body["achievements"][0]["unlocked"], true);
}

TEST_F(ProgressApi, AReportSentTwiceCountsOnce) {
    auto device = ServicesTest::device();
    const auto token = device.signUp();
    const nlohmann::json score{{"score", 30}, {"reportId", "same"}};
    EXPECT_EQ(
        device.send("POST", "/v1/leaderboards/leaderboard_max_stage/scores", score, token).body["duplicate"],
        false);
    // The same id with a higher score shows whether the repeat was applied: the answer still says
    // 30, not 50, though its status is 200.
    const nlohmann::json higher{{"score", 50}, {"reportId", "same"}};
    auto again = device.send("POST", "/v1/leaderboards/leaderboard_max_stage/scores", higher, token);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body["duplicate"], true);
    EXPECT_EQ(again.body["score"], 30);
    // Report ids belong to their account: another player's "same" is new.
    const auto other = device.signUp();
    EXPECT_EQ(
        device.send("POST", "/v1/leaderboards/leaderboard_max_stage/scores", higher, other).body["duplicate"],
        false);
}

TEST_F(ProgressApi, BoardsKeepEachPlayersBestAndRankThem) {
    auto device = ServicesTest::device();
    const std::string board = "/v1/leaderboards/board_" + device.signUp().substr(0, 4);
    // Scores posted in this order; a player's lower later score changes nothing.
    const std::vector<std::pair<int, std::int64_t>> posts{{0, 10}, {1, 30}, {2, 20},
                                                          {0, 40}, {1, 5},  {3, 20}};
    std::vector<std::string> players;
    for (int i = 0; i < 4; ++i) players.push_back(device.signUp());
    int report = 0;
    for (const auto& [player, score] : posts)
        ASSERT_EQ(device
                      .send("POST", board + "/scores",
                            nlohmann::json{{"score", score}, {"reportId", std::to_string(report++)}},
                            players[player])
                      .status,
                  200);

    auto top = device.send("GET", board + "/top", "", players[0]).body["entries"];
    std::vector<std::pair<std::int64_t, std::int64_t>> ranked;
    // The entries are copied in the order received, so the comparison checks the sorting as well
    // as the ranks.
    for (const auto& entry : top) ranked.emplace_back(entry["rank"], entry["score"]);
    // Players 2 and 3 tie at 20: who got there first ranks first.
    const std::vector<std::pair<std::int64_t, std::int64_t>> expected{{1, 40}, {2, 30}, {3, 20}, {4, 20}};
    EXPECT_EQ(ranked, expected);

    auto mine = device.send("GET", board + "/around-me", "", players[3]);
    EXPECT_EQ(mine.body["rank"], 4);
    EXPECT_EQ(mine.body["entries"].size(), 4u);
    // An account without a score on the board gets an answer with a null rank.
    auto nobody = device.send("GET", board + "/around-me", "", device.signUp());
    EXPECT_TRUE(nobody.body["rank"].is_null());

    // Player 1 posted 30 and later 5 on a single board, so the list has one entry and it keeps the
    // 30.
    auto bests = device.send("GET", "/v1/leaderboards", "", players[1]).body["leaderboards"];
    ASSERT_EQ(bests.size(), 1u);
    EXPECT_EQ(bests[0]["score"], 30);
    EXPECT_FALSE(bests[0]["postedAt"].get<std::string>().empty());
}
