#include "autoplay/AutoplayPolicy.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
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

// One hit in ten is critical, and a potion runs a small share of the fight.
constexpr double kCriticalShare = 0.1;
constexpr double kPotionShare = 0.1;
constexpr int kDamageBuff = 1;
constexpr int kCriticalDamageBuff = 2;

std::int64_t AttackDamage(std::span<const int> levels, std::span<const std::int64_t> damageByLevel) {
    std::int64_t total = 0;
    for (std::size_t slot = 0; slot < levels.size() && slot < static_cast<std::size_t>(kAttackSlots);
         ++slot) {
        total += DamageOf(levels[slot], damageByLevel);
    }
    return total;
}

// What the gain of every row is made of, counted once per choice rather than
// once per row: the window offers some fifty rows against forty slots.
struct StripTotals {
    std::span<const int> levels;
    // Balls held per level, for the levels 0 to the highest ball row offered.
    std::vector<std::ptrdiff_t> heldByLevel;
    std::int64_t attackDamage = 0;
};

StripTotals TotalsOf(std::span<const UpgradeOffer> offers, std::span<const int> levels,
                     std::span<const std::int64_t> damageByLevel) {
    int highest = 0;
    for (const UpgradeOffer& offer : offers) {
        if (offer.type == kBallUpgrade) {
            highest = std::max(highest, offer.index);
        }
    }
    StripTotals totals{levels, std::vector<std::ptrdiff_t>(static_cast<std::size_t>(highest) + 1, 0),
                       AttackDamage(levels, damageByLevel)};
    for (int level : levels) {
        if (level >= 0 && level <= highest) {
            ++totals.heldByLevel[static_cast<std::size_t>(level)];
        }
    }
    return totals;
}

std::ptrdiff_t HeldOf(const StripTotals& totals, int level) {
    if (level < 0) {
        return std::count(totals.levels.begin(), totals.levels.end(), level);
    }
    return totals.heldByLevel[static_cast<std::size_t>(level)];
}

// Points of damage one more level adds to the throws of the attack slots.
// A ball level counts every ball of it up to a full row of attack slots,
// stored ones included: upgrading a level is what brings its balls there.
double GainOf(const UpgradeOffer& offer, const StripTotals& totals) {
    if (offer.type == kBallUpgrade) {
        const std::ptrdiff_t held = HeldOf(totals, offer.index);
        return 2.0 * offer.index * static_cast<double>(std::min<std::ptrdiff_t>(held, kAttackSlots));
    }
    const double onePercent = 0.01 * static_cast<double>(totals.attackDamage);
    if (offer.index == kDamageBuff) {
        return onePercent;
    }
    return onePercent * (offer.index == kCriticalDamageBuff ? kCriticalShare : kPotionShare);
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

// Every level held by two or more slots, lowest first.
std::vector<int> LevelsHeldTwice(std::span<const int> levels) {
    std::vector<int> sorted;
    sorted.reserve(levels.size());
    for (int level : levels) {
        if (level > 0) {
            sorted.push_back(level);
        }
    }
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> twice;
    twice.reserve(sorted.size() / 2);
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i] == sorted[i - 1] && (twice.empty() || twice.back() != sorted[i])) {
            twice.push_back(sorted[i]);
        }
    }
    return twice;
}

int FirstSlotOf(std::span<const int> levels, int level) {
    return static_cast<int>(std::find(levels.begin(), levels.end(), level) - levels.begin());
}

int LastSlotOf(std::span<const int> levels, int level) {
    return static_cast<int>(std::find(levels.rbegin(), levels.rend(), level).base() - levels.begin()) - 1;
}

// Marks the slots of the balls that would fill the attack slots: the hardest
// throws, the earlier slot first among equals. One pass keeps the eight
// hardest so far in order, rather than sorting the whole strip.
std::vector<bool> HardestSlots(std::span<const int> levels, std::span<const std::int64_t> damageByLevel) {
    struct Ball {
        std::int64_t damage = 0;
        std::size_t slot = 0;
    };
    constexpr auto kKept = static_cast<std::size_t>(kAttackSlots);
    std::array<Ball, kKept> kept{};
    std::size_t held = 0;
    for (std::size_t slot = 0; slot < levels.size(); ++slot) {
        if (levels[slot] <= 0) {
            continue;
        }
        const Ball ball{DamageOf(levels[slot], damageByLevel), slot};
        // After its equals: they sit in earlier slots.
        std::size_t at = held;
        while (at > 0 && kept[at - 1].damage < ball.damage) {
            --at;
        }
        if (at >= kKept) {
            continue;
        }
        held = std::min(held + 1, kKept);
        std::copy_backward(kept.begin() + static_cast<std::ptrdiff_t>(at),
                           kept.begin() + static_cast<std::ptrdiff_t>(held - 1),
                           kept.begin() + static_cast<std::ptrdiff_t>(held));
        kept[at] = ball;
    }
    std::vector<bool> hardest(levels.size(), false);
    for (std::size_t i = 0; i < held; ++i) {
        hardest[kept[i].slot] = true;
    }
    return hardest;
}

