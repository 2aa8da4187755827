#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The folder that holds the player's stores and log: the command-line value if
// given, else CATBALL_DATA_DIR, else $XDG_DATA_HOME/catball, else
// $HOME/.local/share/catball. Empty variables count as unset, and so does a
// relative XDG_DATA_HOME, which the XDG rules say to ignore.
std::filesystem::path resolveDataFolder(const std::optional<std::string>& commandLineDir);

// Creates the folder and any missing parents owner-only (0700); an existing
// folder is left as it is.
void ensureDataFolder(const std::filesystem::path& folder);

std::filesystem::path databasePath(const std::filesystem::path& folder);
std::filesystem::path keyFilePath(const std::filesystem::path& folder);
std::filesystem::path lockFilePath(const std::filesystem::path& folder);
std::filesystem::path logFilePath(const std::filesystem::path& folder);

}  // namespace platform
