#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The folder of the local game services' account, kept apart from the data
// folder so that a new installation (a new data folder) finds the old cloud:
// the command-line value if given, else CATBALL_CLOUD_DIR, else
// $XDG_DATA_HOME/catball-cloud, else $HOME/.local/share/catball-cloud. Empty
// variables count as unset, and so does a relative XDG_DATA_HOME.
std::filesystem::path resolveCloudFolder(const std::optional<std::string>& commandLineDir);

std::filesystem::path cloudDatabasePath(const std::filesystem::path& folder);

}  // namespace platform