// The last two balls of `level` that are not among the hardest, the later one dragged onto the other.
std::optional<SlotDrag> SparePair(std::span<const int> levels, const std::vector<bool>& hardest, int level) {
    std::optional<int> later;
    for (std::size_t slot = levels.size(); slot-- > 0;) {
        if (levels[slot] != level || hardest[slot]) {
            continue;
        }
        if (later) {
            return SlotDrag{*later, static_cast<int>(slot)};
        }
        later = static_cast<int>(slot);
    }
    return std::nullopt;
}

int CountOfStar(const EquipTypeView& type, int star) {
    return static_cast<int>(std::count_if(type.pieces.begin(), type.pieces.end(),
                                          [star](const EquipPiece& piece) { return piece.star == star; }));
}

}  // namespace

std::optional<SlotDrag> ChooseMerge(std::span<const int> levels,
                                    std::span<const std::int64_t> damageByLevel) {
    // Needed only once a level's upgrades outgrow the next level: found then, once.
    std::optional<std::vector<bool>> hardest;
    for (int level : LevelsHeldTwice(levels)) {
        // A restored strip may hold the largest level there is: two of those make nothing higher.
        if (level == std::numeric_limits<int>::max()) {
            continue;
        }
        if (DamageOf(level + 1, damageByLevel) >= DamageOf(level, damageByLevel)) {
            return SlotDrag{LastSlotOf(levels, level), FirstSlotOf(levels, level)};
        }
        // Upgrades make these balls better than what they would make, but only
        // those that can throw are worth keeping: the rest would fill the strip,
        // and a full strip loses every new ball.
        if (!hardest) {
            hardest = HardestSlots(levels, damageByLevel);
        }
        if (std::optional<SlotDrag> spare = SparePair(levels, *hardest, level)) {
            return spare;
        }
    }
    return std::nullopt;
}

std::optional<SlotDrag> ChooseSwap(std::span<const int> levels, std::span<const std::int64_t> damageByLevel) {
    const int attack = std::min(kAttackSlots, static_cast<int>(levels.size()));
    auto damageAt = [&](int slot) {
        const int level = levels[static_cast<std::size_t>(slot)];
        // An empty slot is weaker than any ball.
        return level > 0 ? DamageOf(level, damageByLevel) : std::int64_t{-1};
    };
    // Of equals the last is the weakest: it throws last.
    int weakest = 0;
    for (int slot = 1; slot < attack; ++slot) {
        if (damageAt(slot) <= damageAt(weakest)) {
            weakest = slot;
        }
    }
    int best = -1;
    for (int slot = attack; slot < static_cast<int>(levels.size()); ++slot) {
        if (damageAt(slot) > damageAt(best < 0 ? weakest : best)) {
            best = slot;
        }
    }
    if (best >= 0) {
        return SlotDrag{best, weakest};
    }
    // The hero throws from the first ready slot, so the hardest balls go first.
    for (int slot = 0; slot < attack; ++slot) {
        int hardest = slot;
        for (int later = slot + 1; later < attack; ++later) {
            if (damageAt(later) > damageAt(hardest)) {
                hardest = later;
            }
        }
        if (hardest != slot) {
            return SlotDrag{hardest, slot};
        }
    }
    return std::nullopt;
}

std::optional<UpgradeOffer> ChooseUpgrade(std::span<const UpgradeOffer> offers, std::span<const int> levels,
                                          std::span<const std::int64_t> damageByLevel, std::int64_t gold) {
    return WithinGold(BestUpgrade(offers, levels, damageByLevel), gold);
}

std::optional<UpgradeOffer> BestUpgrade(std::span<const UpgradeOffer> offers, std::span<const int> levels,
                                        std::span<const std::int64_t> damageByLevel) {
    std::optional<UpgradeOffer> best;
    double bestCost = std::numeric_limits<double>::infinity();
    const StripTotals totals = TotalsOf(offers, levels, damageByLevel);
    for (const UpgradeOffer& offer : offers) {
        const double gain = GainOf(offer, totals);
        if (offer.maxed || gain <= 0.0) {
            continue;
        }
        const double cost = ExpectedCost(offer) / gain;
        if (cost < bestCost) {
            best = offer;
            bestCost = cost;
        }
    }
    return best;
}

std::optional<UpgradeOffer> WithinGold(const std::optional<UpgradeOffer>& best, std::int64_t gold) {
    if (!best || best->price > gold) {
        return std::nullopt;
    }
    return best;
}

bool WorthAVisit(const UpgradeOffer& chosen, std::int64_t gold) {
    return gold / kPricesPerVisit >= chosen.price;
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
    const bool roomForTen = types[static_cast<std::size_t>(*chosen)].emptyCells >= kTenDraws;
    if (roomForTen && gems < kTenDrawGems) {
        return std::nullopt;
    }
    return DrawChoice{*chosen, roomForTen};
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

bool WorthCollecting(int requestedKind, int itemsInStock) { return requestedKind < 0 || itemsInStock > 0; }

bool WorthBuyingCat(int price, std::int64_t gold) {
    return price >= 0 && static_cast<std::int64_t>(price) * kCatShareOfGold <= gold;
}

}  // namespace autoplay
