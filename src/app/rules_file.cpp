/*
 * Turns a JSON or TOML table of numbers into game rules, and prints rules as a table.
 * ReadRulesFile picks the format from the file's ending and ParseRules hands the text to the
 * matching parser. Each parser reduces its document to pairs of name and value, where a string in
 * place of a number describes the wrong type found. Apply then checks the pairs against the rule
 * table, so both formats share the same checks and messages.
 */
#include "app/rules_file.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <variant>

#include "scenes/RuleTable.h"

namespace app {

namespace {

// One named value of the file, read as a number or refused with why.
using Value = std::variant<double, std::string>;

RulesRead Refuse(const std::string& source, const std::string& why) {
    return {std::nullopt, fmt::format("{}: {}", source, why)};
}

// Applies the named values over the defaults; the first fault refuses the lot.
RulesRead Apply(const std::vector<std::pair<std::string, Value>>& values, const std::string& source) {
    scenes::Rules rules;
    std::set<std::string> seen;
    for (const auto& [name, value] : values) {
        const scenes::RuleEntry* entry = scenes::FindRule(name);
        if (entry == nullptr) {
            return Refuse(source, fmt::format("{}: no such rule (catball rules show lists them)", name));
        }
        if (!seen.insert(name).second) {
            return Refuse(source, fmt::format("{}: given twice", name));
        }
        if (const auto* wrongType = std::get_if<std::string>(&value)) {
            return Refuse(source,
                          fmt::format("{}: must be a number of {}, not {}", name, entry->unit, *wrongType));
        }
        const double number = std::get<double>(value);
        // NaN compares false with both limits, so it needs the isfinite test. The limits
        // themselves are allowed: with a range of 1 to 10, 10 passes and 10.5 is refused.
        if (!std::isfinite(number) || number < entry->lowest || number > entry->highest) {
            return Refuse(source, fmt::format("{}: {} is out of its range, {} to {} {}", name, number,
                                              entry->lowest, entry->highest, entry->unit));
        }
        entry->field(rules) = static_cast<float>(number);
    }
    // Rules can be checked against each other only once every pair is in, since a rule the file
    // leaves out keeps its default.
    if (auto conflict = scenes::RulesConflict(rules)) {
        return Refuse(source, *conflict);
    }
    return {rules, {}};
}

// Called only for values that are not numbers, so null is what remains after the four tests.
const char* JsonTypeName(const nlohmann::json& value) {
    if (value.is_boolean()) return "true or false";
    if (value.is_string()) return "a text";
    if (value.is_object()) return "a table";
    if (value.is_array()) return "a list";
    return "null";
}

RulesRead ParseJson(std::string_view text, const std::string& source) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        return Refuse(source, fmt::format("not JSON (at byte {})", error.byte));
    }
    // A bare number or a list is valid JSON but has no names to look up. TOML needs no such test,
    // as its root is always a table.
    if (!document.is_object()) {
        return Refuse(source, "must hold one table of named numbers");
    }
    std::vector<std::pair<std::string, Value>> values;
    for (const auto& [name, value] : document.items()) {
        if (value.is_number()) {
            values.emplace_back(name, value.get<double>());
        } else {
            values.emplace_back(name, std::string(JsonTypeName(value)));
        }
    }
    return Apply(values, source);
}

// Floats and integers are taken before this is called, which leaves the default case with dates,
// times and the two combined.
const char* TomlTypeName(const toml::node& node) {
    switch (node.type()) {
        case toml::node_type::boolean:
            return "true or false";
        case toml::node_type::string:
            return "a text";
        case toml::node_type::table:
            return "a table";
        case toml::node_type::array:
            return "a list";
        default:
            return "a date or time";
    }
}

RulesRead ParseToml(std::string_view text, const std::string& source) {
    toml::table document;
    try {
        document = toml::parse(text, source);
    } catch (const toml::parse_error& error) {
        return Refuse(source,
                      fmt::format("not TOML (line {}: {})", error.source().begin.line, error.description()));
    }
    std::vector<std::pair<std::string, Value>> values;
    for (const auto& [key, node] : document) {
        const std::string name(key.str());
        // value_exact does not convert between types, so 3 fails here and is picked up as an
        // integer below, while 3.0 matches at once. Both reach Apply as the same double.
        if (auto number = node.value_exact<double>()) {
            values.emplace_back(name, *number);
        } else if (auto whole = node.value_exact<std::int64_t>()) {
            values.emplace_back(name, static_cast<double>(*whole));
        } else {
            values.emplace_back(name, std::string(TomlTypeName(node)));
        }
    }
    return Apply(values, source);
}

}  // namespace

RulesRead ParseRules(std::string_view text, RulesFormat format, const std::string& source) {
    return format == RulesFormat::Json ? ParseJson(text, source) : ParseToml(text, source);
}

RulesRead ReadRulesFile(const std::filesystem::path& file) {
    const std::string source = file.string();
    const std::string ending = file.extension().string();
    // The comparison is case-sensitive, so rules.JSON is refused. It comes before the file is
    // opened, so a wrong ending is reported even when the file does not exist.
    if (ending != ".json" && ending != ".toml") {
        return Refuse(source, "a rules file must end in .json or .toml");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Refuse(source, "cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseRules(text.str(), ending == ".json" ? RulesFormat::Json : RulesFormat::Toml, source);
}

// The heading and the rows use the same column widths and must change together. The widths are
// minimums: a longer name shifts its own row instead of being cut.
std::string FormatRulesTable(const scenes::Rules& rules) {
    std::string table = fmt::format("{:<24} {:>10}  {:<11} {}\n", "rule", "value", "unit", "range");
    for (const scenes::RuleEntry& entry : scenes::RuleEntries()) {
        table += fmt::format("{:<24} {:>10}  {:<11} {} to {}\n", entry.name, entry.Of(rules), entry.unit,
                             entry.lowest, entry.highest);
    }
    return table;
}

}  // namespace app
