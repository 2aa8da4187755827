#pragma once

#include <optional>

#include "autoplay/AutoplayPolicy.h"
#include "autoplay/StripView.h"

namespace autoplay {

// The drag the strip calls for: a merge when one pays, else a swap. Most
// looks find the strip as the last one left it, so the drag is worked out
// again only once the level in a slot, or what a level throws, differs.
class StripChoice {
  public:
    struct Drag {
        SlotDrag slots;
        bool merge = false;
        friend bool operator==(const Drag&, const Drag&) = default;
    };

    std::optional<Drag> For(const StripView& strip);

  private:
    std::optional<StripView> seen_;
    std::optional<Drag> drag_;
};

}  // namespace autoplay
