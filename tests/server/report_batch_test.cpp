/*
 * Exercises POST /v1/reports, which takes many score and achievement reports in one request and
 * gives each its own status. The tests build items with achievement and score, wrap them with
 * batchOf and send them through an ApiClient. They then judge the outcome from the results, from
 * the account's lists and from the rows in delivered_reports, which show what was really stored
 * whatever the answer said. Between them they cover order, duplicates, refusals of one item or of
 * the whole batch, the size bounds, an outage part-way and the rate limits.
 */
#include "server/services_fixture.h"

class ReportBatches : public ServicesTest {
  protected:
    // The reports the server took from the account whose token this is.
    static int deliveredReports(const std::string& token) {
        auto connection = database();
        pqxx::work work(connection);
        // The part of a token before its first dot is the id of its row in tokens: "12.abc" gives
        // 12. The query goes from that row to the account, so reports sent with another token of
        // the same account count too.
        const auto tokenId = std::stoll(token.substr(0, token.find('.')));
        return work
            .exec_params1(
                "SELECT count(*) FROM delivered_reports d JOIN tokens t ON t.account_id = d.account_id "
                "WHERE t.id = $1",
                tokenId)[0]
            .as<int>();
    }
};

namespace {

nlohmann::json achievement(const std::string& id, double percent, const std::string& reportId) {
    return {{"path", "/v1/achievements/" + id}, {"body", {{"percent", percent}, {"reportId", reportId}}}};
}

nlohmann::json score(const std::string& board, std::int64_t value, const std::string& reportId) {
    return {{"path", "/v1/leaderboards/" + board + "/scores"},
            {"body", {{"score", value}, {"reportId", reportId}}}};
}

// Callers with a single item pass an explicit json::array, because a brace list of one element may
// be taken as the element itself instead of a list holding it.
nlohmann::json batchOf(const nlohmann::json& items) { return {{"reports", items}}; }

// The time a score was posted differs between two accounts, nothing else may.
nlohmann::json withoutTimes(nlohmann::json json) {
    // Works on its own copy, so the caller's JSON keeps its times. The recursion reaches a
    // "postedAt" at any depth, and values that are neither object nor array come back unchanged.
    if (json.is_object()) {
        json.erase("postedAt");
        for (auto& [field, value] : json.items()) value = withoutTimes(value);
    }
    if (json.is_array())
        for (auto& value : json) value = withoutTimes(value);
    return json;
}

}  // namespace

TEST_F(ReportBatches, ApplyInOrderWithTheAnswersOfSingleRequests) {
    auto device = ServicesTest::device();
    // This sign-up only lends the start of its token to the board name; it is neither of the two
    // accounts compared below.
    const auto board = "mixed_" + device.signUp().substr(0, 4);
    // Later reports depend on earlier ones: the percent falls from 40 to 25 and the score from 30
    // to 20 before both rise again. A batch applied in another order would therefore give
    // different answers.
    const nlohmann::json items{
        achievement("achievement_stage_10", 0, "r1"),
        achievement("achievement_stage_10", 40, "r2"),
        score(board, 30, "r3"),
        achievement("achievement_stage_10", 25, "r4"),
        score(board, 20, "r5"),
        achievement("achievement_stage_10", 100, "r6"),
        score(board, 50, "r7"),
        achievement("achievement_stage_20", 10, "r8"),
    };
    const auto alone = device.signUp();
    auto expected = nlohmann::json::array();
    // Sends the items one by one from the first account and keeps status and body in the shape of
    // one entry of "results", so the two lists can be compared directly.
    for (const auto& item : items) {
        auto answer = device.send("POST", item["path"].get<std::string>(), item["body"], alone);
        expected.push_back({{"status", answer.status}, {"body", answer.body}});
    }

    const auto batched = device.signUp();
    auto answer = device.send("POST", "/v1/reports", batchOf(items), batched);
    ASSERT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(withoutTimes(answer.body["results"]), withoutTimes(expected));
    // Equal answers could still hide different stored data, so the lists of both accounts are
    // compared as well.
    for (const auto* list : {"/v1/achievements", "/v1/leaderboards"})
        EXPECT_EQ(withoutTimes(device.send("GET", list, "", batched).body),
                  withoutTimes(device.send("GET", list, "", alone).body))
            << list;
}

