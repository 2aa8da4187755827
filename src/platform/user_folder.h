#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// How one of the player's folders is found when the command line does not name it.
struct UserFolderRule {
    const char* variable;  // e.g. "CATBALL_DATA_DIR"
    const char* name;      // its name under $XDG_DATA_HOME or ~/.local/share
    const char* option;    // the command-line option that names it, for the error
    const char* what;      // "data" or "cloud", for the error
};

// The command-line value if given, else the rule's variable, else
// $XDG_DATA_HOME/<name>, else $HOME/.local/share/<name>. Empty variables count
// as unset, and so does a relative XDG_DATA_HOME, which the XDG rules say to
// ignore. Throws StoreError when none of them is there.
std::filesystem::path resolveUserFolder(const std::optional<std::string>& commandLineDir,
                                        const UserFolderRule& rule);

}  // namespace platform
