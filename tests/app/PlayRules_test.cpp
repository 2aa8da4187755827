// A game played with other rules keeps its progress out of the player's own folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/play_rules.h"

namespace {

TEST(PlayRules, OtherRulesNeedADataFolderOfTheirOwn) {
    // The process id keeps the folders of test runs going on side by side apart.
    const auto folder =
        std::filesystem::temp_directory_path() / ("catball-play-rules-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string rulesFile = (folder / "r.toml").string();
    // The unnamed stream closes at the end of the statement, so the rules are on disk before the
    // first load reads them.
    std::ofstream(rulesFile) << "hero_speed = 5\n";
    const std::string players = (folder / "player").string();
    ::setenv("CATBALL_DATA_DIR", players.c_str(), 1);

    struct Case {
        std::optional<std::string> dataDir;
        const char* told;  // nullptr: plays
    };
    // The third case spells the player's folder with a trailing "/.", so comparing the two paths
    // as plain text would miss that they are the same.
    const Case cases[] = {
        {std::nullopt, "--rules needs a --data-dir of its own"},
        {players, "is the player's own folder"},
        {players + "/.", "is the player's own folder"},
        {(folder / "designer").string(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataDir.value_or("no --data-dir"));
        app::Options options;
        options.rulesFile = rulesFile;
        options.dataDir = c.dataDir;
        scenes::Rules rules;
        testing::internal::CaptureStderr();
        const auto exitCode = app::LoadPlayRules(options, rules, stderr);
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.told == nullptr) {
            EXPECT_EQ(exitCode, std::nullopt) << said;
            EXPECT_EQ(rules.heroSpeed, 5.0f);
        } else {
            // A missing exit code counts as 0 here, so a refusal has to give a nonzero one.
            EXPECT_NE(exitCode.value_or(0), 0);
            EXPECT_THAT(said, testing::HasSubstr(c.told));
            // The rules file was there to be read, yet a refused load must leave the default speed
            // in place.
            EXPECT_EQ(rules.heroSpeed, scenes::Rules{}.heroSpeed);
        }
    }
    ::unsetenv("CATBALL_DATA_DIR");
    std::filesystem::remove_all(folder);
}

}  // namespace
