#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform {

struct RepairReport {
    // Where the folder was copied before anything changed; empty when nothing
    // was damaged and nothing changed.
    std::filesystem::path copy;
    // Values that did not open, removed so that they read as their defaults.
    std::vector<std::string> resetValues;
    // Values that were missing, now read as their defaults and listed no more.
    std::vector<std::string> restoredValues;
    // Values put back from an older copy after they were removed, removed again.
    std::vector<std::string> removedValues;
    // Damaged or missing values given the caller's value in place of the default.
    std::map<std::string, int32_t> setValues;
    // The key check was replaced; it lists what is there, having lost what it listed.
    bool keyCheckReplaced = false;
};

// Values that must not read as their default after a repair, with what to
// store instead: a marker whose default would set progress up afresh over the
// progress that is kept.
using RepairValues = std::map<std::string, int32_t, std::less<>>;

// The way out of a store refused for damaged or missing values: copies the
// data folder aside (owner-only, beside it, the write-ahead log included), then
// resets only what is damaged or missing to its default, or to the value
// `instead` names, lists the keys anew, and puts a new key check in place of
// a damaged one. Everything that opens is kept. Throws StoreError, changing
// nothing, when the folder holds no progress, another game uses it, or the
// damage is of a kind that resetting values cannot mend (a missing or foreign
// key file, an unreadable database).
RepairReport repairStore(const std::filesystem::path& folder, const RepairValues& instead = {});

}  // namespace platform