TEST_F(ReportBatches, DuplicatesInsideABatchOrFromARetriedOneChangeNothing) {
    auto device = ServicesTest::device();
    const auto token = device.signUp();
    // Two scores share the report id "same". The first stores 30, and the second is a duplicate
    // whose answer repeats 30, although its own 50 would have been a better score.
    const nlohmann::json items{score("dedup", 30, "same"), score("dedup", 50, "same"),
                               achievement("achievement_stage_30", 40, "other")};
    auto first = device.send("POST", "/v1/reports", batchOf(items), token).body["results"];
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]["body"]["duplicate"], false);
    EXPECT_EQ(first[1]["body"]["duplicate"], true);
    EXPECT_EQ(first[1]["body"]["score"], 30);

    auto again = device.send("POST", "/v1/reports", batchOf(items), token).body["results"];
    ASSERT_EQ(again.size(), 3u);
    for (const auto& result : again) EXPECT_EQ(result["body"]["duplicate"], true) << result;
    EXPECT_EQ(device.send("GET", "/v1/leaderboards", "", token).body["leaderboards"][0]["score"], 30);
    // Six items were sent in two batches, but they carry only two report ids, "same" and "other",
    // so two rows remain.
    EXPECT_EQ(deliveredReports(token), 2);
}

TEST_F(ReportBatches, ARefusedReportIsItsOwnAnswerAndTheOthersApply) {
    auto device = ServicesTest::device();
    const auto token = device.signUp();
    struct Case {
        nlohmann::json item;
        int status;
        const char* code;  // empty: applied
    };
    // The good reports stand first and last, with ten refused ones between them. A final best of
    // 20 shows that the server went on past every refusal, and the refused scores of 99 would
    // replace it if one were applied.
    const std::vector<Case> cases{
        {score("refused", 10, "g1"), 200, ""},
        {{{"path", "/v1/accounts"}, {"body", nlohmann::json::object()}}, 400, "not_a_report"},
        {{{"path", "/v1/saved-games/FileName"}, {"body", nlohmann::json::object()}}, 400, "not_a_report"},
        {{{"path", "/v1/achievements/a/b"}, {"body", {{"percent", 1}, {"reportId", "b1"}}}},
         400,
         "not_a_report"},
        {{{"path", "v1/achievements/a"}, {"body", {{"percent", 1}, {"reportId", "b2"}}}},
         400,
         "not_a_report"},
        {{{"path", "/v1//achievements/a"}, {"body", {{"percent", 1}, {"reportId", "b3"}}}},
         400,
         "not_a_report"},
        {{{"path", "/v1/reports"}, {"body", batchOf(nlohmann::json::array({score("refused", 99, "b4")}))}},
         400,
         "not_a_report"},
        {achievement("a'b", 1, "b5"), 400, "bad_name"},
        {achievement("achievement_stage_40", 1, ""), 400, "out_of_range"},
        {{{"path", "/v1/leaderboards/refused/scores"}, {"body", {{"score", 1.5}, {"reportId", "b6"}}}},
         400,
         "wrong_type"},
        {{{"path", "/v1/leaderboards/refused/scores"},
          {"body", {{"score", 99}, {"reportId", "b7"}, {"x", 1}}}},
         400,
         "unknown_field"},
        {score("refused", 20, "g2"), 200, ""},
    };
    auto items = nlohmann::json::array();
    for (const auto& c : cases) items.push_back(c.item);
    auto answer = device.send("POST", "/v1/reports", batchOf(items), token);
    ASSERT_EQ(answer.status, 200);
    ASSERT_EQ(answer.body["results"].size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Results keep the order of the items, so the entry at i answers the case at i.
        const auto& result = answer.body["results"][i];
        EXPECT_EQ(result["status"], cases[i].status) << cases[i].item;
        // True when the code has a first character, so applied reports are checked by status
        // alone.
        if (*cases[i].code) {
            EXPECT_EQ(result["error"]["code"], cases[i].code) << cases[i].item;
        }
    }
    EXPECT_EQ(device.send("GET", "/v1/leaderboards", "", token).body["leaderboards"][0]["score"], 20);
    // Only "g1" and "g2" leave a row; a refused report leaves no trace under its id.
    EXPECT_EQ(deliveredReports(token), 2);
}

