#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct RepairReport {
    // Where the folder was copied before anything changed; empty when nothing
    // was damaged and nothing changed.
    std::filesystem::path copy;
    std::vector<std::string> resetValues;
    bool keyCheckReplaced = false;
};

// The way out of a store refused for damaged values: copies the data folder
// aside (owner-only, beside it), then removes only the values that do not open,
// so that they read as their defaults, and puts a new key check in place of a
// damaged one. Everything that opens is kept. Throws StoreError, changing
// nothing, when the folder holds no progress, another game uses it, or the
// damage is of a kind that resetting values cannot mend (a missing or foreign
// key file, an unreadable database).
RepairReport repairStore(const std::filesystem::path& folder);

}  // namespace platform
