/*
 * Checks that the data folder exists, then hands it to the one profile command chosen. Failures
 * travel as StoreError from the check or the command and end here as one line on err and exit code
 * 1.
 */
#include "app/profile_command.h"

#include <filesystem>

#include "app/profile_data.h"
#include "app/profile_repair.h"
#include "platform/data_folder.h"
#include "platform/store_error.h"

namespace app {

namespace {

// A profile command looks after a folder that is there: it never makes one,
// so a mistyped --data-dir is said rather than answered with an empty store.
void RequireFolder(const std::filesystem::path& folder) {
    std::error_code error;
    const auto status = std::filesystem::status(folder, error);
    // Tested before the error code, because status may set that code for a missing path as well,
    // and the message for a missing folder would be lost.
    if (status.type() == std::filesystem::file_type::not_found) {
        throw platform::StoreError(folder.string() + ": no such data folder; nothing was created");
    }
    // Reached when the path could not be examined, for example for lack of permission on a parent
    // folder.
    if (error)
        throw platform::StoreError(folder.string() + ": cannot use as the data folder: " + error.message());
    // status follows symbolic links, so a link to a folder passes while a plain file does not.
    if (status.type() != std::filesystem::file_type::directory) {
        throw platform::StoreError(folder.string() + ": not a folder, so not a data folder");
    }
}

}  // namespace

int runProfileCommand(const Options& options, std::FILE* out, std::FILE* err) {
    try {
        const auto folder = platform::resolveDataFolder(options.dataDir);
        RequireFolder(folder);
        switch (options.command) {
            case Command::ProfileRepair:
                return repairProfile(folder, out);
            case Command::ProfileExport:
                return exportProfile(folder, options.profileFile, out);
            case Command::ProfileImport:
                return importProfile(folder, options.profileFile, out, err);
            case Command::ProfileShow:
                return showProfile(folder, out, err);
            // Named rather than left to a default, so a compiler can warn when a new command is
            // not handled. Both end in the return of 1 below.
            case Command::Play:
            case Command::RulesShow:
                break;
        }
    } catch (const platform::StoreError& error) {
        std::fprintf(err, "catball: %s\n", error.what());
        return 1;
    }
    return 1;
}

}  // namespace app
