/*
 * Drives the game's network services against real server processes and checks both what the
 * callbacks report and what the server stored. Calls on the services return at once; their
 * completions are posted to a queue that runs only when a test runs frames, so a test starts a
 * call, runs frames until its callback has set a local, and then checks it. The later tests put a
 * front between client and server that can play an outage and records the requests passed through,
 * from which helpers rebuild which reports were applied and in what order.
 */
#include "platform/network_game_services.h"

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "platform/key_file.h"
#include "server/server_front.h"
#include "server/services_fixture.h"
#include "support/temp_folder.h"

namespace {

// The game's main thread in small: completions wait here until a frame runs them.
class Frames {
  public:
    // The returned function keeps a pointer to this object, so the frames must outlive the
    // services that post to them. It takes the lock because a post may come from another thread
    // than the one running frames.
    platform::NetworkGameServices::Post post() {
        return [this](std::function<void()> call) {
            std::lock_guard lock(mutex_);
            posted_.push_back(std::move(call));
        };
    }

    void run() {
        std::vector<std::function<void()>> due;
        {
            std::lock_guard lock(mutex_);
            // Taking the whole queue under the lock and calling outside it lets a completion lead
            // to another post without deadlock. What is posted meanwhile waits for the next frame.
            due.swap(posted_);
        }
        for (auto& call : due) call();
    }

    // Runs frames until `done` holds; false after ten seconds without.
    template <class Done>
    bool runUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the first frame, so one that already holds runs none. The
        // deadline is looked at only between frames: a condition that itself runs frames, as
        // bestOn does, can stretch the ten seconds.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            run();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace

class NetworkGameServicesTest : public ServicesTest {
  protected:
    // Clients made in one test share the folder and the key file, so a second one stands for a new
    // start of the game on the same device, not for another device. The short default delay keeps
    // retries well within the ten seconds of runUntil.
    std::unique_ptr<platform::NetworkGameServices> client(
        const std::string& url, std::chrono::milliseconds retryDelay = std::chrono::milliseconds(20)) {
        platform::NetworkGameServices::Options options{url, folder_.path(), false, retryDelay};
        return std::make_unique<platform::NetworkGameServices>(
            options, platform::createKeyFile(folder_.path() / "catball.key.test"), frames_.post());
    }

    bool signIn(platform::NetworkGameServices& services) {
        // Empty means no answer yet, which a plain bool could not tell from a refusal. The method
        // returns false for both a refusal and a timeout.
        std::optional<bool> signedIn;
        services.signIn(platform::SignInKind::Interactive, [&](bool ok) { signedIn = ok; });
        return frames_.runUntil([&] { return signedIn.has_value(); }) && *signedIn;
    }

    // Asks the server anew on each call, so it can be polled inside runUntil. The result is empty
    // when the board is not in the answer and also when no answer came in time.
    std::optional<std::int64_t> bestOn(platform::NetworkGameServices& services, const std::string& board) {
        std::optional<std::int64_t> best;
        bool loaded = false;
        services.loadLeaderboards([&](platform::ServiceStatus, std::vector<platform::LeaderboardBest> bests) {
            for (const auto& entry : bests)
                if (entry.id == board) best = entry.score;
            loaded = true;
        });
        frames_.runUntil([&] { return loaded; });
        return best;
    }

