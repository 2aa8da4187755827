#include "platform/cloud_folder.h"

#include <cstdlib>

#include "platform/store_error.h"

namespace platform {

namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

}  // namespace

std::filesystem::path resolveCloudFolder(const std::optional<std::string>& commandLineDir) {
    if (commandLineDir && !commandLineDir->empty()) return *commandLineDir;
    if (auto dir = Environment("CATBALL_CLOUD_DIR")) return *dir;
    auto xdg = Environment("XDG_DATA_HOME");
    if (xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / "catball-cloud";
    if (auto home = Environment("HOME")) {
        return std::filesystem::path(*home) / ".local" / "share" / "catball-cloud";
    }
    throw StoreError("no cloud folder: pass --cloud-dir, or set CATBALL_CLOUD_DIR or HOME");
}

std::filesystem::path cloudDatabasePath(const std::filesystem::path& folder) { return folder / "cloud.db"; }

}  // namespace platform
