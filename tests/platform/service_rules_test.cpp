/*
 * Pins down commitReplacesSlot() as a table: more played time replaces the slot, less does not,
 * and the base version matters only when the times are equal.
 */
#include "platform/service_rules.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ServiceRules, TheLongerPlayedTimeWinsEveryCommit) {
    struct Case {
        const char* what;
        SlotState slot;
        std::int64_t basedOn;
        std::int64_t playedMs;
        bool replaces;
    };
    // A slot is {version, played milliseconds}. Against {3, 60'000}, a commit of 60'001 wins from
    // version 1, while one of 60'000 wins from version 3 and loses from version 2.
    const Case cases[] = {
        {"an empty slot takes any commit", {0, 0}, 0, 0, true},
        {"the same game saving more play", {3, 60'000}, 3, 180'000, true},
        {"a new installation's early save on the latest version", {3, 600'000}, 3, 120'000, false},
        {"the latest version with equal played time", {3, 60'000}, 3, 60'000, true},
        {"an older version with equal played time", {3, 60'000}, 2, 60'000, false},
        {"an older version played longer", {3, 60'000}, 1, 60'001, true},
        {"an older version played less", {3, 60'000}, 1, 59'999, false},
        {"a version the slot never had, played less", {3, 60'000}, 9, 1'000, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(commitReplacesSlot(c.slot, c.basedOn, c.playedMs), c.replaces) << c.what;
    }
}

}  // namespace
}  // namespace platform
