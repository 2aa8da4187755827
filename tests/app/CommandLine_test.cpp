// The command line: what it takes, and what it refuses in a short line rather than guess at.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

// Builds a real argc and argv from the words, with the program's name in front as argv[0]. An
// empty result means the game may go on with `options`; a number is the exit code, 0 after the
// help and nonzero after a refusal. The pointers last only for this call, as `words` is its own
// copy.
std::optional<int> Parse(std::vector<std::string> words, app::Options& options) {
    words.insert(words.begin(), "catball");
    std::vector<char*> argv;
    // The name must already be inserted here: growing `words` later could move the strings and
    // spoil the pointers.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    return app::parseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(CommandLine, LangTakesTheThreeLanguagesOfTheTextsAndRefusesOthers) {
    for (const char* language : {"ko", "ja", "en"}) {
        app::Options options;
        EXPECT_EQ(Parse({"--headless", "--lang", language}, options), std::nullopt) << language;
        EXPECT_EQ(options.language, language);
    }
    app::Options unset;
    EXPECT_EQ(Parse({"--headless"}, unset), std::nullopt);
    EXPECT_EQ(unset.language, std::nullopt) << "without --lang the device's language stands";

    testing::internal::CaptureStderr();
    app::Options refused;
    const auto exitCode = Parse({"--lang", "fr"}, refused);
    // Ends the capture before any ASSERT can leave the test with it still on.
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(exitCode.has_value());
    EXPECT_NE(*exitCode, 0);
    EXPECT_NE(said.find("--lang"), std::string::npos) << said;
}

TEST(CommandLine, NoAdsTurnsTheRewardedVideoOff) {
    app::Options options;
    EXPECT_EQ(Parse({"--headless"}, options), std::nullopt);
    EXPECT_FALSE(options.noAds);
    EXPECT_EQ(Parse({"--headless", "--no-ads"}, options), std::nullopt);
    EXPECT_TRUE(options.noAds);
}

TEST(CommandLine, TheFrameRateReadoutIsOffUnlessAskedFor) {
    app::Options options;
    // No words at all, so argc is 1: a bare start of the program is valid.
    EXPECT_EQ(Parse({}, options), std::nullopt);
    EXPECT_FALSE(options.showFps);
    EXPECT_EQ(Parse({"--show-fps"}, options), std::nullopt);
    EXPECT_TRUE(options.showFps);
}

TEST(CommandLine, ServicesPicksTheServerOrKeepsTheLocalAccount) {
    app::Options local;
    EXPECT_EQ(Parse({"--headless"}, local), std::nullopt);
    // The address is optional and stays empty unless given, which is how the local account is
    // kept.
    EXPECT_FALSE(local.servicesUrl);
    app::Options networked;
    EXPECT_EQ(Parse({"--headless", "--services", "http://127.0.0.1:8080"}, networked), std::nullopt);
    EXPECT_EQ(networked.servicesUrl, "http://127.0.0.1:8080");
}

// One command line that must fail. `named` is a piece of the message it must give: mostly the
// option at fault, sometimes the reason as well.
struct Refusal {
    std::vector<std::string> words;
    const char* named;
};

