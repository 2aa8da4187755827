#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scenes/Rules.h"

// The rules by name, for a designer's file and for `catball rules show`: each
// number with its unit and the range it may take. Only the numbers the game
// chose are here; the game's fixed rules, texts and stored keys never are.
namespace scenes {

struct RuleEntry {
    std::string name;
    const char* unit;
    double lowest;
    double highest;
    std::function<float&(Rules&)> field;

    float Of(const Rules& rules) const { return field(const_cast<Rules&>(rules)); }
};

const std::vector<RuleEntry>& RuleEntries();
const RuleEntry* FindRule(const std::string& name);

// Why `rules` cannot be played together, in one line naming the rule at
// fault (a strike after the end of its own clip, say); nothing when they can.
std::optional<std::string> RulesConflict(const Rules& rules);

// Every rule as `name value`, one a line in the table's order: equal texts
// mean the same game.
std::string RulesFingerprint(const Rules& rules);

}  // namespace scenes
