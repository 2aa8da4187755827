// The command line's language choice, the one option that changes what the player reads, and the ads switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

// An empty result means the line was taken and `options` is filled in; a number is the exit code
// to stop with. The words come by value, so the program's name can go in front, where argv[0] is
// expected, without touching the caller's list.
std::optional<int> Parse(std::vector<std::string> words, app::Options& options) {
    words.insert(words.begin(), "catball");
    std::vector<char*> argv;
    // By reference, because argv keeps pointers into these very strings; a copy per turn would
    // leave them dangling.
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
    // Taken before the assertions: a failed ASSERT leaves the test at once and would leave the
    // capture running.
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(exitCode.has_value());
    EXPECT_NE(*exitCode, 0);
    EXPECT_NE(said.find("--lang"), std::string::npos) << said;
}

TEST(CommandLine, NoAdsTurnsTheRewardedVideoOff) {
    app::Options options;
    // The first parse shows the default, the second the switch, on the same options.
    EXPECT_EQ(Parse({"--headless"}, options), std::nullopt);
    EXPECT_FALSE(options.noAds);
    EXPECT_EQ(Parse({"--headless", "--no-ads"}, options), std::nullopt);
    EXPECT_TRUE(options.noAds);
}

}  // namespace
