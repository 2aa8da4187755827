// The balance report: the arithmetic of its table, and that a seed plays the
// same game alone, in a batch, and on any number of threads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/balance_command.h"
#include "app/balance_game.h"
#include "app/balance_report.h"

namespace {

// A percentile sits at rank p * (n - 1) of the sorted values, counted from 0, and a fractional
// rank mixes its two neighbours. For 1, 2, 3, 4 the ranks are 0.3, 1.5 and 2.7, which give 1.3,
// 2.5 and 3.7. A single value is its own P10, median and P90.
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

// A checkpoint later than the run is dropped, and the run's last minute closes the list without
// appearing twice: 400 minutes add a 400 after 360, while 60 minutes end on the 60 already there.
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
    // Minute m lands at index m - 1, with stage m in the first run and 3m in the second, so
    // reading a neighbouring minute by mistake would change the median of 20.
    for (int minute = 1; minute <= 10; ++minute) {
        runs[0].PerMinute.push_back({minute, 0, 0, 0, 0});
        runs[1].PerMinute.push_back({minute * 3, 0, 0, 0, 0});
    }
    // The second run keeps its default, which counts as never having won, so the last row covers
    // one seed, not two.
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
    // Between 10 and 30 the ranks 0.1, 0.5 and 0.9 give 12, 20 and 28; the closing 2 is the number
    // of seeds.
    EXPECT_NE(csv.find("10 min,stage,12,20,28,2\n"), std::string::npos) << csv;
}

TEST(BalanceCommand, SeedRangesAreReadWholeOrRefused) {
    EXPECT_EQ(app::SeedsOf("1-3"), (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(app::SeedsOf("5"), (std::vector<std::uint64_t>{5}));
    EXPECT_EQ(app::SeedsOf("18446744073709551615"), (std::vector<std::uint64_t>{18446744073709551615ull}));
    // An empty list is the refusal. 18446744073709551616 is one more than 64 bits hold, 3-1 runs
    // backwards, and 0-100000 is well formed but names 100001 seeds.
    for (const char* refused :
         {"", "3-1", "a-b", "-1", "1-", "1-2-3", "+4", "0x10", "18446744073709551616", "0-100000", "1 - 2"}) {
        EXPECT_TRUE(app::SeedsOf(refused).empty()) << refused;
    }
}

TEST(BalanceCommand, ASeedPlaysTheSameGameAloneInABatchAndOnThreads) {
    // The process id keeps test processes running at the same time out of each other's folders.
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
    std::filesystem::remove_all(scratch);

    // Flattens each run to its seed and five counts a minute, so that whole batches compare with
    // ==. The seed leads the line, so results returned in another order than the seeds fail too.
    auto stagesOf = [](const std::vector<app::SeedRun>& runs) {
        std::vector<std::vector<std::int64_t>> all;
        for (const auto& run : runs) {
            std::vector<std::int64_t> line{static_cast<std::int64_t>(run.Seed)};
            for (const auto& s : run.PerMinute) {
                line.insert(line.end(), {s.Stage, s.Gold, s.Gems, s.BossesLost, s.HeroFalls});
            }
            all.push_back(line);
        }
        return all;
    };
    EXPECT_NE(stagesOf(alone)[0], stagesOf(alone)[1]) << "different seeds play different games";
    EXPECT_EQ(stagesOf(oneThread), stagesOf(alone));
    EXPECT_EQ(stagesOf(threeThreads), stagesOf(alone));
}

}  // namespace