TEST(CommandLine, RefusesWhatItCannotMeanInOneShortLine) {
    // Several rows sit just outside a range whose last good value is tested further down: 31536001
    // s is one second over 365 days, 18446744073709551616 is 2^64 and so one more than 64 bits
    // hold, and 1001 follows the highest frame rate. Others are forms a lenient number reader
    // would let through, such as hexadecimal, "nan" or a leading plus.
    const std::vector<Refusal> refusals = {
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", "1e-9"}, "--seconds"},
        {{"--seconds", "0x10"}, "--seconds"},
        {{"--seconds", "1e300"}, "--seconds"},
        {{"--seconds", "abc"}, "--seconds"},
        {{"--seconds", "-5"}, "--seconds"},
        {{"--seconds", "0"}, "--seconds"},
        {{"--seconds", "0.001"}, "one frame"},
        {{"--seconds", "31536001"}, "a year"},
        {{"--seconds", std::string(400, '9')}, "--seconds"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--seed", "99999999999999999999999"}, "--seed"},
        {{"--seed", "0x10"}, "--seed"},
        {{"--fps", "0"}, "--fps"},
        {{"--fps", "1001"}, "--fps"},
        {{"--fps", "0x10"}, "--fps"},
        {{"--fps", "60.5"}, "--fps"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--data-dir=", "--headless"}, "--data-dir"},
        {{"--services", "ftp://example.org"}, "--services"},
        {{"--services", "127.0.0.1:8080"}, "--services"},
        {{"profile"}, "subcommand"},
        {{"profile", "mend"}, "subcommand"},
        {{"--screenshot", ""}, "--screenshot: must name a file"},
        {{"--frames", "30"}, "--frames: needs --screenshot"},
        {{"--rules", ""}, "--rules"},
        {{"rules"}, "subcommand"},
        {{"rules", "show", "--headless"}, "--headless"},
        {{"profile", "show", "--rules", "r.toml"}, "--rules"},
        // One rule for every whole number, balance's included.
        {{"balance", "--threads", "0x10"}, "--threads: must be a whole number"},
        {{"balance", "--threads", "0"}, "--threads"},
        {{"balance", "--threads", "+4"}, "--threads"},
        {{"balance", "--shard", "0/3"}, "--shard"},
        {{"balance", "--shard", "4/3"}, "--shard"},
        {{"balance", "--shard", "0x1/3"}, "--shard"},
        {{"balance", "--rules", ""}, "--rules"},
        {{"balance", "merge"}, "DIR"},
        {{"balance", "--hours", "2", "merge", "p1"}, "--hours: is for playing"},
        {{"balance", "merge", "p1", "--shard", "1/2"}, "--shard"},
        // Options of one game, given with balance, would be ignored.
        {{"--seconds", "5", "balance"}, "--seconds"},
        {{"--data-dir", "X", "balance"}, "--data-dir"},
        {{"--rules", "r.toml", "balance"}, "--rules"},
        {{"--seed", "3", "balance", "--hours", "2"}, "--seed"},
    };
    for (const auto& refusal : refusals) {
        // Names the failing row by its first and last word. The cut to 30 characters keeps the row
        // of 400 nines readable.
        SCOPED_TRACE(refusal.words.front() + " " + refusal.words.back().substr(0, 30));
        // New for each row, so that nothing an earlier refused line had already stored can affect
        // the next.
        app::Options options;
        testing::internal::CaptureStderr();
        const auto exitCode = Parse(refusal.words, options);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(exitCode.has_value());
        EXPECT_NE(*exitCode, 0);
        EXPECT_THAT(said, testing::HasSubstr(refusal.named));
        // Counts the whole error output, so the message cannot repeat a 400-digit value in full.
        EXPECT_LT(said.size(), 120u) << said;
    }
}

// The ends of the ranges belong to them: 365 x 86,400 = 31,536,000 seconds, a seed of 2^64 - 1,
// and 1000 frames per second are all taken.
TEST(CommandLine, TakesTheEdgesOfEachRange) {
    app::Options options;
    EXPECT_EQ(Parse({"--seconds", "31536000", "--seed", "18446744073709551615", "--fps", "1000"}, options),
              std::nullopt);
    EXPECT_EQ(options.seconds, 31536000.0);
    // Compared exactly: a seed that passed through a double on its way would be rounded and lose
    // its last digits.
    EXPECT_EQ(options.seed, 18446744073709551615ull);
    EXPECT_EQ(options.framesPerSecond, 1000);
    // A second parse into the same options replaces the earlier values. It covers the low ends,
    // seed 0 and 1 frame per second, and a fraction of a second.
    EXPECT_EQ(Parse({"--seconds", "2.5", "--seed", "0", "--fps", "1"}, options), std::nullopt);
    EXPECT_EQ(options.seconds, 2.5);
    // With no subcommand among the words, the command is to play.
    EXPECT_EQ(options.command, app::Command::Play);
}

// The folder belongs to the whole program, so either side of the subcommand must fill the same
// field. The balance subcommand differs: there the refusals above include a folder given in front.
TEST(CommandLine, ProfileRepairTakesTheDataFolderBeforeOrAfterIt) {
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"--data-dir", "/x", "profile", "repair"}, {"profile", "repair", "--data-dir", "/x"}}) {
        app::Options options;
        EXPECT_EQ(Parse(words, options), std::nullopt);
        EXPECT_EQ(options.command, app::Command::ProfileRepair);
        EXPECT_EQ(options.dataDir, "/x");
    }
}

TEST(CommandLine, BalanceTakesItsRulesShardsAndMerge) {
    app::Options options;
    EXPECT_EQ(
        Parse({"balance", "--rules", "a.toml", "--against", "b.json", "--shard", "2/3", "--threads", "16"},
              options),
        std::nullopt);
    EXPECT_EQ(options.balance.rules, "a.toml");
    EXPECT_EQ(options.balance.against, "b.json");
    // The shard stays as the text "2/3" here, though its form and range are checked while parsing;
    // the thread count is already a number.
    EXPECT_EQ(options.balance.shard, "2/3");
    EXPECT_EQ(options.balance.threads, 16u);
    // Separate options, so the merge starts without the rules and shard set above. The bare words
    // after `merge` are gathered in their order, and `--out` takes "all" as its value instead of
    // letting it become a third folder.
    app::Options merging;
    EXPECT_EQ(Parse({"balance", "merge", "p1", "p2", "--out", "all"}, merging), std::nullopt);
    EXPECT_TRUE(merging.balance.merge);
    EXPECT_EQ(merging.balance.mergeFolders, (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(merging.balance.out, "all");
    app::Options showing;
    // The same option is refused after `profile show`, so accepting it depends on the subcommand.
    EXPECT_EQ(Parse({"rules", "show", "--rules", "a.toml"}, showing), std::nullopt);
    EXPECT_EQ(showing.command, app::Command::RulesShow);
    EXPECT_EQ(showing.rulesFile, "a.toml");
}

// Each option's line of the help names what it takes, and no note runs into the next column.
TEST(CommandLine, HelpLabelsEachArgumentByWhatItNames) {
    app::Options options;
    testing::internal::CaptureStdout();
    // Help yields a value, 0, and not an empty result: the caller has to stop, but with success.
    // It is read from standard output, while refusals go to the error stream.
    EXPECT_EQ(Parse({"--help"}, options), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    // The space that ends each text is part of the check: a note set directly against the label
    // would fail it.
    for (const char* line : {"--screenshot TEXT:FILE ", "--data-dir TEXT:FOLDER ", "--rules TEXT:FILE "}) {
        EXPECT_THAT(help, testing::HasSubstr(line));
    }
    // `--frames` does depend on `--screenshot`, but the help must not show that under such a
    // label.
    EXPECT_THAT(help, testing::Not(testing::HasSubstr("Needs:")));
}

}  // namespace
