#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "scenes/Rules.h"

namespace app {

// A designer's rules: one flat table of named numbers over the game's own
// defaults. Either the rules, or why not in one line that names the file and
// the rule at fault; nothing of a refused file is used.
struct RulesRead {
    std::optional<scenes::Rules> rules;
    std::string refusal;
};

enum class RulesFormat { Json, Toml };

// The format by the file's ending (.json or .toml); anything else is refused.
RulesRead ReadRulesFile(const std::filesystem::path& file);
RulesRead ParseRules(std::string_view text, RulesFormat format, const std::string& source);

// Every rule with its value, unit and allowed range, aligned for the terminal.
std::string FormatRulesTable(const scenes::Rules& rules);

}  // namespace app
