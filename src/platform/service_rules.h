#pragma once

#include <cstdint>

namespace platform {

// The rules an account keeps for achievements and saved-game slots, shared by
// every implementation of the services (the local account and the server), so
// that a player sees the same outcome whichever one holds the account.

inline constexpr double kAchievementUnlockedPercent = 100.0;

// A report is kept only when it improves on what is stored; it is capped at
// the unlocking percent. Returns the percent to store, or a negative number
// when the report changes nothing.
double keptAchievementPercent(bool stored, double storedPercent, double reported);

inline bool isAchievementUnlocked(double percent) { return percent >= kAchievementUnlockedPercent; }

struct SlotState {
    std::int64_t version = 0;
    std::int64_t playedTimeMs = 0;
};

// Whether a commit made on top of `basedOnVersion` with `playedTimeMs` of play
// replaces the slot as it stands now. The longer played time wins every
// commit, not only one made on an older version: a new installation's early
// save must not wipe out a slot that holds hours of play. Of equal played
// times, a commit on the latest version replaces the slot (the same game
// saving again) and one on an older version does not.
bool commitReplacesSlot(const SlotState& current, std::int64_t basedOnVersion, std::int64_t playedTimeMs);

}  // namespace platform
