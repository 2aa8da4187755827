/*
 * Drives the local game services on a temporary cloud folder, from sign-in through achievements,
 * scores and saved games to a cloud database that something else has locked. A request goes in
 * through Cloud, its completion is parked in NextFrame, and the test sees the answer only once
 * deliver() has run it. What lasts between starts lives in the folder, so a second Cloud on the
 * same path plays the part of a later start. With next-frame pacing one deliver() is enough for an
 * answer; the tests that pass their own Options call waitForPendingWork() first where a result
 * depends on the database.
 */
#include "platform/local_game_services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "platform/cloud_folder.h"
#include "platform/test_folder.h"
#include "support/cloud_lock.h"

namespace platform {
namespace {

using testing::TempFolder;

// The main thread's next frame, by hand: completions wait here until delivered.
struct NextFrame {
    std::vector<std::function<void()>> due;
    // The returned function keeps a pointer to this object, so a NextFrame must stay where it is
    // and outlive whatever was given the function.
    LocalGameServices::Post post() {
        return [this](std::function<void()> call) { due.push_back(std::move(call)); };
    }
    void deliver() {
        // The list is taken out before any call runs, because a completion may make a new request
        // and push onto due. That push lands in the emptied list, so it neither disturbs the loop
        // nor runs before the next deliver().
        auto calls = std::move(due);
        due.clear();
        for (auto& call : calls) call();
    }
};

struct Cloud {
    explicit Cloud(const std::filesystem::path& folder, bool declineAutomatic = false)
        : services(folder, frame.post(),
                   {.declineAutomaticSignIn = declineAutomatic, .pacing = ServiceWorker::Pacing::NextFrame}) {
    }
    Cloud(const std::filesystem::path& folder, LocalGameServices::Options options)
        : services(folder, frame.post(), options) {}

    // Gives false both for a refused sign-in and for one whose completion did not arrive in this
    // frame, so a false result alone does not tell the two apart.
    bool signIn(SignInKind kind = SignInKind::Automatic) {
        std::optional<bool> result;
        services.signIn(kind, [&](bool ok) { result = ok; });
        frame.deliver();
        return result.value_or(false);
    }
    // The completion writes to a local by reference, so it has to run inside this deliver(),
    // before the function returns. The status is ignored: a failed load shows up here only through
    // the list it hands over.
    std::vector<AchievementState> achievements() {
        std::vector<AchievementState> states;
        services.loadAchievements([&](ServiceStatus, std::vector<AchievementState> got) { states = got; });
        frame.deliver();
        return states;
    }
    std::vector<LeaderboardBest> boards() {
        std::vector<LeaderboardBest> best;
        services.loadLeaderboards([&](ServiceStatus, std::vector<LeaderboardBest> got) { best = got; });
        frame.deliver();
        return best;
    }
    SavedGameMetadata open() {
        SavedGameMetadata opened;
        // The status check sits in the completion, so it says nothing if the completion never
        // runs; the caller then gets default metadata.
        services.openSavedGame("FileName", [&](ServiceStatus status, SavedGameMetadata metadata) {
            EXPECT_EQ(status, ServiceStatus::Success);
            opened = metadata;
        });
        frame.deliver();
        return opened;
    }
    // The slot passed in carries the version the commit is based on, so handing over older
    // metadata is how a test makes a conflict. No completion is given; callers find out who won by
    // opening and reading the slot again.
    void commit(const SavedGameMetadata& slot, std::int64_t playedMs, std::vector<std::uint8_t> bytes) {
        services.commitSavedGame(slot, {playedMs, "Saved game at now"}, bytes, {});
        frame.deliver();
    }
    std::vector<std::uint8_t> read(const SavedGameMetadata& slot) {
        std::vector<std::uint8_t> bytes;
        services.readSavedGame(slot, [&](ServiceStatus status, std::vector<std::uint8_t> got) {
            EXPECT_EQ(status, ServiceStatus::Success);
            bytes = got;
        });
        frame.deliver();
        return bytes;
    }

