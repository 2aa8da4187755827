#pragma once

#include <optional>
#include <span>
#include <vector>

#include "autoplay/AutoplayPolicy.h"
#include "autoplay/StripView.h"

namespace autoplay {

// The upgrade row worth the most damage per gold, whatever the gold. Most
// looks find the rows and the strip as the last one left them, so the row is
// worked out again only once an offer, the level in a slot or what a level
// throws differs; the gold, which changes at nearly every look, is not part of it.
class UpgradeChoice {
  public:
    std::optional<UpgradeOffer> BestFor(std::span<const UpgradeOffer> offers, const StripView& strip);

  private:
    std::vector<UpgradeOffer> offers_;
    std::optional<StripView> strip_;
    std::optional<UpgradeOffer> best_;
};

}  // namespace autoplay
