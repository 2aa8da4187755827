/*
 * Sends requests that the server must turn down and checks status, error code and, afterwards,
 * that nothing was stored. One table covers malformed input, sent with a valid token so that the
 * request itself is what gets refused. Limits are tested on separate server processes that share
 * the suite's database, which lets the ordinary server read back what a limited one stored. The
 * last test runs the server program to its end and judges it by exit code.
 */
#include "server/services_fixture.h"

class BadRequests : public ServicesTest {};

// Every refusal answers 4xx with a JSON error and leaves the account as it was.
TEST_F(BadRequests, AreRefusedWithAJsonErrorAndStoreNothing) {
    auto device = ServicesTest::device();
    const auto token = device.signUp();
    const std::string big(9000, ' ');
    // Starts from a complete commit and cuts only the data, so the length of the blob is the one
    // thing wrong.
    auto shortBlob = commitBody(0, 10, 3);
    shortBlob["data"] = blobText(3).substr(0, 100);
    struct Case {
        const char* what;
        const char* method;
        std::string path, body;
        int status;
        const char* code;
    };
    // 1e3 is a whole number in value but is refused for how it is written. 18446744073709551615 is
    // the largest unsigned 64-bit number, so it parses as an integer and is still too big for a
    // signed one.
    const std::vector<Case> cases{
        {"unknown field", "POST", "/v1/achievements/a", R"({"percent":1,"reportId":"x1","extra":1})", 400,
         "unknown_field"},
        {"percent as text", "POST", "/v1/achievements/a", R"({"percent":"1","reportId":"x2"})", 400,
         "wrong_type"},
        {"missing report id", "POST", "/v1/achievements/a", R"({"percent":1})", 400, "missing_field"},
        {"score not whole", "POST", "/v1/leaderboards/b/scores", R"({"score":12.5,"reportId":"x3"})", 400,
         "wrong_type"},
        {"score in exponent form", "POST", "/v1/leaderboards/b/scores", R"({"score":1e3,"reportId":"x4"})",
         400, "wrong_type"},
        {"score past 64 bits", "POST", "/v1/leaderboards/b/scores",
         R"({"score":18446744073709551615,"reportId":"x5"})", 400, "out_of_range"},
        {"not JSON", "POST", "/v1/leaderboards/b/scores", "{score:1}", 400, "malformed_json"},
        {"an array", "POST", "/v1/leaderboards/b/scores", "[1]", 400, "malformed_json"},
        {"body over the limit", "POST", "/v1/leaderboards/b/scores",
         R"({"score":1,"reportId":")" + big + "\"}", 413, "body_too_large"},
        {"blob too short", "PUT", "/v1/saved-games/FileName", shortBlob.dump(), 400, "bad_blob"},
        {"blob not base64", "PUT", "/v1/saved-games/FileName",
         R"({"basedOnVersion":0,"playedTimeMs":1,"description":"d","data":"%%%%"})", 400, "bad_blob"},
        {"negative played time", "PUT", "/v1/saved-games/FileName", commitBody(0, -1, 3).dump(), 400,
         "out_of_range"},
        {"a name with a quote", "GET", "/v1/saved-games/File'Name", "", 400, "bad_name"},
        {"a name too long", "GET", "/v1/leaderboards/" + std::string(65, 'x') + "/top", "", 400, "bad_name"},
        {"no such route", "GET", "/v1/nothing", "", 404, "no_such_route"},
        {"no version", "GET", "/achievements", "", 404, "no_such_route"},
        {"wrong method", "DELETE", "/v1/achievements", "", 404, "no_such_route"},
    };
    for (const auto& c : cases) {
        auto answer = device.send(c.method, c.path, c.body, token);
        EXPECT_EQ(answer.status, c.status) << c.what;
        EXPECT_EQ(answer.body["error"]["code"], c.code) << c.what;
        // The message is only required to be there; its wording may change freely, while the code
        // may not.
        EXPECT_FALSE(answer.body["error"]["message"].get<std::string>().empty()) << c.what;
    }
    EXPECT_TRUE(device.send("GET", "/v1/achievements", "", token).body["achievements"].empty());
    EXPECT_TRUE(device.send("GET", "/v1/leaderboards", "", token).body["leaderboards"].empty());
    // Version 0 is what a slot without a save reports, so the three refused commits left no trace.
    EXPECT_EQ(device.send("GET", "/v1/saved-games/FileName", "", token).body["version"], 0);
    auto connection = database();
    pqxx::work work(connection);
    // This counts the reports of all accounts, so it relies on none having been delivered to this
    // database earlier.
    EXPECT_EQ(work.exec1("SELECT count(*) FROM delivered_reports")[0].as<int>(), 0);
}

TEST_F(BadRequests, TooManyFromOneAccountOrAddressAreTurnedAway) {
    struct Case {
        const char* what;
        std::vector<std::string> limits;
    };
    // The sign-up carries no token, so it uses up nothing of the account's limit and 3 leaves room
    // for exactly three scores. It does count for the address, hence 4 there.
    const std::vector<Case> cases{
        {"per account", {"--limit-per-account", "3"}},
        {"per address", {"--limit-per-address", "4"}},  // the sign-up is one of the four
    };
    for (const auto& c : cases) {
        // A fresh process for each case starts with its counts at zero and has just the one limit
        // under test set by hand.
        ServerProcess limited(postgres().url(), c.limits);
        ApiClient device(limited.url());
        const auto token = device.signUp();
        ASSERT_FALSE(token.empty()) << c.what;
        for (int i = 0; i < 3; ++i) {
            // The case name is part of the report id, so the two rounds never send the same id.
            const nlohmann::json body{{"score", i}, {"reportId", std::string(c.what) + std::to_string(i)}};
            EXPECT_EQ(device.send("POST", "/v1/leaderboards/limited/scores", body, token).status, 200)
                << c.what;
        }
        // 99 is higher than the scores before it, so it would show up as the account's score if
        // the refused request had been stored.
        const nlohmann::json over{{"score", 99}, {"reportId", "over"}};
        auto refused = device.send("POST", "/v1/leaderboards/limited/scores", over, token);
        EXPECT_EQ(refused.status, 429) << c.what;
        EXPECT_EQ(refused.body["error"]["code"], "rate_limited") << c.what;
        // The limited server would refuse this read as well, so the suite's own server is asked.
        // The accepted scores were 0, 1 and 2, which leaves 2.
        ApiClient check(server().url());
        EXPECT_EQ(check.send("GET", "/v1/leaderboards", "", token).body["leaderboards"][0]["score"], 2)
            << c.what;
    }
}

TEST_F(BadRequests, MigrationsRunOnceAndMigrateOnlyExits) {
    EXPECT_EQ(runServerProgram({"--db", postgres().url(), "--migrate-only"}), 0);
    // The second run finds the schema in place and must still succeed.
    EXPECT_EQ(runServerProgram({"--db", postgres().url(), "--migrate-only"}), 0);
    auto connection = database();
    pqxx::work work(connection);
    // A migration with a higher number makes this expectation change with it.
    EXPECT_EQ(work.exec1("SELECT max(number) FROM schema_migrations")[0].as<int>(), 1);
    // An unreachable database and an unusable listen address must both end the program with a
    // failure code.
    EXPECT_NE(runServerProgram({"--db", "postgresql:///nowhere?host=/nonexistent", "--migrate-only"}), 0);
    EXPECT_NE(runServerProgram({"--listen", "nonsense", "--db", postgres().url()}), 0);
}