    // Must stay declared before services: members are built in order and destroyed in reverse, so
    // the frame exists when post() is called and is still there while the services shut down.
    NextFrame frame;
    LocalGameServices services;
};

TEST(LocalGameServices, CompletionsWaitForTheNextFrameAndSignInHoldsAcrossStarts) {
    TempFolder folder;
    {
        Cloud cloud(folder.path());
        bool called = false;
        cloud.services.signIn(SignInKind::Automatic, [&](bool) { called = true; });
        EXPECT_FALSE(called) << "never inside the call";
        EXPECT_FALSE(cloud.services.isSignedIn());
        cloud.frame.deliver();
        EXPECT_TRUE(called);
        EXPECT_TRUE(cloud.services.isSignedIn());
    }
    // No sign-in request and no frame here: isSignedIn() has to be right as soon as the
    // constructor returns, from what the first start left in the folder.
    EXPECT_TRUE(Cloud(folder.path()).services.isSignedIn()) << "the account remembers the sign-in";
    EXPECT_FALSE(Cloud(folder.path(), true).services.isSignedIn()) << "--signed-out starts signed out";
}

// Declining applies to the automatic kind alone; the same services object must still accept an
// interactive sign-in afterwards.
TEST(LocalGameServices, DeclinedAutomaticSignInLeavesTheButtonsSignIn) {
    TempFolder folder;
    Cloud cloud(folder.path(), true);
    EXPECT_FALSE(cloud.signIn(SignInKind::Automatic));
    EXPECT_FALSE(cloud.services.isSignedIn());
    EXPECT_TRUE(cloud.signIn(SignInKind::Interactive));
    EXPECT_TRUE(cloud.services.isSignedIn());
}

TEST(LocalGameServices, AchievementsRevealAtZeroUnlockAtHundredAndOnlyImprove) {
    TempFolder folder;
    Cloud cloud(folder.path());
    // Made before signing in, so it must not be kept back and applied once the sign-in succeeds.
    cloud.services.reportProgress("dropped", 50.0);
    cloud.signIn();
    cloud.services.reportProgress("a", 0.0);
    cloud.services.reportProgress("b", 40.0);
    cloud.services.reportProgress("b", 30.0);
    cloud.services.reportProgress("c", 99.0);
    // Goes from 99 to the cap of 100, not to 1000, and unlocks. The report of 5 that follows must
    // neither lower it nor lock it again.
    cloud.services.reportProgress("c", 1000.0);
    cloud.services.reportProgress("c", 5.0);
    // Dropped, not raised to 0: a report of 0 reveals an achievement, as for "a", and would make
    // "d" a fourth entry.
    cloud.services.reportProgress("d", -3.0);
    const auto states = cloud.achievements();
    ASSERT_EQ(states.size(), 3u) << "reports while signed out and below zero leave nothing";
    EXPECT_EQ(states[0].id, "a");
    EXPECT_TRUE(states[0].revealed);
    EXPECT_FALSE(states[0].unlocked);
    EXPECT_EQ(states[1].percent, 40.0) << "a lower report does not take progress back";
    EXPECT_FALSE(states[1].unlocked);
    EXPECT_TRUE(states[2].unlocked);
    EXPECT_EQ(states[2].percent, 100.0);
}

TEST(LocalGameServices, LeaderboardKeepsTheBestScoreWithItsTime) {
    TempFolder folder;
    Cloud cloud(folder.path());
    cloud.signIn();
    // The best score is neither first nor last: keeping the first would give 5 and keeping the
    // latest would give 7.
    for (std::int64_t score : {5, 12, 0, 7}) cloud.services.reportScore("board", score, {});
    cloud.frame.deliver();
    const auto boards = cloud.boards();
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0].score, 12);
    EXPECT_FALSE(boards[0].postedAt.empty());
}

