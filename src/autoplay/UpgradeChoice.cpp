/*
 * Keeps the last answer with copies of the offers and strip it came from, comparing by value since
 * the caller's lists are refilled between calls.
 */
#include "autoplay/UpgradeChoice.h"

#include <algorithm>

namespace autoplay {

std::optional<UpgradeOffer> UpgradeChoice::BestFor(std::span<const UpgradeOffer> offers,
                                                   const StripView& strip) {
    if (strip_ && *strip_ == strip &&
        std::equal(offers.begin(), offers.end(), offers_.begin(), offers_.end())) {
        return best_;
    }
    best_ = BestUpgrade(offers, strip.levels, strip.damageByLevel);
    offers_.assign(offers.begin(), offers.end());
    strip_ = strip;
    return best_;
}

}  // namespace autoplay
