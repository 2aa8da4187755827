#include "autoplay/AutoplayPolicy.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

namespace autoplay {

namespace {

constexpr int kBallUpgrade = 0;
// The order in which a tie between equipment types is broken.
constexpr std::array<int, kEquipTypes> kTypePreference{1, 0, 2, 3};

std::int64_t DamageOf(int level, std::span<const std::int64_t> damageByLevel) {
    if (level <= 0) {
        return 0;
    }
    const auto index = static_cast<std::size_t>(level);
    return index < damageByLevel.size() ? damageByLevel[index] : level;
}

bool InAttackSlot(std::span<const int> attackLevels, int level) {
    return std::find(attackLevels.begin(), attackLevels.end(), level) != attackLevels.end();
}

// The gold one level really costs on average, the failures paid for included.
double ExpectedCost(const UpgradeOffer& offer) {
    if (offer.type != kBallUpgrade) {
        return static_cast<double>(offer.price);
    }
    const int successes = 100 - offer.level;
    if (successes <= 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(offer.price) * 100.0 / successes;
}

int CountOfStar(const EquipTypeView& type, int star) {
    return static_cast<int>(std::count_if(type.pieces.begin(), type.pieces.end(),
                                          [star](const EquipPiece& piece) { return piece.star == star; }));
}

}  // namespace

std::optional<SlotDrag> ChooseMerge(std::span<const int> levels) {
    std::optional<int> lowest;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int level = levels[i];
        if (level <= 0 || (lowest && level >= *lowest)) {
            continue;
        }
        if (std::count(levels.begin(), levels.end(), level) >= 2) {
            lowest = level;
        }
    }
    if (!lowest) {
        return std::nullopt;
    }
    const auto first = std::find(levels.begin(), levels.end(), *lowest);
    const auto last = std::find(levels.rbegin(), levels.rend(), *lowest);
    return SlotDrag{static_cast<int>(std::distance(levels.begin(), last.base()) - 1),
                    static_cast<int>(std::distance(levels.begin(), first))};
}

std::optional<SlotDrag> ChooseSwap(std::span<const int> levels, std::span<const std::int64_t> damageByLevel) {
    const int attack = std::min(kAttackSlots, static_cast<int>(levels.size()));
    if (attack == 0 || static_cast<int>(levels.size()) == attack) {
        return std::nullopt;
    }
    // An empty attack slot is weaker than any ball; of equals the last goes, as it throws last.
    int weakest = 0;
    std::int64_t weakestDamage = std::numeric_limits<std::int64_t>::max();
    for (int slot = 0; slot < attack; ++slot) {
        const int level = levels[static_cast<std::size_t>(slot)];
        const std::int64_t damage = level > 0 ? DamageOf(level, damageByLevel) : -1;
        if (damage <= weakestDamage) {
            weakest = slot;
            weakestDamage = damage;
        }
    }
    int best = -1;
    std::int64_t bestDamage = weakestDamage;
    for (int slot = attack; slot < static_cast<int>(levels.size()); ++slot) {
        const int level = levels[static_cast<std::size_t>(slot)];
        if (level <= 0) {
            continue;
        }
        const std::int64_t damage = DamageOf(level, damageByLevel);
        if (damage > bestDamage) {
            best = slot;
            bestDamage = damage;
        }
    }
    if (best < 0) {
        return std::nullopt;
    }
    return SlotDrag{best, weakest};
}

std::optional<UpgradeOffer> ChooseUpgrade(std::span<const UpgradeOffer> offers, std::span<const int> levels,
                                          std::int64_t gold) {
    const std::span<const int> attackLevels =
        levels.first(std::min(levels.size(), static_cast<std::size_t>(kAttackSlots)));
    std::optional<UpgradeOffer> chosen;
    for (const UpgradeOffer& offer : offers) {
        if (offer.maxed || offer.price > gold) {
            continue;
        }
        if (offer.type == kBallUpgrade && !InAttackSlot(attackLevels, offer.index)) {
            continue;
        }
        if (!chosen || ExpectedCost(offer) < ExpectedCost(*chosen)) {
            chosen = offer;
        }
    }
    return chosen;
}

std::optional<DrawChoice> ChooseDraw(int gems, std::span<const EquipTypeView> types) {
    if (gems < kOneDrawGems) {
        return std::nullopt;
    }
    std::optional<int> chosen;
    for (int type : kTypePreference) {
        if (type >= static_cast<int>(types.size())) {
            continue;
        }
        const EquipTypeView& view = types[static_cast<std::size_t>(type)];
        if (view.emptyCells <= 0) {
            continue;
        }
        if (!chosen || view.equipped < types[static_cast<std::size_t>(*chosen)].equipped) {
            chosen = type;
        }
    }
    if (!chosen) {
        return std::nullopt;
    }
    const bool ten = gems >= kTenDrawGems && types[static_cast<std::size_t>(*chosen)].emptyCells >= kTenDraws;
    return DrawChoice{*chosen, ten};
}

std::optional<EquipChoice> ChooseEquip(std::span<const EquipTypeView> types) {
    for (int type = 0; type < static_cast<int>(types.size()); ++type) {
        const EquipTypeView& view = types[static_cast<std::size_t>(type)];
        const auto best =
            std::max_element(view.pieces.begin(), view.pieces.end(),
                             [](const EquipPiece& a, const EquipPiece& b) { return a.value < b.value; });
        if (best != view.pieces.end() && best->value > view.equipped) {
            return EquipChoice{type, best->value};
        }
    }
    return std::nullopt;
}

std::optional<CombineChoice> ChooseCombine(std::span<const EquipTypeView> types) {
    for (int star = 1; star < kTopStar; ++star) {
        for (int type = 0; type < static_cast<int>(types.size()); ++type) {
            if (CountOfStar(types[static_cast<std::size_t>(type)], star) >= kPiecesPerCombination) {
                return CombineChoice{type, star};
            }
        }
    }
    return std::nullopt;
}

bool ShouldUsePotion(bool buttonReady, int count, bool enemyInArena) {
    return buttonReady && count > 0 && enemyInArena;
}

}  // namespace autoplay
