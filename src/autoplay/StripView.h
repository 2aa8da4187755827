#pragma once

#include <cstdint>
#include <vector>

class ItemInven;

namespace autoplay {

// The ball strip as the player reads it: the level in every slot, and what
// one throw of each level does, up to one past the highest held (a merge
// looks at what it would make).
struct StripView {
    std::vector<int> levels;
    std::vector<std::int64_t> damageByLevel;
};

StripView LookAtStrip(const ItemInven& inven);

}  // namespace autoplay