    GameTempFolder folder_;
    Frames frames_;
};

TEST_F(NetworkGameServicesTest, ReportsAndSavesReachTheServerAndComeBack) {
    auto services = client(server().url());
    ASSERT_TRUE(signIn(*services));
    services->reportProgress("achievement_stage_10", 0);
    services->reportProgress("achievement_stage_10", 60);
    services->reportScore("leaderboard_max_stage", 57, nullptr);
    // The reports have no completion to wait for, so this wait is what puts them ahead of the
    // loads below.
    services->waitUntilIdle();
    EXPECT_EQ(bestOn(*services, "leaderboard_max_stage"), 57);
    std::vector<platform::LeaderboardBest> boards;
    services->loadLeaderboards([&](platform::ServiceStatus, auto loaded) { boards = loaded; });
    ASSERT_TRUE(frames_.runUntil([&] { return !boards.empty(); }));
    EXPECT_EQ(boards[0].rank, 1);
    EXPECT_EQ(boards[0].topScores, std::vector<std::int64_t>{57});

    std::vector<platform::AchievementState> states;
    services->loadAchievements([&](platform::ServiceStatus, auto loaded) { states = loaded; });
    ASSERT_TRUE(frames_.runUntil([&] { return !states.empty(); }));
    EXPECT_EQ(states[0].percent, 60.0);

    std::optional<platform::SavedGameMetadata> slot;
    services->openSavedGame(
        "FileName", [&](platform::ServiceStatus, platform::SavedGameMetadata opened) { slot = opened; });
    ASSERT_TRUE(frames_.runUntil([&] { return slot.has_value(); }));
    const std::vector<std::uint8_t> blob(1392, 42);
    std::optional<platform::SavedGameMetadata> committed;
    services->commitSavedGame(
        *slot, {3000, "Saved game at now"}, blob,
        [&](platform::ServiceStatus, platform::SavedGameMetadata after) { committed = after; });
    ASSERT_TRUE(frames_.runUntil([&] { return committed.has_value(); }));
    // The slot was opened before it held a save, at version 0, and the first commit moves it to 1.
    EXPECT_EQ(committed->version, 1);
    std::vector<std::uint8_t> read;
    services->readSavedGame(*committed,
                            [&](platform::ServiceStatus, std::vector<std::uint8_t> bytes) { read = bytes; });
    ASSERT_TRUE(frames_.runUntil([&] { return !read.empty(); }));
    EXPECT_EQ(read, blob);

    // A second device commits on top of the version it opened after the first moved on: the
    // longer-played save stays and the answer is the slot as it now stands.
    std::optional<platform::SavedGameMetadata> stale;
    // The slot variable still holds the metadata from before the first commit, so this commit is
    // based on version 0 while the server is at 1. Its 1000 ms lose to the stored 3000, yet the
    // status is Success.
    services->commitSavedGame(*slot, {1000, "older"}, std::vector<std::uint8_t>(1392, 1),
                              [&](platform::ServiceStatus status, platform::SavedGameMetadata after) {
                                  EXPECT_EQ(status, platform::ServiceStatus::Success);
                                  stale = after;
                              });
    ASSERT_TRUE(frames_.runUntil([&] { return stale.has_value(); }));
    EXPECT_EQ(stale->playedTimeMs, 3000);
}

TEST_F(NetworkGameServicesTest, ReportsMadeWhileTheServerIsDownArriveLaterInOrderOnce) {
    auto first = std::make_unique<ServerProcess>(postgres().url());
    const auto port = first->port();
    auto services = client(first->url());
    ASSERT_TRUE(signIn(*services));
    first->kill();
    for (std::int64_t score : {10, 30, 20}) services->reportScore("offline_board", score, nullptr);
    services->reportProgress("achievement_potion_50", 50);
    // Idle does not mean delivered: with the server gone this returns while all four reports are
    // still waiting.
    services->waitUntilIdle();

    // A new game on the same data folder finds the reports waiting and the account it had.
    services.reset();
    ServerProcess again(postgres().url(), {}, port);
    services = client(again.url());
    ASSERT_TRUE(signIn(*services));
    // The best is already 30 once the second of the four reports is in, so the wait after this
    // line is needed before deliveries are counted.
    ASSERT_TRUE(frames_.runUntil([&] { return bestOn(*services, "offline_board") == 30; }));
    services->waitUntilIdle();
    auto connection = database();
    pqxx::work work(connection);
    // Each report arrived exactly once, the lower later one included.
    EXPECT_EQ(
        work.exec1("SELECT count(*) FROM delivered_reports d JOIN scores s ON s.account_id = d.account_id "
                   "WHERE s.board = 'offline_board'")[0]
            .as<int>(),
        4);
}

TEST_F(NetworkGameServicesTest, NoCallWaitsForAServerThatDoesNotAnswer) {
    ServerProcess stalled(postgres().url());
    auto services = client(stalled.url());
    ASSERT_TRUE(signIn(*services));
    // Signing in needs an answer, so the server is paused only afterwards. A call that blocked
    // from here on would hang the test, since resume comes after the calls.
    stalled.pause();
    bool opened = false;
    // Each call returns at once; nothing is answered while the server is silent.
    services->reportScore("stalled_board", 5, nullptr);
    services->openSavedGame("FileName", [&](auto, auto) { opened = true; });
    for (int frame = 0; frame < 20; ++frame) frames_.run();
    EXPECT_FALSE(opened);
    stalled.resume();
    EXPECT_TRUE(frames_.runUntil([&] { return opened; }));
}

TEST_F(NetworkGameServicesTest, ALinkCodeTakesTheAccountAndItsSaveToASecondDevice) {
    auto phone = client(server().url());
    ASSERT_TRUE(signIn(*phone));
    phone->reportScore("linked_board", 77, nullptr);
    phone->waitUntilIdle();
    std::string code;
    phone->createLinkCode([&](platform::ServiceStatus, std::string made) { code = made; });
    ASSERT_TRUE(frames_.runUntil([&] { return !code.empty(); }));

    GameTempFolder tabletFolder;
    // The tablet has its own folder and key file, so the link code is the only thing it gets from
    // the phone.
    platform::NetworkGameServices tablet(
        {server().url(), tabletFolder.path(), false, std::chrono::milliseconds(20)},
        platform::createKeyFile(tabletFolder.path() / "catball.key.test"), frames_.post());
    std::optional<bool> linked;
    tablet.redeemLinkCode(code, [&](bool ok) { linked = ok; });
    ASSERT_TRUE(frames_.runUntil([&] { return linked.has_value(); }));
    EXPECT_TRUE(*linked);
    EXPECT_TRUE(tablet.isSignedIn());
    EXPECT_EQ(bestOn(tablet, "linked_board"), 77);

    // The code was used up by the first redeeming, so the same code is refused even on the device
    // that just used it.
    std::optional<bool> again;
    tablet.redeemLinkCode(code, [&](bool ok) { again = ok; });
    ASSERT_TRUE(frames_.runUntil([&] { return again.has_value(); }));
    EXPECT_FALSE(*again);
}

TEST_F(NetworkGameServicesTest, TheLastSaveReachesTheServerBeforeTheGameEnds) {
    auto services = client(server().url());
    ASSERT_TRUE(signIn(*services));
    // No frame follows: the program is ending, and only the wait lets the commit go out.
    services->commitSavedGame({"FileName", 0, 0, ""}, {9000, "last"}, std::vector<std::uint8_t>(1392, 3),
                              nullptr);
    EXPECT_TRUE(services->waitForPendingWork(std::chrono::seconds(5)));
    services.reset();
    auto connection = database();
    pqxx::work work(connection);
    EXPECT_EQ(work.exec1("SELECT count(*) FROM saved_games WHERE played_time_ms = 9000")[0].as<int>(), 1);
}

namespace {

// Each report as the game made it: where, and what without its id.
using Made = std::vector<std::pair<std::string, nlohmann::json>>;

// The ids are kept apart from the reports because the services choose them: a test can predict the
// path and body of a report but only check that the ids differ.
struct Applied {
    Made reports;
    std::multiset<std::string> reportIds;
};

// The reports the server applied, in the order it applied them.
Applied appliedIn(const std::vector<ServerFront::Passed>& passed) {
    Applied applied;
    // The body is taken by value since the id is removed from it, leaving just what the game
    // reported for comparison.
    const auto note = [&](const std::string& path, nlohmann::json body) {
        applied.reportIds.insert(body.value("reportId", ""));
        body.erase("reportId");
        applied.reports.emplace_back(path, body);
    };
    for (const auto& request : passed) {
        // Parsing without exceptions matters because requests of every kind pass here, some with
        // an empty body. Such a body becomes a discarded value, which is left alone unless the
        // path below is that of a report.
        auto body = nlohmann::json::parse(request.body, nullptr, false);
        auto answer = nlohmann::json::parse(request.answer, nullptr, false);
        // A batch answered with 200 can still hold reports that were not taken, so each one counts
        // only if the result at its own index is 200. Reports sent alone go by the status of the
        // request.
        if (request.path == "/v1/reports" && request.status == 200) {
            for (std::size_t i = 0; i < body["reports"].size(); ++i)
                if (answer["results"][i]["status"] == 200)
                    note(body["reports"][i]["path"], body["reports"][i]["body"]);
        } else if (request.status == 200 &&
                   (request.path.ends_with("/scores") || request.path.starts_with("/v1/achievements/"))) {
            note(request.path, body);
        }
    }
    return applied;
}

// Counts what was sent, not what was applied: a batch of 9 of which the server takes 6 is listed
// as 9.
std::vector<std::size_t> batchSizesIn(const std::vector<ServerFront::Passed>& passed) {
    std::vector<std::size_t> sizes;
    for (const auto& request : passed)
        if (request.path == "/v1/reports")
            sizes.push_back(nlohmann::json::parse(request.body)["reports"].size());
    return sizes;
}

Made scoresOn(const std::string& board, const std::vector<int>& scores) {
    Made made;
    for (const auto score : scores)
        made.emplace_back("/v1/leaderboards/" + board + "/scores", nlohmann::json{{"score", score}});
    return made;
}

}  // namespace

// Through a front that plays an outage, so each request the server answers is counted.
class ReportBacklog : public NetworkGameServicesTest {
  protected:
    // Makes the reports while the server is down, then lets them through and
    // waits until the server applied as many; what reached it, in order.
    std::vector<ServerFront::Passed> deliveredLater(ServerFront& front,
                                                    platform::NetworkGameServices& services,
                                                    const std::function<void()>& makeReports,
                                                    std::size_t count) {
        front.setDown(true);
        makeReports();
        // Waiting before the outage ends makes sure the reports have piled up; otherwise the first
        // could slip through alone and change the batch sizes.
        services.waitUntilIdle();
        front.setDown(false);
        EXPECT_TRUE(frames_.runUntil([&] { return appliedIn(front.passed()).reports.size() >= count; }));
        // The wait above ends as soon as enough reports were applied. This one lets a surplus
        // delivery show up too, so that the check for exactly once can catch it.
        services.waitUntilIdle();
        return front.passed();
    }

