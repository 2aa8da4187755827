// The balance report: the arithmetic of its table, and that a seed plays the
// same game alone, in a batch, and on any number of threads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/balance_command.h"
#include "app/balance_compare.h"
#include "app/balance_game.h"
#include "app/balance_report.h"
#include "app/stage_curves.h"

namespace {

// A percentile sits at its share of the way from position 0 to n - 1. For 1, 2, 3, 4 the 10th is
// at 0.3, giving 1.3, and the 90th at 2.7, giving 3.7. That case is passed unsorted, so SpreadOf
// has to sort for itself.
TEST(BalanceReport, PercentilesInterpolateBetweenTheSortedValues) {
    struct Case {
        std::vector<double> values;
        app::Spread expected;
    };
    const std::vector<Case> cases{
        {{7}, {7, 7, 7}},
        {{4, 1, 3, 2}, {1.3, 2.5, 3.7}},
        {{10, 0, 20, 30, 40, 50, 60, 70, 80, 90, 100}, {10, 50, 90}},
    };
    for (const Case& c : cases) {
        const app::Spread spread = app::SpreadOf(c.values);
        EXPECT_DOUBLE_EQ(spread.P10, c.expected.P10);
        EXPECT_DOUBLE_EQ(spread.Median, c.expected.Median);
        EXPECT_DOUBLE_EQ(spread.P90, c.expected.P90);
    }
}

// A trailing .0 is dropped, so 55.95 rounds to 56.0 and reads 56, and a value that rounds to zero
// loses its minus sign, as -0.04 does. -4.25 is an exact tie in binary and goes to the even digit,
// -4.2.
TEST(BalanceReport, NumbersAreWholeOrToOneDecimal) {
    const std::pair<double, const char*> cases[] = {
        {3, "3"}, {2.5, "2.5"}, {-4.25, "-4.2"}, {55.95, "56"}, {-55.95, "-56"}, {-0.04, "0"}, {1e-12, "0"},
    };
    for (const auto& [value, written] : cases) {
        EXPECT_EQ(app::Number(value), written) << value;
    }
}

// Marks at 10, 60 and 360 minutes are kept while they lie within the run, and its last minute
// closes the list. A run that ends on a mark lists it once: 60 gives 10 and 60.
TEST(BalanceReport, CheckpointsGoAsFarAsTheRunAndEndWithIt) {
    auto minutesOf = [](int runMinutes) {
        std::vector<int> minutes;
        for (const auto& checkpoint : app::CheckpointsFor(runMinutes)) minutes.push_back(checkpoint.Minutes);
        return minutes;
    };
    EXPECT_EQ(minutesOf(5), (std::vector<int>{5}));
    EXPECT_EQ(minutesOf(60), (std::vector<int>{10, 60}));
    EXPECT_EQ(minutesOf(400), (std::vector<int>{10, 60, 360, 400}));
    EXPECT_EQ(minutesOf(1440), (std::vector<int>{10, 60, 360, 1440}));
    EXPECT_EQ(app::CheckpointsFor(360).back().Label, "6 h");
}

TEST(BalanceReport, RowsReadTheMinuteOfTheirCheckpointAndLeaveOutSeedsThatNeverWon) {
    std::vector<app::SeedRun> runs(2);
    for (int minute = 1; minute <= 10; ++minute) {
        runs[0].PerMinute.push_back({minute, 0, 0, 0, 0});
        runs[1].PerMinute.push_back({minute * 3, 0, 0, 0, 0});
    }
    // Only the first run has a win, so the last row counts one seed and its median is that seed's
    // own 2.5.
    runs[0].FirstBossWinMinutes = 2.5;

    const auto rows = app::BuildReport(runs, 10);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().Checkpoint, "10 min");
    EXPECT_EQ(rows.front().Measure, "stage");
    EXPECT_DOUBLE_EQ(rows.front().Values.Median, 20) << "stages 10 and 30 after the tenth minute";
    EXPECT_EQ(rows.back().Measure, "first stage-10 boss win (min)");
    EXPECT_EQ(rows.back().Seeds, 1u);
    EXPECT_DOUBLE_EQ(rows.back().Values.Median, 2.5);

    const std::string csv = app::FormatCsv(rows);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "checkpoint,measure,p10,median,p90,seeds");
    // Between stages 10 and 30 the 10th percentile is 10 + 0.1 * 20 = 12, and the 90th is 28.
    EXPECT_NE(csv.find("10 min,stage,12,20,28,2\n"), std::string::npos) << csv;
}

