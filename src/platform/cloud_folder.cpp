/*
 * Picks the cloud's folder by handing its own variable, folder and option names to
 * resolveUserFolder, and names the database inside it.
 */
#include "platform/cloud_folder.h"

#include "platform/user_folder.h"

namespace platform {

std::filesystem::path resolveCloudFolder(const std::optional<std::string>& commandLineDir) {
    return resolveUserFolder(commandLineDir, {"CATBALL_CLOUD_DIR", "catball-cloud", "--cloud-dir", "cloud"});
}

std::filesystem::path cloudDatabasePath(const std::filesystem::path& folder) { return folder / "cloud.db"; }

}  // namespace platform