TEST_F(ReportBatches, ABatchTheServerCannotReadIsRefusedWholeAndStoresNothing) {
    auto device = ServicesTest::device();
    const auto token = device.signUp();
    // One more than a batch may hold; FiftyOfTheGamesLongestReportsFitOneRequest sends the largest
    // size that is taken.
    auto tooMany = nlohmann::json::array();
    for (int i = 0; i < 51; ++i) tooMany.push_back(score("whole", i, "t" + std::to_string(i)));
    const auto good = score("whole", 1, "good");
    struct Case {
        const char* what;
        std::string body;
        const char* code;
    };
    // Where a body also carries `good`, that report could be applied by itself. The zero rows
    // checked at the end show that it was not stored before its bad neighbour was found.
    const std::vector<Case> cases{
        {"not JSON", "{reports:[]}", "malformed_json"},
        {"an array", nlohmann::json::array({good}).dump(), "malformed_json"},
        {"no reports", "{}", "missing_field"},
        {"an empty list", batchOf(nlohmann::json::array()).dump(), "out_of_range"},
        {"51 reports", batchOf(tooMany).dump(), "out_of_range"},
        {"reports not a list", nlohmann::json{{"reports", good}}.dump(), "wrong_type"},
        {"a field beside reports",
         nlohmann::json{{"reports", nlohmann::json::array({good})}, {"more", 1}}.dump(), "unknown_field"},
        {"a report not an object", batchOf({good, "text"}).dump(), "wrong_type"},
        {"a field beside path and body",
         batchOf({good, {{"path", "/v1/x"}, {"body", nlohmann::json::object()}, {"id", 1}}}).dump(),
         "unknown_field"},
        {"no path", batchOf({good, {{"body", good["body"]}}}).dump(), "missing_field"},
        {"no body", batchOf({good, {{"path", good["path"]}}}).dump(), "missing_field"},
        {"a path not a string", batchOf({good, {{"path", 1}, {"body", good["body"]}}}).dump(), "wrong_type"},
        {"a body as text", batchOf({good, {{"path", good["path"]}, {"body", good["body"].dump()}}}).dump(),
         "wrong_type"},
    };
    for (const auto& c : cases) {
        // The body is sent as ready-made text, since the first case is not JSON and could not be
        // built as a JSON value.
        auto answer = device.send("POST", "/v1/reports", c.body, token);
        EXPECT_EQ(answer.status, 400) << c.what;
        EXPECT_EQ(answer.body["error"]["code"], c.code) << c.what;
    }
    // The batch is readable here, so only the missing token, and then the altered one, can be the
    // reason for the 401.
    EXPECT_EQ(device.send("POST", "/v1/reports", batchOf(nlohmann::json::array({good})), "").status, 401);
    EXPECT_EQ(device.send("POST", "/v1/reports", batchOf(nlohmann::json::array({good})), token + "x").status,
              401);
    EXPECT_EQ(deliveredReports(token), 0);
}

TEST_F(ReportBatches, FiftyOfTheGamesLongestReportsFitOneRequest) {
    auto device = ServicesTest::device();
    const auto token = device.signUp();
    auto items = nlohmann::json::array();
    for (int i = 0; i < 50; ++i) {
        // The game's longest names, a percent printed in full and a report id as the outbox makes them.
        const auto reportId = std::string(28, 'f') + std::to_string(1000 + i);
        // Odd rounds send an achievement and even ones a score, 25 of each. The percent runs from
        // about 34.33 at i = 1 to 82.33 at i = 49, so it stays below 100, and each report id has
        // 32 characters and occurs once.
        items.push_back(i % 2 ? achievement("achievement_potion_1000", 100.0 / 3 + i, reportId)
                              : score("leaderboard_max_stage", 1000000 + i, reportId));
    }
    auto answer = device.send("POST", "/v1/reports", batchOf(items), token);
    ASSERT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(answer.body["results"].size(), 50u);
    // Fifty rows, so none of the reports was dropped or taken for a duplicate.
    EXPECT_EQ(deliveredReports(token), 50);
}

