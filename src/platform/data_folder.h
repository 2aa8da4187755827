#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The folder that holds the player's stores and log: the command-line value if
// given, else CATBALL_DATA_DIR, else $XDG_DATA_HOME/catball, else
// $HOME/.local/share/catball. Empty variables count as unset, and so does a
// relative XDG_DATA_HOME, which the XDG rules say to ignore.
std::filesystem::path resolveDataFolder(const std::optional<std::string>& commandLineDir);

// Creates the folder and any missing parents owner-only (0700) whatever the
// umask; an existing folder is left as it is. Returns the folders it created,
// outermost first. On failure nothing it created is left behind.
std::vector<std::filesystem::path> ensureDataFolder(const std::filesystem::path& folder);

// Takes away folders that ensureDataFolder created, as long as they are empty.
void removeCreatedFolders(const std::vector<std::filesystem::path>& created);

std::filesystem::path databasePath(const std::filesystem::path& folder);
std::filesystem::path keyFilePath(const std::filesystem::path& folder);
std::filesystem::path lockFilePath(const std::filesystem::path& folder);
std::filesystem::path logFilePath(const std::filesystem::path& folder);

}  // namespace platform
