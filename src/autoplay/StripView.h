#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class ItemInven;

namespace autoplay {

class UpgradeRows;

// The ball strip as the player reads it: the level in every slot, and what
// one throw of each level does, up to one past the highest held (a merge
// looks at what it would make).
struct StripView {
    std::vector<int> levels;
    std::vector<std::int64_t> damageByLevel;
    friend bool operator==(const StripView&, const StripView&) = default;
};

// What one throw of each ball level does. The rules read the store at every
// call, so a level is asked again only once its upgrade row shows another
// upgrade level; a level past the rows is asked every time.
class BallDamages {
  public:
    std::int64_t Of(int level, std::optional<int> shownUpgradeLevel);

  private:
    struct Known {
        int upgradeLevel = -1;
        std::int64_t damage = 0;
    };
    std::vector<Known> known_;
};

StripView LookAtStrip(const ItemInven& inven, UpgradeRows& rows, BallDamages& damages);

}  // namespace autoplay
