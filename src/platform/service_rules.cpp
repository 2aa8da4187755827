#include "platform/service_rules.h"

#include <cmath>

namespace platform {

double keptAchievementPercent(bool stored, double storedPercent, double reported) {
    // Below 0 means nothing; a report that is not a number is no report.
    if (!(reported >= 0.0)) return -1.0;
    const double kept = std::fmin(reported, kAchievementUnlockedPercent);
    if (stored && storedPercent >= kept) return -1.0;
    return kept;
}

bool commitReplacesSlot(const SlotState& current, std::int64_t basedOnVersion, std::int64_t playedTimeMs) {
    if (playedTimeMs != current.playedTimeMs) return playedTimeMs > current.playedTimeMs;
    const bool conflict = basedOnVersion < current.version;
    return !conflict;
}

}  // namespace platform
