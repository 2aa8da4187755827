// The strip's drag and the best upgrade row are kept from look to look; each
// must be worked out again as soon as anything it depends on reads otherwise.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoplayPolicy.h"
#include "autoplay/StripChoice.h"
#include "autoplay/UpgradeChoice.h"

namespace autoplay {
namespace {

struct StripStep {
    std::string name;
    StripView strip;
    std::optional<StripChoice::Drag> expected;
};

TEST(StripChoice, WorksTheDragOutAgainWhenALevelOrWhatItThrowsChanges) {
    const std::vector<StripStep> steps{
        {"two 3s merge", {{3, 0, 3, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}}, StripChoice::Drag{{2, 0}, true}},
        {"the same strip", {{3, 0, 3, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}}, StripChoice::Drag{{2, 0}, true}},
        {"one became a 4: a swap",
         {{3, 0, 4, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5}},
         StripChoice::Drag{{2, 0}, false}},
        {"the 2s merge", {{2, 2, 2, 0, 0, 0, 0, 0, 3, 3}, {0, 1, 2, 3, 4}}, StripChoice::Drag{{2, 0}, true}},
        // Upgraded past level 3, the 2s are kept and the 3s merge.
        {"only a level's damage changed",
         {{2, 2, 2, 0, 0, 0, 0, 0, 3, 3}, {0, 1, 42, 3, 4}},
         StripChoice::Drag{{9, 8}, true}},
        {"nothing to do", {{5, 4, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6}}, std::nullopt},
    };
    StripChoice choice;
    for (const StripStep& step : steps) {
        EXPECT_EQ(choice.For(step.strip), step.expected) << step.name;
    }
}

struct UpgradeStep {
    std::string name;
    std::vector<UpgradeOffer> offers;
    StripView strip;
    std::optional<UpgradeOffer> expected;
};

TEST(UpgradeChoice, WorksTheRowOutAgainWhenAnOfferTheStripOrWhatALevelThrowsChanges) {
    const std::vector<int> threes{3, 3, 5, 0, 0, 0, 0, 0, 7};
    const std::vector<int> fives{5, 5, 0, 0, 0, 0, 0, 0, 7};
    // With level 3 throwing 1003, 1 % of the attack slots' damage is 20.11 a level.
    const std::vector<std::int64_t> strongThree{0, 1, 2, 1003, 4, 5, 6, 7, 8};
    const UpgradeOffer ball3{0, 3, 60, 3, false};
    const UpgradeOffer ball5{0, 5, 40, 0, false};
    const UpgradeOffer ball5Dearer{0, 5, 60, 0, false};
    const UpgradeOffer buff1{1, 1, 5, 0, false};
    const std::vector<UpgradeStep> steps{
        {"the most damage per gold", {ball3, ball5, buff1}, {threes, {}}, ball5},
        {"the same rows and strip", {ball3, ball5, buff1}, {threes, {}}, ball5},
        {"ball 5 costs more now", {ball3, ball5Dearer, buff1}, {threes, {}}, ball3},
        {"level 3 throws harder", {ball3, ball5Dearer, buff1}, {threes, strongThree}, buff1},
        {"the 3s are gone", {ball3, ball5Dearer, buff1}, {fives, strongThree}, ball5Dearer},
    };
    UpgradeChoice choice;
    for (const UpgradeStep& step : steps) {
        EXPECT_EQ(choice.BestFor(step.offers, step.strip), step.expected) << step.name;
    }
}

}  // namespace
}  // namespace autoplay
