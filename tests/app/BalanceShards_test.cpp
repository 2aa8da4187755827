// Shards of a balance run, played by separate processes and merged, give the
// report of one run of all the seeds, byte for byte; the same rules on both
// sides of a comparison differ by nothing.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "scenes/RuleTable.h"

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Catball(const std::string& arguments, const std::filesystem::path& out,
            const std::filesystem::path& err = "/dev/null") {
    // Under the leak checker, the plotting libraries' own lifelong allocations are no leak of ours.
    const std::string command = std::string("LSAN_OPTIONS=suppressions='") + CATBALL_PLOT_LEAKS + "' '" +
                                CATBALL_BINARY + "' balance " + arguments + " > '" + out.string() + "' 2> '" +
                                err.string() + "'";
    return std::system(command.c_str());
}

TEST(BalanceShards, ThreeShardsMergeIntoTheWholeRun) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("catball-shards-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The defaults, every one written out: the comparison must find no difference.
    std::ofstream defaults(folder / "defaults.toml");
    for (const scenes::RuleEntry& entry : scenes::RuleEntries()) {
        defaults << fmt::format("{} = {}\n", entry.name, entry.Of(scenes::Rules{}));
    }
    defaults.close();
    const std::string common =
        "--hours 0.05 --seeds 1-4 --threads 2 --against '" + (folder / "defaults.toml").string() + "'";
    const auto whole = folder / "whole";
    ASSERT_EQ(Catball(common + " --out '" + whole.string() + "'", folder / "whole.txt"), 0);
    std::string parts;
    for (int shard = 1; shard <= 3; ++shard) {
        const auto part = folder / ("part" + std::to_string(shard));
        ASSERT_EQ(Catball(common + " --shard " + std::to_string(shard) + "/3 --out '" + part.string() + "'",
                          folder / "part.txt"),
                  0);
        parts = "'" + part.string() + "' " + parts;  // in any order
    }
    const auto merged = folder / "merged";
    ASSERT_EQ(Catball("merge " + parts + "--out '" + merged.string() + "'", folder / "merged.txt"), 0);

    for (const char* file : {"balance.csv", "seeds.csv", "stage.svg"}) {
        SCOPED_TRACE(file);
        const std::string expected = Read(whole / file);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(Read(merged / file), expected);
    }
    EXPECT_EQ(Read(folder / "merged.txt"), Read(folder / "whole.txt"));

    std::istringstream rows(Read(whole / "balance.csv"));
    std::string row;
    std::getline(rows, row);
    EXPECT_THAT(row, testing::HasSubstr(",difference,low,high,"));
    while (std::getline(rows, row)) {
        EXPECT_THAT(row, testing::MatchesRegex(".*,0,0,0,[0-9]+,[0-9]+"))
            << "the same rules differ by nothing";
    }

    // A shard missing, or given twice, is refused and writes no report.
    const std::string two = "'" + (folder / "part1").string() + "' '" + (folder / "part2").string() + "' ";
    EXPECT_NE(Catball("merge " + two + "--out '" + (folder / "short").string() + "'", folder / "x.txt"), 0);
    EXPECT_NE(Catball("merge " + two + two + "--out '" + (folder / "twice").string() + "'", folder / "x.txt"),
              0);
    EXPECT_FALSE(std::filesystem::exists(folder / "short"));
    std::filesystem::remove_all(folder);
}

// One minute has one point a seed: the tables are written, and no broken plot.
TEST(BalanceShards, ARunTooShortForACurveSaysSoAndDrawsNone) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("catball-short-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto out = folder / "report";
    EXPECT_EQ(Catball("--hours 0.02 --seeds 1 --out '" + out.string() + "'", folder / "out.txt",
                      folder / "err.txt"),
              0);
    const std::string said = Read(folder / "err.txt");
    EXPECT_THAT(said, testing::HasSubstr("too short for a curve"));
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("PLPLOT")));
    EXPECT_THAT(Read(out / "balance.csv"), testing::HasSubstr("1 min,stage,"));
    EXPECT_FALSE(std::filesystem::exists(out / "stage.png"));
    EXPECT_FALSE(std::filesystem::exists(out / "stage.svg"));
    std::filesystem::remove_all(folder);
}

}  // namespace
