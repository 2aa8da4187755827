#include "platform/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/store_error.h"

namespace platform {

namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

}  // namespace

std::filesystem::path resolveDataFolder(const std::optional<std::string>& commandLineDir) {
    if (commandLineDir && !commandLineDir->empty()) return *commandLineDir;
    if (auto dir = environment("CATBALL_DATA_DIR")) return *dir;
    auto xdg = environment("XDG_DATA_HOME");
    if (xdg && std::filesystem::path(*xdg).is_absolute()) return std::filesystem::path(*xdg) / "catball";
    if (auto home = environment("HOME")) return std::filesystem::path(*home) / ".local" / "share" / "catball";
    throw StoreError("no data folder: pass --data-dir, or set CATBALL_DATA_DIR or HOME");
}

std::vector<std::filesystem::path> ensureDataFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> created;
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) == 0) {
            // The umask may have taken bits away from the owner too.
            ::chmod(partial.c_str(), 0700);
            created.push_back(partial);
            continue;
        }
        if (errno == EEXIST) continue;
        int error = errno;
        removeCreatedFolders(created);
        throw StoreError(partial.string() + ": cannot create the data folder: " + std::strerror(error));
    }
    if (!std::filesystem::is_directory(folder)) {
        removeCreatedFolders(created);
        throw StoreError(folder.string() + ": cannot use as the data folder: not a folder");
    }
    return created;
}

void removeCreatedFolders(const std::vector<std::filesystem::path>& created) {
    for (auto folder = created.rbegin(); folder != created.rend(); ++folder) ::rmdir(folder->c_str());
}

std::filesystem::path databasePath(const std::filesystem::path& folder) { return folder / "catball.db"; }

std::filesystem::path keyFilePath(const std::filesystem::path& folder) { return folder / "catball.key"; }

std::filesystem::path lockFilePath(const std::filesystem::path& folder) { return folder / "catball.lock"; }

std::filesystem::path logFilePath(const std::filesystem::path& folder) { return folder / "catball.log"; }

}  // namespace platform
