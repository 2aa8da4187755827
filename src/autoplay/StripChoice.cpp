/*
 * Picks the next strip drag, trying a merge before a swap, and remembers it with the strip it
 * answers.
 */
#include "autoplay/StripChoice.h"

namespace autoplay {

std::optional<StripChoice::Drag> StripChoice::For(const StripView& strip) {
    // Having no drag is remembered too.
    if (seen_ && *seen_ == strip) {
        return drag_;
    }
    if (std::optional<SlotDrag> merge = ChooseMerge(strip.levels, strip.damageByLevel)) {
        drag_ = Drag{*merge, true};
    } else if (std::optional<SlotDrag> swap = ChooseSwap(strip.levels, strip.damageByLevel)) {
        drag_ = Drag{*swap, false};
    } else {
        drag_.reset();
    }
    seen_ = strip;
    return drag_;
}

}  // namespace autoplay
