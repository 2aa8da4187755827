// A designer's rules file: what it may change, and the one line that refuses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/rules_file.h"
#include "scenes/RuleTable.h"

namespace {

using app::RulesFormat;

// The same two overrides are given in both formats and must lead to the same rules.
TEST(RulesFile, NamedNumbersOverrideOnlyTheirOwnRules) {
    struct Case {
        RulesFormat format;
        const char* text;
    };
    const Case cases[] = {
        {RulesFormat::Json, R"({"hero_speed": 4.25, "golem_damage": 3})"},
        {RulesFormat::Toml, "hero_speed = 4.25\ngolem_damage = 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const app::RulesRead read = app::ParseRules(c.text, c.format, "rules");
        ASSERT_TRUE(read.rules) << read.refusal;
        // Starts from the defaults, so matching fingerprints also show that the rules the text
        // leaves out kept their values.
        scenes::Rules expected;
        expected.heroSpeed = 4.25f;
        expected.enemyKinds[3].damage = 3.0f;
        EXPECT_EQ(scenes::RulesFingerprint(*read.rules), scenes::RulesFingerprint(expected));
    }
}

// What `rules show` prints is a rules file that gives the defaults back.
TEST(RulesFile, TheShownValuesReadBackAsTheDefaults) {
    std::string toml;
    const std::string table = app::FormatRulesTable(scenes::Rules{});
    for (const scenes::RuleEntry& entry : scenes::RuleEntries()) {
        // The newline before and the space after the name make it match a whole first word, so a
        // name that is part of a longer one cannot be found there by mistake.
        const auto at = table.find("\n" + entry.name + " ");
        ASSERT_NE(at, std::string::npos) << entry.name;
        // Skips the newline that was matched, then takes the first two words of the row as name
        // and value; the rest of the row is ignored.
        std::istringstream line(table.substr(at + 1));
        std::string name, value;
        line >> name >> value;
        // A value shown without a point gains one, so 4 is written as 4.0 and TOML reads it as a
        // float.
        toml += name + " = " + (value.find('.') == std::string::npos ? value + ".0" : value) + "\n";
    }
    const app::RulesRead read = app::ParseRules(toml, RulesFormat::Toml, "shown");
    ASSERT_TRUE(read.rules) << read.refusal;
    EXPECT_EQ(scenes::RulesFingerprint(*read.rules), scenes::RulesFingerprint(scenes::Rules{}));
}

TEST(RulesFile, RefusesInOneLineNamingTheFileAndTheRule) {
    struct Case {
        RulesFormat format;
        const char* text;
        const char* named;
    };
    // The cases go from unknown names through wrong types, values out of range and a time that
    // clashes with another, to text that does not parse or is not a table.
    const Case cases[] = {
        {RulesFormat::Toml, "hero_sped = 4\n", "rules.x: hero_sped: no such rule"},
        {RulesFormat::Json, R"({"StageLelvel": 4})", "StageLelvel: no such rule"},
        {RulesFormat::Toml, "hero_speed = \"fast\"\n", "hero_speed: must be a number"},
        {RulesFormat::Toml, "hero_speed = true\n", "hero_speed: must be a number"},
        {RulesFormat::Json, R"({"hero_speed": [4]})", "hero_speed: must be a number"},
        {RulesFormat::Toml, "[hero]\nspeed = 4\n", "hero: no such rule"},
        {RulesFormat::Toml, "hero_speed = { walk = 4 }\n",
         "hero_speed: must be a number of units/s, not a table"},
        {RulesFormat::Toml, "hero_speed = 0.0\n", "hero_speed: 0 is out of its range"},
        {RulesFormat::Json, R"({"golem_damage": 10.5})", "golem_damage: 10.5 is out of its range"},
        {RulesFormat::Toml, "hero_speed = nan\n", "hero_speed: nan is out of its range"},
        {RulesFormat::Toml, "enemy_spawn_distance = 9\n", "enemy_spawn_distance: 9 is out"},
        {RulesFormat::Toml, "bat_strike_moment = 3.5\n", "bat_strike_moment: 3.5 s is not before the end"},
        {RulesFormat::Toml, "hero_speed = \n", "not TOML (line 1"},
        {RulesFormat::Json, "{\"hero_speed\": ", "not JSON"},
        {RulesFormat::Json, "[1, 2]", "one table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The format is passed by hand, so this name with its odd ending serves only to show up at
        // the front of the refusal.
        const app::RulesRead read = app::ParseRules(c.text, c.format, "rules.x");
        EXPECT_FALSE(read.rules);
        EXPECT_THAT(read.refusal, testing::StartsWith("rules.x: "));
        EXPECT_THAT(read.refusal, testing::HasSubstr(c.named));
        EXPECT_EQ(read.refusal.find('\n'), std::string::npos);
        EXPECT_LT(read.refusal.size(), 120u);
    }
}

// The process id in the folder's name keeps test processes running at the same time out of each
// other's files.
TEST(RulesFile, TheFileIsReadByItsEnding) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("catball-rules-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const char* name : {"r.json", "r.toml", "r.txt"}) {
        // The .txt file holds the same good TOML as r.toml, so only its ending can be the reason
        // it is refused.
        std::ofstream(folder / name) << (std::string(name) == "r.json" ? R"({"hero_speed": 5})"
                                                                       : "hero_speed = 5\n");
    }
    EXPECT_TRUE(app::ReadRulesFile(folder / "r.json").rules);
    EXPECT_TRUE(app::ReadRulesFile(folder / "r.toml").rules);
    EXPECT_THAT(app::ReadRulesFile(folder / "r.txt").refusal, testing::HasSubstr(".json or .toml"));
    // This file was not written above: its ending is accepted and the reading is what fails.
    EXPECT_THAT(app::ReadRulesFile(folder / "none.toml").refusal, testing::HasSubstr("cannot be read"));
    std::filesystem::remove_all(folder);
}

}  // namespace
