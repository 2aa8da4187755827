/*
 * Decides which rules a game plays by and keeps games with changed rules out of the player's own
 * progress. Without --rules both entry points leave the default-built Rules as they are; with it
 * both read the file through ReadInto, but only playing also demands a separate data folder, since
 * showing rules stores nothing.
 */
#include "app/play_rules.h"

#include <filesystem>

#include "app/rules_file.h"
#include "platform/data_folder.h"

namespace app {

namespace {

// Also for folders not made yet, which weakly_canonical leaves as written: "x/." is "x".
std::filesystem::path Normal(const std::filesystem::path& folder) {
    // With an error_code the lookup reports failure here instead of throwing out of the start-up.
    std::error_code error;
    auto normal = std::filesystem::weakly_canonical(folder, error).lexically_normal();
    // A path ending in a slash has no filename, and "x/" does not compare equal to "x"; taking the
    // parent drops the slash.
    return normal.has_filename() ? normal : normal.parent_path();
}

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    return Normal(a) == Normal(b);
}

std::optional<int> ReadInto(const std::string& file, scenes::Rules& rules, std::FILE* err) {
    RulesRead read = ReadRulesFile(file);
    if (!read.rules) {
        std::fprintf(err, "catball: --rules %s\n", read.refusal.c_str());
        return 2;
    }
    // Assigned only after a successful read, so a refusal leaves the caller's rules as they were.
    rules = *read.rules;
    return std::nullopt;
}

}  // namespace

std::optional<int> LoadPlayRules(const Options& options, scenes::Rules& rules, std::FILE* err) {
    if (!options.rulesFile) {
        return std::nullopt;
    }
    if (!options.dataDir) {
        std::fprintf(err,
                     "catball: --rules needs a --data-dir of its own, so that a game with other rules never "
                     "writes into the player's progress\n");
        return 2;
    }
    // Compares resolved folders rather than text, so a relative path or a symbolic link to the
    // default folder is caught too.
    if (SameFolder(platform::resolveDataFolder(options.dataDir), platform::resolveDataFolder(std::nullopt))) {
        std::fprintf(err,
                     "catball: --rules: the --data-dir %s is the player's own folder; give the game with "
                     "other rules a folder of its own\n",
                     options.dataDir->c_str());
        return 2;
    }
    return ReadInto(*options.rulesFile, rules, err);
}

int ShowRules(const Options& options, std::FILE* out, std::FILE* err) {
    scenes::Rules rules;
    if (options.rulesFile) {
        if (auto refused = ReadInto(*options.rulesFile, rules, err)) {
            return *refused;
        }
    }
    std::fputs(FormatRulesTable(rules).c_str(), out);
    return 0;
}

}  // namespace app