TEST(BalanceCommand, SeedRangesAreReadWholeOrRefused) {
    EXPECT_EQ(app::SeedsOf("1-3"), (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(app::SeedsOf("5"), (std::vector<std::uint64_t>{5}));
    EXPECT_EQ(app::SeedsOf("18446744073709551615"), (std::vector<std::uint64_t>{18446744073709551615ull}));
    // Signs, spaces, hex, a missing end or a reversed range spoil the whole text: the answer is an
    // empty list, with no part of it read.
    for (const char* refused :
         {"", "3-1", "a-b", "-1", "1-", "1-2-3", "+4", "0x10", "18446744073709551616", "0-100000", "1 - 2"}) {
        EXPECT_TRUE(app::SeedsOf(refused).empty()) << refused;
    }
}

// Plays the same three seeds singly, on one thread and on three, then some under other rules.
// Figures that differ would mean that one game's state reaches another through the batch or the
// threads.
TEST(BalanceCommand, ASeedPlaysTheSameGameAloneInABatchAndOnThreads) {
    const auto scratch =
        std::filesystem::temp_directory_path() / ("catball-balance-test-" + std::to_string(::getpid()));
    const std::vector<std::uint64_t> seeds{1, 2, 3};
    constexpr int kMinutes = 3;

    std::vector<app::SeedRun> alone;
    for (std::uint64_t seed : seeds) {
        alone.push_back(app::PlaySeed(seed, kMinutes, scratch / "alone", nullptr));
    }
    const auto oneThread = app::PlaySeeds(seeds, kMinutes, 1, scratch, nullptr);
    const auto threeThreads = app::PlaySeeds(seeds, kMinutes, 3, scratch, nullptr);
    // Other rules, alone and in two shards of a batch on two threads.
    scenes::Rules faster;
    faster.heroAttackClipLength = 0.8f;
    faster.enemyKinds[0].damage = 0.5f;
    const auto fasterAlone = app::PlaySeed(2, kMinutes, scratch / "alone", nullptr, faster);
    std::vector<app::SeedRun> fasterShards;
    // Shards count from 1. Appended in order they bring the seeds back as 1, 2, 3, so index 1
    // below is seed 2, the one played alone.
    for (unsigned index : {1u, 2u}) {
        const auto part =
            app::PlaySeeds(app::SeedsOfShard(seeds, {index, 2}), kMinutes, 2, scratch, nullptr, faster);
        fasterShards.insert(fasterShards.end(), part.begin(), part.end());
    }
    std::filesystem::remove_all(scratch);

    auto stagesOf = [](const std::vector<app::SeedRun>& runs) {
        std::vector<std::vector<std::int64_t>> all;
        for (const auto& run : runs) {
            // The seed leads its line, so a batch returning its runs in another order fails too.
            // Eight whole-number counters a minute follow, and they must match exactly.
            std::vector<std::int64_t> line{static_cast<std::int64_t>(run.Seed)};
            for (const auto& s : run.PerMinute) {
                line.insert(line.end(), {s.Stage, s.Gold, s.Gems, s.BossesLost, s.HeroFalls, s.GoldEarned,
                                         s.GemsEarned, s.LoadingFrames});
            }
            all.push_back(line);
        }
        return all;
    };
    EXPECT_NE(stagesOf(alone)[0], stagesOf(alone)[1]) << "different seeds play different games";
    EXPECT_EQ(stagesOf(oneThread), stagesOf(alone));
    EXPECT_EQ(stagesOf(threeThreads), stagesOf(alone));
    ASSERT_EQ(fasterShards.size(), seeds.size());
    EXPECT_EQ(stagesOf(fasterShards)[1], stagesOf({fasterAlone})[0]);
    EXPECT_NE(stagesOf(fasterShards)[1], stagesOf(alone)[1]) << "the rules change the game";
}

// Seven seeds in three shards go 3, 2, 2: the first shards take the remainder, and the order
// stays. More shards than seeds leave the last one empty, which is valid, as 8/8 shows.
TEST(BalanceCommand, ShardsCutTheSeedsIntoEqualPartsInOrder) {
    const std::vector<std::uint64_t> seeds{1, 2, 3, 4, 5, 6, 7};
    struct Case {
        const char* shard;
        std::vector<std::uint64_t> played;
    };
    const Case cases[] = {
        {"1/1", {1, 2, 3, 4, 5, 6, 7}},
        {"1/3", {1, 2, 3}},
        {"2/3", {4, 5}},
        {"3/3", {6, 7}},
        {"7/7", {7}},
        {"8/8", {}},
    };
    for (const Case& c : cases) {
        const auto shard = app::ShardOf(c.shard);
        ASSERT_TRUE(shard) << c.shard;
        EXPECT_EQ(app::SeedsOfShard(seeds, *shard), c.played) << c.shard;
    }
    for (const char* refused :
         {"", "0/3", "4/3", "3", "1/0", "-1/3", "1/3/4", "0x1/2", "1/ 3", "1000000/1000000"}) {
        EXPECT_FALSE(app::ShardOf(refused)) << refused;
    }
}

// A run that beat the stage-10 boss at 2.5 minutes and fell three times by the tenth.
app::SeedRun RunOf(std::uint64_t seed, int stagePerMinute, std::int64_t falls) {
    app::SeedRun run;
    run.Seed = seed;
    for (int minute = 1; minute <= 10; ++minute) {
        // In order: stage, gold, gems, bosses lost, falls, gold earned, gems earned, loading
        // frames. At 2 stages a minute, minute 10 holds stage 20, gold 100, gems 10, 1000 gold
        // earned, 50 gems earned and 1500 frames. The falls appear in that last sample only.
        run.PerMinute.push_back({minute * stagePerMinute, 10 * minute, minute, 0, minute == 10 ? falls : 0,
                                 100 * minute, 5 * minute, 150 * minute});
    }
    run.FirstBossWinMinutes = 2.5;
    return run;
}

TEST(BalanceReport, MeasuresWhatAPlayerFeels) {
    const auto rows = app::BuildReport({RunOf(1, 2, 3), RunOf(2, 2, 0)}, 10);
    auto medianOf = [&rows](const std::string& measure) {
        for (const auto& row : rows) {
            if (row.Measure == measure) return std::pair(row.Values.Median, row.Seeds);
        }
        // An absent measure gives -1 from no seeds, which equals none of the expected pairs, so
        // the check fails.
        return std::pair(-1.0, std::size_t{0});
    };
    EXPECT_EQ(medianOf("seconds between falls"), std::pair(200.0, std::size_t{1}))
        << "600 s, 3 falls; one seed never fell";
    EXPECT_EQ(medianOf("loading screens (s)"), std::pair(25.0, std::size_t{2}))
        << "1500 frames at 60 a second";
    EXPECT_EQ(medianOf("gold per minute"), std::pair(100.0, std::size_t{2}));
    EXPECT_EQ(medianOf("gems per minute"), std::pair(5.0, std::size_t{2}));

    const std::string csv = app::FormatSeedsCsv({RunOf(7, 2, 3)}, 10, "A");
    EXPECT_THAT(csv, testing::HasSubstr("\nA,7,10 min,20,100,10,0,3,200,25,100,5,2.5\n")) << csv;
}

// The stages end at 20, 30 and 50, so drawing seeds separately for each side would give unequal
// medians and open the interval. Low and High at exactly 0 need the same draw on both sides.
TEST(BalanceCompare, TheSameRunsDifferByNothing) {
    const std::vector<app::SeedRun> runs{RunOf(1, 2, 3), RunOf(2, 3, 4), RunOf(3, 5, 1)};
    const auto rows = app::BuildComparison(runs, runs, 10);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Measure);
        EXPECT_EQ(row.Difference, 0);
        EXPECT_EQ(row.Low, 0);
        EXPECT_EQ(row.High, 0);
    }
}