TEST(LocalGameServices, SignedOutRequestsFailWithoutTouchingTheCloud) {
    TempFolder folder;
    Cloud cloud(folder.path(), true);
    std::optional<ServiceStatus> opened, committed;
    cloud.services.openSavedGame("FileName",
                                 [&](ServiceStatus status, SavedGameMetadata) { opened = status; });
    cloud.services.commitSavedGame({"FileName"}, {1, "x"}, std::vector<std::uint8_t>(4, 1),
                                   [&](ServiceStatus status, SavedGameMetadata) { committed = status; });
    cloud.frame.deliver();
    EXPECT_EQ(opened, ServiceStatus::NotSignedIn);
    EXPECT_EQ(committed, ServiceStatus::NotSignedIn);
    cloud.signIn(SignInKind::Interactive);
    // A first commit takes a slot from version 0 to 1, so 0 shows that the refused commit left no
    // trace even after a later sign-in.
    EXPECT_EQ(cloud.open().version, 0) << "nothing was committed";
}

TEST(LocalGameServices, ASlotKeepsItsBytesAndMetadataAcrossStarts) {
    TempFolder folder;
    {
        Cloud cloud(folder.path());
        cloud.signIn();
        EXPECT_TRUE(cloud.read(cloud.open()).empty()) << "a new slot reads as no bytes";
        cloud.commit(cloud.open(), 5000, {1, 2, 3});
    }
    // The earlier Cloud is gone by now. This one never calls signIn(), so open() succeeds only
    // because the sign-in was stored too.
    Cloud again(folder.path());
    const auto slot = again.open();
    EXPECT_EQ(slot.version, 1);
    EXPECT_EQ(slot.playedTimeMs, 5000);
    EXPECT_EQ(slot.description, "Saved game at now");
    EXPECT_EQ(again.read(slot), (std::vector<std::uint8_t>{1, 2, 3}));
}

// The version played longer stays, whether the second commit conflicts (made
// on the version the first one also opened) or comes after it on the latest.
TEST(LocalGameServices, TheLongerPlayedTimeWinsEveryCommit) {
    struct Case {
        std::int64_t firstMs, secondMs;
        bool secondOnTheLatest;
        std::uint8_t kept;
    };
    // kept is the byte written by the winning commit, 1 or 2. The last two rows are the tie at
    // 4000 ms: the second commit wins when made on the latest version and loses when made on the
    // one the first also opened.
    const Case cases[] = {
        {9000, 4000, false, 1}, {4000, 9000, false, 2}, {9000, 4000, true, 1},
        {4000, 9000, true, 2},  {4000, 4000, true, 2},  {4000, 4000, false, 1},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        Cloud cloud(folder.path());
        cloud.signIn();
        const auto base = cloud.open();
        cloud.commit(base, c.firstMs, {1});
        cloud.commit(c.secondOnTheLatest ? cloud.open() : base, c.secondMs, {2});
        EXPECT_EQ(cloud.read(cloud.open()), std::vector<std::uint8_t>{c.kept})
            << c.firstMs << " " << c.secondMs << " " << c.secondOnTheLatest;
    }
}

