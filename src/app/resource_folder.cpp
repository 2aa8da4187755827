/*
 * Lists the possible asset folders in order of preference and picks the first that is a directory.
 */
#include "app/resource_folder.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "app/program_file.h"

namespace app {

namespace {

std::filesystem::path programPath(const char* argv0) {
    if (auto self = runningProgramFile(); !self.empty()) {
        return self;
    }
    std::error_code error;
    // Used when /proc gives no answer: argv0 is resolved against the current folder, without a
    // search of $PATH.
    return std::filesystem::absolute(argv0 != nullptr ? argv0 : "", error);
}

}  // namespace

std::filesystem::path findResourceFolder(const char* argv0) {
    std::vector<std::filesystem::path> candidates;
    if (const char* chosen = std::getenv("CATBALL_ASSETS_DIR"); chosen != nullptr && chosen[0] != '\0') {
        candidates.emplace_back(chosen);
    }
    // The first parent_path drops the file name, the second the bin folder: /usr/bin/catball leads
    // to /usr/share/catball/assets.
    candidates.push_back(programPath(argv0).parent_path().parent_path() / "share" / "catball" / "assets");
    candidates.emplace_back(CATBALL_SOURCE_ASSETS);
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
    }
    return candidates.back();
}

}  // namespace app