// An outage after some reports of a batch were applied: the whole batch is
// answered as unavailable, and sending it again applies the rest once.
TEST_F(ReportBatches, ABatchRetriedAfterAnOutagePartWayAppliesEachReportOnce) {
    auto device = ServicesTest::device();
    const auto token = device.signUp();
    {
        auto connection = database();
        pqxx::work work(connection);
        // The database going away mid-batch, as a shutting-down PostgreSQL answers.
        work.exec(
            "CREATE FUNCTION outage() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "IF NEW.report_id = 'outage' THEN RAISE EXCEPTION 'shutting down' USING ERRCODE = "
            "'admin_shutdown'; "
            "END IF; RETURN NEW; END $$;"
            "CREATE TRIGGER outage BEFORE INSERT ON delivered_reports FOR EACH ROW EXECUTE FUNCTION "
            "outage();");
        // The server works on other connections and sees the trigger only after this commit. It
        // fires its error for the report id "outage" alone, so the reports around it can be
        // stored.
        work.commit();
    }
    const nlohmann::json items{score("outage", 10, "before"), score("outage", 20, "outage"),
                               score("outage", 30, "after")};
    auto failed = device.send("POST", "/v1/reports", batchOf(items), token);
    EXPECT_EQ(failed.status, 503);
    EXPECT_EQ(failed.body["error"]["code"], "database_unavailable");
    // "before" was stored and stays so although the batch as a whole failed. The other two left
    // nothing behind.
    EXPECT_EQ(deliveredReports(token), 1);
    {
        auto connection = database();
        pqxx::work work(connection);
        // The trigger goes first, because PostgreSQL refuses to drop a function that a trigger
        // still uses.
        work.exec("DROP TRIGGER outage ON delivered_reports; DROP FUNCTION outage();");
        work.commit();
    }
    auto retried = device.send("POST", "/v1/reports", batchOf(items), token);
    ASSERT_EQ(retried.status, 200);
    std::vector<bool> duplicates;
    for (const auto& result : retried.body["results"]) duplicates.push_back(result["body"]["duplicate"]);
    // "before" is recognised from the first attempt, while "outage" and "after" are applied only
    // now. Together with the best of 30 and the three rows, this shows that nothing was lost or
    // counted twice.
    EXPECT_EQ(duplicates, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(device.send("GET", "/v1/leaderboards", "", token).body["leaderboards"][0]["score"], 30);
    EXPECT_EQ(deliveredReports(token), 3);
}

TEST_F(ReportBatches, EachReportCountsAgainstTheLimits) {
    struct Case {
        const char* what;
        std::vector<std::string> limits;
    };
    // Both cases leave room for exactly five reports after the sign-up, so the same batches and
    // statuses fit either limit.
    const std::vector<Case> cases{
        {"per account", {"--limit-per-account", "5"}},
        {"per address", {"--limit-per-address", "6"}},  // the sign-up is one of the six
    };
    for (const auto& c : cases) {
        // Each case needs its own server for its limits, but that server works on the suite's
        // database, so another server can read what it stored.
        ServerProcess limited(postgres().url(), c.limits);
        ApiClient device(limited.url());
        const auto token = device.signUp();
        ASSERT_FALSE(token.empty()) << c.what;
        const auto batch = [&](std::vector<int> scores) {
            auto items = nlohmann::json::array();
            for (const auto value : scores)
                items.push_back(score("limits", value, std::string(c.what) + std::to_string(value)));
            return device.send("POST", "/v1/reports", batchOf(items), token);
        };
        const auto statusesOf = [](const Answer& answer) {
            std::vector<int> statuses;
            // An answer without "results" gives an empty list and an entry without a status gives
            // 0, so an unexpected answer shows up as a failed comparison and not as an exception.
            for (const auto& result : answer.body.value("results", nlohmann::json::array()))
                statuses.push_back(result.value("status", 0));
            return statuses;
        };
        EXPECT_EQ(statusesOf(batch({1, 2, 3})), (std::vector<int>{200, 200, 200})) << c.what;
        // Room for two more: the rest are not applied, and say why.
        const auto partly = batch({4, 5, 6, 7});
        EXPECT_EQ(statusesOf(partly), (std::vector<int>{200, 200, 429, 429})) << c.what;
        EXPECT_EQ(partly.body["results"][2]["error"]["code"], "rate_limited") << c.what;
        const auto refused = batch({8});
        // With no room even for the first report, the whole request is refused instead of being
        // answered 200 with a list of refusals.
        EXPECT_EQ(refused.status, 429) << c.what;
        EXPECT_EQ(refused.body["error"]["code"], "rate_limited") << c.what;
        // The limited server would count this request too, so the suite's own server is asked. A
        // best of 5 shows that 6, 7 and 8 were not applied.
        ApiClient check(server().url());
        EXPECT_EQ(check.send("GET", "/v1/leaderboards", "", token).body["leaderboards"][0]["score"], 5)
            << c.what;
    }
}