// Another program holds the cloud (a second game on the same cloud folder,
// a backup tool): the requests wait on the worker, the frames go on, and
// nothing is given up for the session.
TEST(LocalGameServices, ACloudHeldByAnotherProgramIsWaitedForOffTheGameThread) {
    // An empty whileHeld means that no answer at all may arrive while the lock is held, which is
    // different from an answer of Failed.
    struct Case {
        const char* what;
        bool newCloud;
        std::chrono::milliseconds patience;
        std::optional<ServiceStatus> whileHeld;
    };
    const Case cases[] = {
        {"a new cloud, set up once free", true, std::chrono::minutes(5), std::nullopt},
        {"a cloud in use, tried until free", false, std::chrono::minutes(5), std::nullopt},
        {"a request out of patience fails, the next one works", false, std::chrono::milliseconds(0),
         ServiceStatus::Failed},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        if (!c.newCloud) {
            Cloud earlier(folder.path());
            earlier.signIn();
            earlier.commit(earlier.open(), 5000, {7});
        }
        // Taken before the services start, so their first use of the database already meets the
        // lock. The earlier start above has closed by then.
        auto lock = std::make_unique<CloudLock>(cloudDatabasePath(folder.path()));
        Cloud cloud(folder.path(), LocalGameServices::Options{.lockedPatience = c.patience});
        // Sign-in has to be answered within one frame even though the database is still locked.
        ASSERT_TRUE(cloud.signIn()) << c.what;
        std::optional<ServiceStatus> opened;
        SavedGameMetadata slot;
        auto open = [&] {
            opened.reset();
            cloud.services.openSavedGame("FileName", [&](ServiceStatus status, SavedGameMetadata metadata) {
                opened = status;
                slot = metadata;
            });
        };
        open();
        // Only the request with zero patience can finish while the lock is held. Waiting for the
        // patient ones here would run into the ten seconds.
        if (c.whileHeld) ASSERT_TRUE(cloud.services.waitForPendingWork(std::chrono::seconds(10)));
        for (int frame = 0; frame < 5; ++frame) cloud.frame.deliver();
        EXPECT_EQ(opened, c.whileHeld) << c.what;

        lock.reset();
        // A request that has failed is not tried again, so that case asks once more. The patient
        // requests are still pending and finish by themselves now that the lock is gone.
        if (c.whileHeld) open();
        ASSERT_TRUE(cloud.services.waitForPendingWork(std::chrono::seconds(10))) << c.what;
        cloud.frame.deliver();
        EXPECT_EQ(opened, ServiceStatus::Success) << c.what;
        EXPECT_EQ(slot.playedTimeMs, c.newCloud ? 0 : 5000) << c.what;
    }
}

TEST(LocalGameServices, ARepeatedFailureIsWarnedOfOnceWithItsCount) {
    TempFolder folder;
    engine::LogCapture log;
    {
        // Declared before the Cloud and so released after it: anything the services still try
        // while shutting down meets the lock as well.
        CloudLock lock(cloudDatabasePath(folder.path()));
        Cloud cloud(folder.path(),
                    LocalGameServices::Options{.lockedPatience = std::chrono::milliseconds(0)});
        cloud.signIn();
        for (int report = 0; report < 5; ++report) {
            // Distinct ids and rising scores, so that no report merely repeats an earlier one and
            // each has its own reason to be stored.
            cloud.services.reportProgress("a" + std::to_string(report), 10.0);
            cloud.services.reportScore("board", report + 1, {});
        }
        ASSERT_TRUE(cloud.services.waitForPendingWork(std::chrono::seconds(10)));
    }
    std::vector<std::string> warnings;
    // Read after the block has ended, so lines logged while the services close are counted too.
    for (const auto& line : log.lines()) {
        if (line.level == spdlog::level::warn) warnings.push_back(line.text);
    }
    ASSERT_EQ(warnings.size(), 2u) << ::testing::PrintToString(warnings);
    EXPECT_NE(warnings[0].find("cannot read the account"), std::string::npos) << warnings[0];
    // The account, the sign-in, five achievements and five scores: twelve failures, one warning.
    EXPECT_NE(warnings[1].find("11 more requests failed the same way"), std::string::npos) << warnings[1];
}

TEST(CloudFolder, CommandLineThenVariableThenDataHome) {
    {
        testing::ScopedEnv cloud("CATBALL_CLOUD_DIR", "/tmp/cloud-env");
        // The variable is set at the same time, so this shows that the command line wins. Both
        // name the cloud folder itself, whereas XDG_DATA_HOME below gets "catball-cloud" added to
        // it.
        EXPECT_EQ(resolveCloudFolder(std::string("/tmp/cli")), "/tmp/cli");
        EXPECT_EQ(resolveCloudFolder(std::nullopt), "/tmp/cloud-env");
    }
    testing::ScopedEnv unset("CATBALL_CLOUD_DIR", std::nullopt);
    testing::ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(resolveCloudFolder(std::nullopt), "/tmp/xdg/catball-cloud");
}

}  // namespace
}  // namespace platform
