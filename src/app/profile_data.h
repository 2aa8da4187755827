#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace app {

// Each works on the data folder without starting the game and returns the
// exit code; store failures are thrown as StoreError.

// Writes the saved-game blob of the stored progress to `file`, writing nothing
// in the data folder.
int exportProfile(const std::filesystem::path& folder, const std::string& file, std::FILE* out);
// Restores a saved-game blob as one change, and marks the restore done, so the
// next start neither sets up a first start over it nor offers the cloud
// restore. A file of any other length, or one holding no progress, changes nothing.
int importProfile(const std::filesystem::path& folder, const std::string& file, std::FILE* out,
                  std::FILE* err);
// Prints every stored value as JSON, a value that does not open as "damaged",
// one that is gone as "missing"; says on err when the folder holds no
// progress yet. Reads what is there and writes nothing.
int showProfile(const std::filesystem::path& folder, std::FILE* out, std::FILE* err);

}  // namespace app
