#include "autoplay/StripView.h"

#include <algorithm>
#include <cstddef>

#include "game_data/GameDataManager.h"
#include "items/ItemInven.h"

namespace autoplay {

StripView LookAtStrip(const ItemInven& inven) {
    StripView view;
    view.levels.assign(inven.ItemIndexList.begin(), inven.ItemIndexList.end());
    const int highest = view.levels.empty() ? 0 : std::max(*std::max_element(view.levels.begin(), view.levels.end()), 0);
    view.damageByLevel.assign(static_cast<std::size_t>(highest) + 2, 0);
    auto* rules = GameDataManager::current.get();
    for (int level = 1; level <= highest + 1; ++level) {
        view.damageByLevel[static_cast<std::size_t>(level)] =
            rules != nullptr ? rules->GetBallDamage(level, false) : level;
    }
    return view;
}

}  // namespace autoplay