    // Each applied once, in the order made.
    static void expectAppliedOnceInOrder(const std::vector<ServerFront::Passed>& passed, const Made& made) {
        const auto applied = appliedIn(passed);
        // Comparing the whole lists catches a lost, repeated or reordered report; counting
        // distinct ids then catches two reports that went out under one id.
        EXPECT_EQ(applied.reports, made);
        EXPECT_EQ(std::set<std::string>(applied.reportIds.begin(), applied.reportIds.end()).size(),
                  made.size());
    }
};

TEST_F(ReportBacklog, ArrivesInBatchesInOrderOnce) {
    ServerFront front(server().url());
    auto services = client(front.url());
    ASSERT_TRUE(signIn(*services));
    Made made;
    const auto passed = deliveredLater(
        front, *services,
        [&] {
            for (int i = 0; i < 120; ++i) {
                // Every third report is an achievement, 40 of the 120, so the order is checked
                // across both kinds. The last, 119, is a score and becomes the board's best.
                if (i % 3 == 0) {
                    services->reportProgress("achievement_stage_10", i);
                    made.emplace_back("/v1/achievements/achievement_stage_10",
                                      nlohmann::json{{"percent", i}});
                } else {
                    services->reportScore("backlog_board", i, nullptr);
                    made.emplace_back("/v1/leaderboards/backlog_board/scores", nlohmann::json{{"score", i}});
                }
            }
        },
        120);
    expectAppliedOnceInOrder(passed, made);
    EXPECT_EQ(batchSizesIn(passed), (std::vector<std::size_t>{50, 50, 20}));
    EXPECT_EQ(bestOn(*services, "backlog_board"), 119);
}

TEST_F(ReportBacklog, GoesBatchAfterBatchWithoutWaitingTheRetryDelay) {
    ServerFront front(server().url());
    // With an hour between retries, a backlog that waited for the delay after any batch would run
    // into the ten seconds of runUntil.
    auto services = client(front.url(), std::chrono::hours(1));
    ASSERT_TRUE(signIn(*services));
    front.setDown(true);
    for (int score = 0; score < 120; ++score) services->reportScore("drain_board", score, nullptr);
    services->waitUntilIdle();
    front.setDown(false);
    // A new report wakes the services long before their hour is up; the backlog behind it
    // has to go on by itself.
    services->reportScore("drain_board", 120, nullptr);
    EXPECT_TRUE(frames_.runUntil([&] { return appliedIn(front.passed()).reports.size() >= 121; }));
    // The waking report joins the end of the queue: 121 reports go as 50, 50 and 21.
    EXPECT_EQ(batchSizesIn(front.passed()), (std::vector<std::size_t>{50, 50, 21}));
}

TEST_F(ReportBacklog, GoesOneByOneToAServerWithoutBatches) {
    ServerFront older(server().url());
    older.setWithoutBatches(true);
    auto services = client(older.url());
    ASSERT_TRUE(signIn(*services));
    const auto passed = deliveredLater(
        older, *services,
        [&] {
            for (std::int64_t score : {10, 30, 20}) services->reportScore("older_board", score, nullptr);
        },
        3);
    expectAppliedOnceInOrder(passed, scoresOn("older_board", {10, 30, 20}));
    // Asked once: later reports go alone at once.
    services->reportScore("older_board", 40, nullptr);
    ASSERT_TRUE(frames_.runUntil([&] { return bestOn(*services, "older_board") == 40; }));
    // One refusal is enough for the services to stop trying batches. The refused batch is counted
    // here and does not appear among the passed requests, so the list of sizes is empty.
    EXPECT_EQ(older.batchesTurnedAway(), 1);
    EXPECT_TRUE(batchSizesIn(older.passed()).empty());
}

TEST_F(ReportBacklog, OverTheAccountsLimitWaitsForTheNextWindowInOrder) {
    ServerProcess limited(postgres().url(), {"--limit-per-account", "6", "--limit-window", "1"});
    ServerFront front(limited.url());
    auto services = client(front.url());
    ASSERT_TRUE(signIn(*services));
    const std::vector<int> scores{0, 1, 2, 3, 4, 5, 6, 7, 8};
    const auto passed = deliveredLater(
        front, *services,
        [&] {
            for (const auto score : scores) services->reportScore("limited_board", score, nullptr);
        },
        scores.size());
    expectAppliedOnceInOrder(passed, scoresOn("limited_board", scores));
    // The first batch fills the window; the three it could not take come in a later one.
    const auto sizes = batchSizesIn(passed);
    // Nine are sent and six taken, which leaves three. Only the first and last sizes are fixed,
    // because a retry that comes too early may add batches in between.
    ASSERT_GE(sizes.size(), 2u);
    EXPECT_EQ(sizes.front(), 9u);
    EXPECT_EQ(sizes.back(), 3u);
}

TEST_F(ReportBacklog, ARefusedTokenKeepsTheReportsForTheNextSignIn) {
    ServerFront front(server().url());
    auto services = client(front.url());
    ASSERT_TRUE(signIn(*services));
    // The first request through the front is the one that signed in, so its answer carries the
    // token.
    const auto token = nlohmann::json::parse(front.passed().at(0).answer).value("token", "");
    ASSERT_FALSE(token.empty());
    front.setDown(true);
    for (std::int64_t score : {10, 20}) services->reportScore("forgotten_board", score, nullptr);
    services->waitUntilIdle();
    {
        auto connection = database();
        pqxx::work work(connection);
        // The part of the token before the dot is the id of its row. Without the commit below,
        // pqxx would roll the deletion back and the token would still be accepted.
        work.exec_params("DELETE FROM tokens WHERE id = $1", std::stoll(token.substr(0, token.find('.'))));
        work.commit();
    }
    front.setDown(false);
    // The waiting reports are retried by themselves, and the refused token signs the services out.
    // None may be applied or dropped at this point, since the next sign-in has to deliver them.
    ASSERT_TRUE(frames_.runUntil([&] { return !services->isSignedIn(); }));
    EXPECT_TRUE(appliedIn(front.passed()).reports.empty());

    ASSERT_TRUE(signIn(*services));
    EXPECT_TRUE(frames_.runUntil([&] { return bestOn(*services, "forgotten_board") == 20; }));
}
