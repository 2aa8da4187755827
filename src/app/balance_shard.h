#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/balance_game.h"

namespace app {

// What one run of `balance` played, whole or one shard of it: enough to
// write the report of all its seeds again, byte for byte.
struct BalancePart {
    int Minutes = 0;
    // The seeds option of the whole run and the shard, "K/N" ("1/1" when whole).
    std::string Seeds;
    std::string Shard = "1/1";
    // Every rule of each side, as RulesFingerprint writes them; B empty without --against.
    std::string RulesA;
    std::string RulesB;
    std::vector<SeedRun> A;
    std::vector<SeedRun> B;
};

inline constexpr const char* kPartFileName = "part.json";

std::string FormatPart(const BalancePart& part);
// Nothing, with `why` set, when the text is not a part this program wrote.
std::optional<BalancePart> ParsePart(const std::string& text, std::string& why);

// Combines the parts of one run in any order into the whole: the same
// minutes, seeds and rules, every shard of the N exactly once. Nothing, with
// `why` naming the folder at fault, otherwise.
std::optional<BalancePart> MergeParts(const std::vector<std::filesystem::path>& folders, std::string& why);

}  // namespace app
