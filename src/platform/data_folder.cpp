/*
 * Finds the player's data folder, creates it and names the files inside it. ensureDataFolder makes
 * the missing levels one by one and remembers them, so that a failure takes back only its own
 * folders through removeCreatedFolders. The path functions just join names and do not touch the
 * disk.
 */
#include "platform/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/store_error.h"
#include "platform/user_folder.h"

namespace platform {

std::filesystem::path resolveDataFolder(const std::optional<std::string>& commandLineDir) {
    return resolveUserFolder(commandLineDir, {"CATBALL_DATA_DIR", "catball", "--data-dir", "data"});
}

std::vector<std::filesystem::path> ensureDataFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> created;
    std::filesystem::path partial;
    // mkdir makes one level at a time, so the path grows part by part: /a/b is tried as /, /a and
    // /a/b.
    for (const auto& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) == 0) {
            // The umask may have taken bits away from the owner too.
            ::chmod(partial.c_str(), 0700);
            created.push_back(partial);
            continue;
        }
        // Saved at once, as the calls below may overwrite errno.
        int error = errno;
        // Some systems refuse to make a folder that is already there with another error than EEXIST
        // (the browser's file system answers ENOENT for "/").
        std::error_code ignored;
        if (error == EEXIST || std::filesystem::is_directory(partial, ignored)) continue;
        removeCreatedFolders(created);
        throw StoreError(partial.string() + ": cannot create the data folder: " + systemErrorText(error));
    }
    // The loop accepts EEXIST for a plain file as well, so a file standing at the path itself is
    // caught only here.
    if (!std::filesystem::is_directory(folder)) {
        removeCreatedFolders(created);
        throw StoreError(folder.string() + ": cannot use as the data folder: not a folder");
    }
    return created;
}

void removeCreatedFolders(const std::vector<std::filesystem::path>& created) {
    // Innermost first, because rmdir removes only empty folders; one that has gained other content
    // stays.
    for (auto folder = created.rbegin(); folder != created.rend(); ++folder) ::rmdir(folder->c_str());
}

std::filesystem::path databasePath(const std::filesystem::path& folder) { return folder / "catball.db"; }

std::filesystem::path keyFilePath(const std::filesystem::path& folder) { return folder / "catball.key"; }

std::filesystem::path lockFilePath(const std::filesystem::path& folder) { return folder / "catball.lock"; }

std::filesystem::path logFilePath(const std::filesystem::path& folder) { return folder / "catball.log"; }

}  // namespace platform
