// The game's chosen numbers by name: every name reaches its own field, and
// rules that could not be played together are told apart in one line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "scenes/RuleTable.h"

namespace {

// Changes one entry at a time and compares the result with the defaults, so two names sharing a
// field show up as a second value that moved.
TEST(RuleTable, EachNameReachesAFieldOfItsOwnWithinItsRange) {
    const scenes::Rules defaults;
    std::set<std::string> names;
    for (const scenes::RuleEntry& entry : scenes::RuleEntries()) {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(names.insert(entry.name).second) << "named twice";
        EXPECT_GE(entry.Of(defaults), entry.lowest);
        EXPECT_LE(entry.Of(defaults), entry.highest);
        // Changing this entry moves no other: each writes a field of its own.
        scenes::Rules changed;
        // The middle of the range plus an eighth: 0 to 1 gives 0.625. The value has to differ from
        // the entry's default, or the fingerprint check below would fail for a field that works.
        entry.field(changed) = static_cast<float>(entry.lowest + entry.highest) / 2.0f + 0.125f;
        for (const scenes::RuleEntry& other : scenes::RuleEntries()) {
            if (other.name != entry.name) EXPECT_EQ(other.Of(changed), other.Of(defaults)) << other.name;
        }
        EXPECT_NE(scenes::RulesFingerprint(changed), scenes::RulesFingerprint(defaults));
    }
    EXPECT_EQ(scenes::FindRule("no_such_rule"), nullptr);
}

TEST(RuleTable, AMomentMustComeBeforeTheEndOfItsClip) {
    EXPECT_EQ(scenes::RulesConflict(scenes::Rules{}), std::nullopt);
    struct Case {
        const char* moment;
        const char* clip;
        float at;
        float length;
        bool conflict;
    };
    // The first two cases stand on either side of the limit: 0.99 in a clip of 1.0 is accepted,
    // while a moment equal to the clip's length already conflicts.
    const Case cases[] = {
        {"hero_throw_moment", "hero_attack_clip", 0.99f, 1.0f, false},
        {"hero_throw_moment", "hero_attack_clip", 1.0f, 1.0f, true},
        {"golem_strike_moment", "golem_attack_clip", 4.0f, 3.0f, true},
        {"slime_strike_moment", "slime_attack_clip", 0.0f, 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        scenes::Rules rules;
        // `FindRule` gives null for an unknown name, so the names in the cases must be in the
        // table.
        scenes::FindRule(c.moment)->field(rules) = c.at;
        scenes::FindRule(c.clip)->field(rules) = c.length;
        const auto conflict = scenes::RulesConflict(rules);
        ASSERT_EQ(conflict.has_value(), c.conflict);
        if (conflict) {
            // The message opens with the moment's name and a colon, and names the clip somewhere
            // in the same text.
            EXPECT_THAT(*conflict, testing::StartsWith(std::string(c.moment) + ":"));
            EXPECT_THAT(*conflict, testing::HasSubstr(c.clip));
        }
    }
}

}  // namespace