TEST(BalanceCompare, TheIntervalHoldsTheDifferenceOfTheMedians) {
    std::vector<app::SeedRun> a;
    std::vector<app::SeedRun> b;
    for (std::uint64_t seed = 1; seed <= 9; ++seed) {
        a.push_back(RunOf(seed, static_cast<int>(seed), 1));
        // Stages 10 to 90 at minute 10 become 30 to 110, and the medians 50 and 70. The shift is
        // the same for each seed, so a resample of matching seeds gives 20 too and the interval
        // has no width.
        b.push_back(RunOf(seed, static_cast<int>(seed) + 2, 1));
    }
    b[8].FirstBossWinMinutes.reset();
    const auto rows = app::BuildComparison(a, b, 10);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().Measure, "stage");
    EXPECT_DOUBLE_EQ(rows.front().Difference, 20) << "every seed 2 stages a minute higher, at minute 10";
    EXPECT_DOUBLE_EQ(rows.front().Low, 20);
    EXPECT_DOUBLE_EQ(rows.front().High, 20);
    const auto gold =
        std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.Measure == "gold"; });
    ASSERT_NE(gold, rows.end());
    // RunOf's gold does not depend on the stages a minute: 100 at minute 10 on both sides.
    EXPECT_EQ(gold->Difference, 0);
    EXPECT_EQ(rows.back().Measure, "first stage-10 boss win (min)");
    EXPECT_EQ(rows.back().SeedsB, 8u) << "a seed that never won is left out of its side";
    EXPECT_EQ(app::BuildComparison(a, b, 10).front().Low, rows.front().Low) << "the bootstrap repeats";
}

// The curve starts where the first sample is, one minute in.
TEST(BalanceReport, TheCurvesTimeAxisStartsAtOneMinute) {
    const auto curves = app::stageCurvesOf({RunOf(1, 2, 0), RunOf(2, 4, 0)});
    ASSERT_EQ(curves.hours.size(), 10u);
    EXPECT_DOUBLE_EQ(curves.hours.front(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(curves.hours.back(), 10.0 / 60);
    EXPECT_DOUBLE_EQ(curves.median.front(), 3);
    // Seed 2's stage at minute 10. The peak is taken over the single runs, as the median there is
    // only 30.
    EXPECT_DOUBLE_EQ(curves.highest, 40);
}

}  // namespace
