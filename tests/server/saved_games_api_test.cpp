/*
 * Checks saved-game slots over HTTP, where one GET returns a slot's version and details, another
 * its data, and a PUT commits a new state based on a version the device names. A slot starts at
 * version 0 and rises by one with each accepted commit, while a refused commit leaves it as it
 * was. The tests read the slot back after committing, and the mark that fills the blob tells whose
 * data it holds.
 */
#include <thread>

#include "server/services_fixture.h"

class SavedGamesApi : public ServicesTest {};

TEST_F(SavedGamesApi, ASlotOpensEmptyThenHoldsEachCommit) {
    auto device = ServicesTest::device();
    const auto token = device.signUp();
    // A slot never written answers 200 with version 0 and no data, so the first commit is based on
    // 0 like any other on its current version.
    auto empty = device.send("GET", "/v1/saved-games/FileName", "", token);
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.body["version"], 0);
    EXPECT_EQ(device.send("GET", "/v1/saved-games/FileName/data", "", token).body["data"], "");

    auto first = device.send("PUT", "/v1/saved-games/FileName", commitBody(0, 1000, 1), token);
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.body["version"], 1);
    auto second = device.send("PUT", "/v1/saved-games/FileName", commitBody(1, 2000, 2), token);
    EXPECT_EQ(second.body["version"], 2);

    auto opened = device.send("GET", "/v1/saved-games/FileName", "", token);
    EXPECT_EQ(opened.body["version"], 2);
    EXPECT_EQ(opened.body["playedTimeMs"], 2000);
    EXPECT_EQ(opened.body["description"], "Saved game at 2027-01-04 07:00:00");
    EXPECT_EQ(device.send("GET", "/v1/saved-games/FileName/data", "", token).body["data"], blobText(2));
    // Another player's slot of the same name is their own.
    EXPECT_EQ(device.send("GET", "/v1/saved-games/FileName", "", device.signUp()).body["version"], 0);
}

TEST_F(SavedGamesApi, ACommitOnAnOlderVersionIsAConflictTheLongerPlayWins) {
    struct Case {
        const char* what;
        std::int64_t basedOn, playedTimeMs;
        int status;
        std::int64_t versionAfter, playedAfter;
        unsigned char dataAfter;
    };
    // Each case starts from a slot at version 2 with 5000 ms of play and mark 2.
    const std::vector<Case> cases{
        {"older version, shorter play", 1, 4000, 409, 2, 5000, 2},
        {"older version, equal play", 1, 5000, 409, 2, 5000, 2},
        {"older version, longer play", 1, 6000, 200, 3, 6000, 9},
        {"a version the slot never had", 7, 9000, 409, 2, 5000, 2},
        {"current version", 2, 6000, 200, 3, 6000, 9},
        // No commit replaces a slot played longer, a conflict or not.
        {"current version, shorter play", 2, 4000, 409, 2, 5000, 2},
    };
    for (const auto& c : cases) {
        auto device = ServicesTest::device();
        const auto token = device.signUp();
        device.send("PUT", "/v1/saved-games/FileName", commitBody(0, 1000, 1), token);
        device.send("PUT", "/v1/saved-games/FileName", commitBody(1, 5000, 2), token);
        // The attempt carries mark 9 and the slot holds mark 2, so the data read back shows
        // whether it was replaced. Based on version 1, a play of 6000 ms beats the stored 5000 and
        // makes version 3, while 5000 only equals it and is refused.
        auto answer =
            device.send("PUT", "/v1/saved-games/FileName", commitBody(c.basedOn, c.playedTimeMs, 9), token);
        EXPECT_EQ(answer.status, c.status) << c.what;
        if (c.status == 409) {
            EXPECT_EQ(answer.body["error"]["code"], "conflict") << c.what;
            // A conflict brings the slot's current state along, here version 2.
            EXPECT_EQ(answer.body["slot"]["version"], 2) << c.what;
        }
        auto slot = device.send("GET", "/v1/saved-games/FileName", "", token).body;
        EXPECT_EQ(slot["version"], c.versionAfter) << c.what;
        EXPECT_EQ(slot["playedTimeMs"], c.playedAfter) << c.what;
        EXPECT_EQ(device.send("GET", "/v1/saved-games/FileName/data", "", token).body["data"],
                  blobText(c.dataAfter))
            << c.what;
    }
}

TEST_F(SavedGamesApi, TwoDevicesCommittingAtOnceNeverBothWin) {
    for (int round = 0; round < 10; ++round) {
        auto setup = ServicesTest::device();
        const auto token = setup.signUp();
        // Odd rounds race to replace version 1 and even rounds to make the very first commit, when
        // no earlier one exists.
        if (round % 2 == 1) setup.send("PUT", "/v1/saved-games/FileName", commitBody(0, 100, 1), token);
        const std::int64_t base = round % 2;
        // Each thread writes only its own element and they are read after both joins, so no lock
        // is needed.
        int statuses[2] = {};
        std::thread devices[2];
        for (int d = 0; d < 2; ++d)
            devices[d] = std::thread([&, d] {
                auto device = ServicesTest::device();
                statuses[d] =
                    device.send("PUT", "/v1/saved-games/FileName", commitBody(base, 1000, 10 + d), token)
                        .status;
            });
        for (auto& device : devices) device.join();
        // Equal play on both: the first to take the row wins and the other conflicts.
        EXPECT_EQ(std::min(statuses[0], statuses[1]), 200) << round;
        EXPECT_EQ(std::max(statuses[0], statuses[1]), 409) << round;
        auto slot = setup.send("GET", "/v1/saved-games/FileName", "", token).body;
        // One step up from the base, so the losing commit did not add a version of its own.
        EXPECT_EQ(slot["version"], base + 1) << round;
        // The marks are 10 and 11, so the blob must be wholly that of the device answered with
        // 200.
        const int winner = statuses[0] == 200 ? 0 : 1;
        EXPECT_EQ(setup.send("GET", "/v1/saved-games/FileName/data", "", token).body["data"],
                  blobText(10 + winner))
            << round;
    }
}
