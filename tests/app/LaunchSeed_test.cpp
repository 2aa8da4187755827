// Which runs repeat and which are each a game of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/launch_seed.h"
#include "engine/runtime.h"

namespace {

// The words are taken by value because the parser wants writable char pointers: argv points into
// this copy, which lives until the parse is over. The program name fills argv[0]. A refused
// command line is reported as a failure here, yet the options are still returned.
app::Options Parsed(std::vector<std::string> words) {
    words.insert(words.begin(), "catball");
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    app::Options options;
    EXPECT_EQ(app::parseCommandLine(static_cast<int>(argv.size()), argv.data(), options), std::nullopt);
    return options;
}

TEST(LaunchSeed, OnlyAWindowLaunchWithoutSeedDrawsAFreshOne) {
    constexpr std::uint64_t kFresh = 0xfeedfacecafebeefULL;
    struct Case {
        std::vector<std::string> words;
        std::uint64_t seed;
    };
    // Seed 0 is a case of its own: a given zero must be used as it is and not be taken for no seed
    // at all.
    const std::vector<Case> cases = {
        {{}, kFresh},
        {{"--lang", "ja", "--signed-out"}, kFresh},
        {{"--seed", "7"}, 7},
        {{"--seed", "0"}, 0},
        {{"--headless"}, app::kRepeatableSeed},
        {{"--headless", "--autoplay", "--seed", "7"}, 7},
        {{"--screenshot", "shot.png"}, app::kRepeatableSeed},
        {{"profile", "show"}, app::kRepeatableSeed},
    };
    for (const Case& c : cases) {
        const std::string words = testing::PrintToString(c.words);
        bool drew = false;
        const auto fresh = [&drew] {
            drew = true;
            return kFresh;
        };
        EXPECT_EQ(app::SeedOfLaunch(Parsed(c.words), fresh), c.seed) << words;
        // The flag must be set exactly where kFresh is expected, so a draw whose result is thrown
        // away fails too.
        EXPECT_EQ(drew, c.seed == kFresh) << words << ": the random source is asked only when needed";
    }
}

std::vector<std::uint32_t> FirstDraws(std::uint64_t seed) {
    engine::Runtime runtime(seed);
    std::vector<std::uint32_t> draws;
    for (int draw = 0; draw < 4; ++draw) {
        // Both generators are drawn from in turn, eight numbers in all, so equal lists mean that
        // neither stream differs.
        draws.push_back(runtime.random().next32());
        draws.push_back(runtime.ambientRandom().next32());
    }
    return draws;
}

TEST(LaunchSeed, TwoWindowLaunchesDrawDifferentlyAndTwoWithTheSameSeedAlike) {
    const app::Options window = Parsed({});
    EXPECT_NE(FirstDraws(app::SeedOfLaunch(window, app::SystemSeed)),
              FirstDraws(app::SeedOfLaunch(window, app::SystemSeed)));
    const app::Options seeded = Parsed({"--seed", "12345"});
    EXPECT_EQ(FirstDraws(app::SeedOfLaunch(seeded, app::SystemSeed)),
              FirstDraws(app::SeedOfLaunch(seeded, app::SystemSeed)));
    // Even with the system's source at hand, a headless launch must come to the repeatable seed.
    EXPECT_EQ(FirstDraws(app::SeedOfLaunch(Parsed({"--headless"}), app::SystemSeed)),
              FirstDraws(app::kRepeatableSeed));
}

}  // namespace
