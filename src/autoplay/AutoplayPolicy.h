#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What the automatic player decides, as plain functions of what is on the
// screen: the levels in the ball slots, the gold and gems, the prices on the
// upgrade rows, the equipment lists and the potion buttons. Nothing here
// touches the scene; AutoPlayer looks, asks these, and works the widgets.
namespace autoplay {

inline constexpr int kAttackSlots = 8;
inline constexpr int kEquipTypes = 4;

// A drag from one ball slot onto another.
struct SlotDrag {
    int from = 0;
    int to = 0;
    friend bool operator==(const SlotDrag&, const SlotDrag&) = default;
};

// Two balls of the lowest level held more than once whose merge pays: the
// ball it makes throws at least as hard as they do. A level upgraded past the
// next one stays as it is, but for the balls of it that are not among the
// eight hardest of the strip: they could never throw, and kept they would fill
// the strip. The merged ball lands on the first slot of that level, so in an
// attack slot whenever one holds it; the drag starts from the last.
// `damageByLevel[level]` is one throw of that level; a level past the table
// counts as the level itself, as a ball never upgraded.
std::optional<SlotDrag> ChooseMerge(std::span<const int> levels, std::span<const std::int64_t> damageByLevel);

// The best storage ball onto the weakest attack slot (an empty one first),
// when it throws harder; failing that, the hardest ball of the attack slots
// onto the first slot holding a weaker one, as the hero throws from the first
// ready slot.
std::optional<SlotDrag> ChooseSwap(std::span<const int> levels, std::span<const std::int64_t> damageByLevel);

// One row of the upgrade window as it reads: kind 0 ball upgrades by ball
// level, kind 1 buff upgrades 1 to 6.
struct UpgradeOffer {
    int type = 0;
    int index = 0;
    std::int64_t price = 0;
    int level = 0;
    bool maxed = false;
    friend bool operator==(const UpgradeOffer&, const UpgradeOffer&) = default;
};

// The row that adds the most damage per gold, when the gold pays for it;
// nothing while the gold is still short of it (the player saves up). What a
// level adds: a ball upgrade 2 × level to every ball of that level, up to a
// full row of attack slots (storage balls count: the upgrade is what makes
// them worth throwing); the damage buff 1 % of the attack slots' damage, the
// critical-damage buff and the potion buffs a tenth of that, as a critical
// hit or a running potion is a tenth of the fight. A ball upgrade at level U
// fails U times in 100 and keeps the gold, so it costs price × 100 / (100 − U).
std::optional<UpgradeOffer> ChooseUpgrade(std::span<const UpgradeOffer> offers, std::span<const int> levels,
                                          std::span<const std::int64_t> damageByLevel, std::int64_t gold);
// The same row whatever the gold, and the rule that the gold must pay for it:
// the gold changes at nearly every look, the rows and the strip seldom.
std::optional<UpgradeOffer> BestUpgrade(std::span<const UpgradeOffer> offers, std::span<const int> levels,
                                        std::span<const std::int64_t> damageByLevel);
std::optional<UpgradeOffer> WithinGold(const std::optional<UpgradeOffer>& best, std::int64_t gold);

// The upgrade window is opened only once the gold pays for the chosen row
// several times over, so that a visit buys more than one level.
inline constexpr int kPricesPerVisit = 4;
bool WorthAVisit(const UpgradeOffer& chosen, std::int64_t gold);

// One equipment type as its list shows it.
struct EquipPiece {
    int value = 0;
    int star = 0;
};
struct EquipTypeView {
    int equipped = 0;
    int emptyCells = 0;
    std::vector<EquipPiece> pieces;
};

inline constexpr int kOneDrawGems = 100;
inline constexpr int kTenDrawGems = 900;
inline constexpr int kTenDraws = 10;

struct DrawChoice {
    int type = 0;
    bool ten = false;
    friend bool operator==(const DrawChoice&, const DrawChoice&) = default;
};

// Draws for the type whose equipped piece is weakest and that has room, ten
// at once: the gems are saved up for them, as every draw session ends in a
// visit to the equipment screen, whose lists are rebuilt and rewritten at
// each opening. A type with fewer than ten cells left draws one at a time.
// Ties go to the weapon, then head, armor and assistance, in the order their
// bonuses count.
std::optional<DrawChoice> ChooseDraw(int gems, std::span<const EquipTypeView> types);

struct EquipChoice {
    int type = 0;
    int value = 0;
    friend bool operator==(const EquipChoice&, const EquipChoice&) = default;
};

// The best piece of a type whose list holds a better one than the equipped value.
std::optional<EquipChoice> ChooseEquip(std::span<const EquipTypeView> types);

inline constexpr int kPiecesPerCombination = 4;
// Six-star pieces combine into nothing.
inline constexpr int kTopStar = 6;

struct CombineChoice {
    int type = 0;
    int star = 0;
    friend bool operator==(const CombineChoice&, const CombineChoice&) = default;
};

// Four pieces of one type and star below the top: the lowest such star first,
// since what it makes may complete the next four.
std::optional<CombineChoice> ChooseCombine(std::span<const EquipTypeView> types);

// A potion is taken when its button is ready, one is left, and an enemy is
// there to take the hits.
bool ShouldUsePotion(bool buttonReady, int count, bool enemyInArena);

// A coin (kind -1) is always worth the tap; a request for an item only when
// the stock can meet it, as an unmet one takes nothing and stays.
bool WorthCollecting(int requestedKind, int itemsInStock);

// A cat is bought once it costs no more than a tenth of the gold in hand, the
// free ones at once: its coins come slowly, and the upgrades, which make the
// battle climb, never wait long for it.
inline constexpr int kCatShareOfGold = 10;
bool WorthBuyingCat(int price, std::int64_t gold);

}  // namespace autoplay
