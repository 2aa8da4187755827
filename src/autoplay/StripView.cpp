#include "autoplay/StripView.h"

#include <algorithm>
#include <cstddef>

#include "autoplay/UpgradeRows.h"
#include "game_data/GameDataManager.h"
#include "items/ItemInven.h"
#include "items/UpgradeWindow.h"

namespace autoplay {

namespace {

// Far past any level a game reaches by merging; a restored or imported strip
// may hold two thousand million, and a level past the table is judged by the
// level itself (DamageOf), so the table stays small.
constexpr int kDamageTableLevels = 256;

}  // namespace

std::int64_t BallDamages::Of(int level, std::optional<int> shownUpgradeLevel) {
    const auto at = static_cast<std::size_t>(level);
    if (shownUpgradeLevel && at < known_.size() && known_[at].upgradeLevel == *shownUpgradeLevel) {
        return known_[at].damage;
    }
    auto* rules = GameDataManager::current.get();
    const std::int64_t damage = rules != nullptr ? rules->GetBallDamage(level, false) : level;
    if (shownUpgradeLevel) {
        if (at >= known_.size()) {
            known_.resize(at + 1);
        }
        known_[at] = {*shownUpgradeLevel, damage};
    }
    return damage;
}

StripView LookAtStrip(const ItemInven& inven, UpgradeRows& rows, BallDamages& damages) {
    StripView view;
    view.levels.assign(inven.ItemIndexList.begin(), inven.ItemIndexList.end());
    const int held =
        view.levels.empty() ? 0 : std::max(*std::max_element(view.levels.begin(), view.levels.end()), 0);
    const int highest = std::min(held, kDamageTableLevels);
    view.damageByLevel.assign(static_cast<std::size_t>(highest) + 2, 0);
    UpgradeWindow* window = UpgradeWindow::current.get();
    const UpgradeRows::Gathered* gathered = window != nullptr ? &rows.Of(*window) : nullptr;
    for (int level = 1; level <= highest + 1; ++level) {
        const std::optional<int> shown = gathered != nullptr ? gathered->ShownBallLevel(level) : std::nullopt;
        view.damageByLevel[static_cast<std::size_t>(level)] = damages.Of(level, shown);
    }
    return view;
}

}  // namespace autoplay
