/*
 * Runs a server that writes to one database and reads the four lists from another, and tells which
 * database answered by keeping the two different. No replication runs between them, so a report
 * posted through the split server is missing from its own lists while the server on the primary
 * alone shows it. listsSeen gathers one view over HTTP, and the tests compare it with scoreSeen or
 * kNothingSeen. The databases and servers are shared by the suite, so each test signs up its own
 * account and the ones that post scores use their own board name.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pqxx/pqxx>
#include <thread>

#include "server/api_client.h"
#include "server/saved_game_body.h"
#include "server/server_process.h"
#include "server/throwaway_postgres.h"

namespace {

using nlohmann::json;

// A score of `board` and the achievement "seen", as the four lists show them
// to one account: the player's best, the top entries, the rank around the
// player, the achievements' ids.
json listsSeen(const std::string& server, const std::string& token, const std::string& board) {
    ApiClient client(server);
    const auto read = [&](const std::string& path) {
        auto answer = client.send("GET", path, "", token);
        EXPECT_EQ(answer.status, 200) << path << " " << answer.body.dump();
        return answer.body;
    };
    const auto bests = read("/v1/leaderboards");
    const auto top = read("/v1/leaderboards/" + board + "/top");
    const auto aroundMe = read("/v1/leaderboards/" + board + "/around-me");
    const auto achievements = read("/v1/achievements");
    // "best" starts as null and is overwritten only when the board is among the account's own, so
    // an account without a score gives exactly the shape of kNothingSeen.
    json seen{{"best", nullptr},
              {"top", json::array()},
              {"rank", aroundMe["rank"]},
              {"achievements", json::array()}};
    for (const auto& best : bests["leaderboards"])
        if (best["id"] == board) seen["best"] = best["score"];
    for (const auto& entry : top["entries"]) seen["top"].push_back(entry["score"]);
    for (const auto& achievement : achievements["achievements"])
        seen["achievements"].push_back(achievement["id"]);
    return seen;
}

// The view of the only player on a board: 50 gives best 50, top [50] and rank 1. It stops matching
// once a second account posts to the same board in that database.
json scoreSeen(int score) {
    return {{"best", score}, {"top", {score}}, {"rank", 1}, {"achievements", {"seen"}}};
}

const json kNothingSeen{
    {"best", nullptr}, {"top", json::array()}, {"rank", nullptr}, {"achievements", json::array()}};

// The report ids come from the board and the score, "outage-30" and "outage-30a" for instance, so
// a later report with another score is not taken for a repeat. A failed ASSERT leaves only this
// function; the calling test goes on.
void report(const std::string& server, const std::string& token, const std::string& board, int score) {
    ApiClient client(server);
    const auto id = board + "-" + std::to_string(score);
    ASSERT_EQ(client
                  .send("POST", "/v1/leaderboards/" + board + "/scores",
                        json{{"score", score}, {"reportId", id}}, token)
                  .status,
              200);
    ASSERT_EQ(
        client.send("POST", "/v1/achievements/seen", json{{"percent", 100.0}, {"reportId", id + "a"}}, token)
            .status,
        200);
}

// How many lines of a server's log say `text`.
int linesSaying(const std::filesystem::path& log, const std::string& text) {
    std::ifstream in(log);
    int count = 0;
    // Adds one for a line however often the text occurs in it. A log that cannot be opened counts
    // as zero.
    for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos;
    return count;
}

void migrate(const ThrowawayPostgres& postgres) {
    ASSERT_EQ(runServerProgram({"--db", postgres.url(), "--migrate-only"}), 0);
}

// What streaming replication would have brought over by now: the accounts and
// their tokens, so a server on the replica takes the primary's tokens.
void replicateAccounts(const ThrowawayPostgres& primary, const ThrowawayPostgres& replica) {
    // Each database needs its own connection and transaction. Only the writing side is committed,
    // as nothing changes on the other.
    pqxx::connection from(primary.url());
    pqxx::connection to(replica.url());
    pqxx::work read(from);
    pqxx::work write(to);
    // The ids are copied as they are, because the tokens' account_id must name the same account on
    // both sides. Rows already there are left alone.
    for (const auto& row : read.exec("SELECT id FROM accounts"))
        write.exec_params("INSERT INTO accounts (id) VALUES ($1) ON CONFLICT DO NOTHING",
                          row[0].as<std::int64_t>());
    for (const auto& row : read.exec("SELECT id, account_id, secret_digest FROM tokens"))
        write.exec_params(
            "INSERT INTO tokens (id, account_id, secret_digest) VALUES ($1, $2, $3) "
            "ON CONFLICT DO NOTHING",
            row[0].as<std::int64_t>(), row[1].as<std::int64_t>(), pqxx::binarystring(row[2]));
    write.commit();
}

}  // namespace

// A primary, a second PostgreSQL standing in for its read replica, and a
// server on each alone besides the one that splits its reads between them.
class ReadReplica : public ::testing::Test {
  protected:
    // The replica gets its tables before the split server is pointed at it. The server on the
    // replica alone is the tests' way to put scores into the replica.
    static void SetUpTestSuite() {
        primary_ = std::make_unique<ThrowawayPostgres>();
        replica_ = std::make_unique<ThrowawayPostgres>();
        migrate(*replica_);
        split_ = std::make_unique<ServerProcess>(primary_->url(),
                                                 std::vector<std::string>{"--read-db", replica_->url()});
        onPrimary_ = std::make_unique<ServerProcess>(primary_->url());
        onReplica_ = std::make_unique<ServerProcess>(replica_->url());
    }
    static void TearDownTestSuite() {
        // The servers go before the databases they are connected to.
        split_.reset();
        onPrimary_.reset();
        onReplica_.reset();
        replica_.reset();
        primary_.reset();
    }

    static std::string split() { return split_->url(); }
    static std::string onPrimary() { return onPrimary_->url(); }
    static std::string onReplica() { return onReplica_->url(); }

    // Static because googletest builds a new fixture object for each test, while these have to
    // outlive them all.
    static std::unique_ptr<ThrowawayPostgres> primary_;
    static std::unique_ptr<ThrowawayPostgres> replica_;
    static std::unique_ptr<ServerProcess> split_;
    static std::unique_ptr<ServerProcess> onPrimary_;
    static std::unique_ptr<ServerProcess> onReplica_;
};

std::unique_ptr<ThrowawayPostgres> ReadReplica::primary_;
std::unique_ptr<ThrowawayPostgres> ReadReplica::replica_;
std::unique_ptr<ServerProcess> ReadReplica::split_;
std::unique_ptr<ServerProcess> ReadReplica::onPrimary_;
std::unique_ptr<ServerProcess> ReadReplica::onReplica_;

TEST_F(ReadReplica, ReportsLandOnThePrimaryAndTheFourListsReadTheReplica) {
    // The replica knows no account: a new account's first reads pass the token check all the same.
    const auto token = ApiClient(split()).signUp();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(listsSeen(split(), token, "posted"), kNothingSeen);

    report(split(), token, "posted", 50);
    // Shows that the report was stored, so the empty lists on the next line come from reading the
    // replica and not from a lost report.
    EXPECT_EQ(listsSeen(onPrimary(), token, "posted"), scoreSeen(50));
    EXPECT_EQ(listsSeen(split(), token, "posted"), kNothingSeen);
    // The session still answers although the replica holds neither this account nor its token.
    EXPECT_EQ(ApiClient(split()).send("GET", "/v1/session", "", token).status, 200);
}

TEST_F(ReadReplica, WhatTheReplicaHoldsIsWhatTheFourListsShow) {
    const auto token = ApiClient(split()).signUp();
    // Has to follow the sign-up: the server on the replica takes the token only once its row has
    // been copied.
    replicateAccounts(*primary_, *replica_);
    // Written straight into the replica, so the evidence is reversed: the split server must show
    // 70 and the primary nothing.
    report(onReplica(), token, "replicated", 70);

    EXPECT_EQ(listsSeen(split(), token, "replicated"), scoreSeen(70));
    EXPECT_EQ(listsSeen(onPrimary(), token, "replicated"), kNothingSeen);
}

TEST_F(ReadReplica, SavedGamesStayOnThePrimary) {
    const auto token = ApiClient(split()).signUp();
    ApiClient device(split());
    // The replica has no row of this account, so a read sent there could not return the version
    // and data just committed.
    const auto committed = device.send("PUT", "/v1/saved-games/FileName", commitBody(0, 1000, 3), token);
    ASSERT_EQ(committed.status, 200) << committed.body.dump();
    const auto opened = device.send("GET", "/v1/saved-games/FileName", "", token);
    EXPECT_EQ(opened.body["version"], committed.body["version"]);
    EXPECT_EQ(device.send("GET", "/v1/saved-games/FileName/data", "", token).body["data"], blobText(3));
}

TEST_F(ReadReplica, AStoppedReplicaLeavesTheListsToThePrimaryUntilItIsBack) {
    // This test stops its replica, so it cannot use the one the other tests share.
    ThrowawayPostgres ownReplica;
    migrate(ownReplica);
    // One thread, so the request after the restart is the one that finds the replica again.
    const auto log =
        std::filesystem::temp_directory_path() / ("catball-replica-" + std::to_string(getpid()) + ".log");
    ServerProcess server(primary_->url(), {"--read-db", ownReplica.url(), "--threads", "1"}, 0, log.string());
    ApiClient device(server.url());
    const auto token = device.signUp();
    const auto url = server.url();
    report(url, token, "outage", 30);
    // Proves that the lists come from the replica before the outage; without it the scores seen
    // afterwards would show no switch.
    ASSERT_EQ(listsSeen(url, token, "outage"), kNothingSeen);

    ownReplica.stopAbruptly();
    // Two rounds of four lists make eight reads during the outage, which the log count below sets
    // against a single line.
    for (int round = 0; round < 2; ++round) EXPECT_EQ(listsSeen(url, token, "outage"), scoreSeen(30));
    report(url, token, "outage", 40);
    // The best moves from 30 to 40 and the top still has one entry, so writes and reads both go on
    // with the replica gone.
    EXPECT_EQ(listsSeen(url, token, "outage"), scoreSeen(40));
    EXPECT_EQ(device.send("PUT", "/v1/saved-games/FileName", commitBody(0, 1000, 4), token).status, 200);

    // Logged once for the outage, not once for each of the reads it turned away.
    EXPECT_EQ(linesSaying(log, "read replica lost"), 1);

    // Back within the pause the server leaves a lost replica alone.
    ownReplica.start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The replica never received the scores, so empty lists mean that it answers again. While some
    // of the four still come from the primary the views differ and the loop goes on; if the
    // deadline ends it, the check below fails.
    while (listsSeen(url, token, "outage") != kNothingSeen && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(listsSeen(url, token, "outage"), kNothingSeen);
    std::filesystem::remove(log);
}

TEST_F(ReadReplica, TheReplicaMayBeNamedInTheEnvironment) {
    // The server process inherits the environment when it starts, so the variable is set before
    // that and removed right after, to keep it from servers started later.
    setenv("CATBALL_READ_DATABASE_URL", replica_->url().c_str(), 1);
    ServerProcess server(primary_->url());
    unsetenv("CATBALL_READ_DATABASE_URL");
    const auto token = ApiClient(server.url()).signUp();
    report(server.url(), token, "named", 20);
    EXPECT_EQ(listsSeen(server.url(), token, "named"), kNothingSeen);
    EXPECT_EQ(listsSeen(onPrimary(), token, "named"), scoreSeen(20));
}
