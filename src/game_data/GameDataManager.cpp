/*
 * Turns upgrade levels into prices, damage figures and ready-to-show upgrade rows, and spawns the
 * floating damage numbers. A row request reads the level once from PlayDataManager, then a ball or
 * buff filler combines BattleRules arithmetic, LanguageMgr texts and an ImageManager picture. The
 * other managers are looked up through their current instance on each call, and the helpers for
 * levels and pictures fall back when one is absent. Nothing here changes a level or takes payment.
 */
#include "game_data/GameDataManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game_data/BattleRules.h"
#include "game_data/ClampedMath.h"
#include "game_data/DamageNumber.h"
#include "game_data/ImageManager.h"
#include "game_data/PlayDataManager.h"
#include "game_data/ShortestDecimal.h"
#include "text/LanguageMgr.h"

namespace {

constexpr int kBallKind = 0;
constexpr int kBuffKind = 1;
constexpr int kBallCap = 99;

// Without a progress store every level counts as 0, so prices and rows come out as for a new
// player.
int UpgradeLevelOf(int type, int index) {
    auto* store = PlayDataManager::current.get();
    return store != nullptr ? store->GetUpgradeLevel(type, index) : 0;
}

PictureRef BallPicture(int index) {
    auto* images = ImageManager::current.get();
    return images != nullptr ? images->GetItemImage(index) : nullptr;
}

PictureRef BuffPicture(int index) {
    auto* images = ImageManager::current.get();
    return images != nullptr ? images->GetUpdateBtnSprite(index) : nullptr;
}

// "label, current[, -> next]": a capped row has no next level to promise.
std::string Describe(const std::string& label, const std::string& separator, const std::string& now,
                     const std::string& next, const std::string& unit, bool capped) {
    // With separator " ", now "10", next "11" and unit "%", this gives "label 10% -> 11%", or
    // "label 10%" when capped.
    std::string text = label + separator + now + unit;
    if (!capped) {
        text += " -> " + next + unit;
    }
    return text;
}

// The two text fields are entry numbers for LanguageMgr::MsgOf; cap is the upgrade level from
// which the row counts as finished.
struct BuffRow {
    int titleText;
    int labelText;
    int cap;
};

// Buff upgrades 1 to 6; entry 0 stands for no upgrade.
constexpr BuffRow kBuffRows[] = {
    {0, 0, 0}, {46, 45, 50}, {47, 48, 50}, {49, 50, 30}, {51, 52, 30}, {53, 50, 30}, {54, 52, 30},
};

struct ShownValues {
    std::string now;
    std::string next;
};

// The current and next value of a buff row at level v. Rows 3 to 6 move
// half a second per level, in single precision as the potion timers do.
ShownValues BuffValues(int index, std::int64_t v) {
    const float h = static_cast<float>(v) * 0.5f;
    const float hNext = h + 1.0f;
    // Rows 3 and 5 count down from 60 and 40 seconds, reaching 45 and 25 at their cap of 30. Rows
    // 4 and 6 share the default and climb from 5 seconds to 20.
    switch (index) {
        case 1:
            return {std::to_string(v), std::to_string(v + 1)};
        case 2:
            return {std::to_string(v + 10), std::to_string(v + 11)};
        case 3:
            return {ShortestDecimal(60.0f - h), ShortestDecimal(60.0f - hNext)};
        case 5:
            return {ShortestDecimal(40.0f - h), ShortestDecimal(40.0f - hNext)};
        default:
            return {ShortestDecimal(h + 5.0f), ShortestDecimal(hNext + 5.0f)};
    }
}

// The price of the next level of a row now at upgrade level u.
int UpgradePrice(int type, int index, std::int64_t u) {
    if (type != kBallKind) {
        // Ten times the cube of the level plus 5: level 0 costs 5 and level 3 costs 275. Each step
        // clamps, so a huge stored level sticks at the int maximum.
        return ToInt32Clamped(AddClamped(MulClamped(10, MulClamped(u, MulClamped(u, u))), 5));
    }
    const std::int64_t n = index;
    // From ball 10 on the price is also multiplied by half the ball's number, rounded down. Ball
    // 10 at upgrade level 2 costs 2 * (10 + 100 * 2) * 5 = 2100, while ball 3 at level 0 costs 6.
    const std::int64_t factor = n >= 10 ? n / 2 : 1;
    const std::int64_t perLevel = AddClamped(n, MulClamped(MulClamped(n, n), u));
    return ToInt32Clamped(MulClamped(MulClamped(2, perLevel), factor));
}

}  // namespace

void GameDataManager::awake() { current.claim(*this, "Not Single GameDataManager"); }

std::string GameDataManager::GetItemText(int type, int /*index*/) {
    // Types 0 to 3 map to texts 14 to 17; any other type gets an empty string.
    if (type < 0 || type > 3) {
        return {};
    }
    return LanguageMgr::MsgOf(14 + type);
}

int GameDataManager::CalcStar(int data) {
    if (data == 0) {
        return 0;
    }
    if (data < 3) {
        return 1;
    }
    // Integer division gives a new star at every third value: 3 to 5 give 2 stars, 6 to 8 give 3.
    return data / 3 + 1;
}

void GameDataManager::CreateDamageText(int damage, engine::Transform& trans, float UpIndex, bool Cri) {
    auto* canvas = CanvasTrans.get();
    // The number is shown on the canvas, so without a template or a live canvas the call does
    // nothing.
    if (DamageMsg == nullptr || canvas == nullptr) {
        return;
    }
    engine::GameObject& copy = scene().instantiate(*DamageMsg, canvas->transform());
    // The template has to carry a DamageNumber component; without one the copy still exists but
    // never receives its damage.
    if (auto* text = copy.getComponent<DamageNumber>()) {
        text->OnDamageText(damage, trans, UpIndex, Cri);
    }
}

int GameDataManager::GetUpgradePrice(int type, int index) {
    return UpgradePrice(type, index, UpgradeLevelOf(type, index));
}

int GameDataManager::GetBallDamage(int index, bool level) {
    const std::int64_t u = UpgradeLevelOf(kBallKind, index);
    // A true `level` asks for the damage after the next upgrade. The level is held in 64 bits, so
    // adding one cannot overflow.
    return BattleRules::BallDamage(index, level ? u + 1 : u);
}

UpgradeRow GameDataManager::GetUpgradeItem(int type, int index) {
    // An unknown type, or a buff index outside 1 to 6, returns the row with just Type and Index
    // set by this method. The range test also keeps FillBuffRow inside kBuffRows.
    UpgradeRow row{.Type = type, .Index = index};
    const int u = UpgradeLevelOf(type, index);
    if (type == kBallKind) {
        FillBallRow(index, u, row);
    } else if (type == kBuffKind && index >= 1 && index <= 6) {
        FillBuffRow(index, u, row);
    }
    return row;
}

// A capped row shows the values in force at its real level, not at the marker.
// The level is read once for the whole row: a row is rebuilt for every level
// bought, and each read opens a sealed value.
void GameDataManager::FillBallRow(int index, int upgradeLevel, UpgradeRow& row) {
    const bool capped = upgradeLevel >= kBallCap;
    // Each upgrade level takes one point off the shown chance, down to 0. The subtraction is
    // 64-bit because a stored level may be any int.
    const std::int64_t chanceShown = std::max<std::int64_t>(100 - std::int64_t{upgradeLevel}, 0);
    const std::string title =
        std::to_string(index) + LanguageMgr::MsgOf(44) + std::to_string(chanceShown) + "%)";
    // Ball 5 at upgrade level 3 shows 35 -> 45, since each level adds twice the ball's number.
    const std::string contents =
        Describe(LanguageMgr::MsgOf(45), "", std::to_string(BattleRules::BallDamage(index, upgradeLevel)),
                 std::to_string(BattleRules::BallDamage(index, std::int64_t{upgradeLevel} + 1)), "", capped);
    row.Filled = true;
    row.Title = title;
    row.Contents = contents;
    row.Price = UpgradePrice(kBallKind, index, upgradeLevel);
    // The marker replaces the level only here, after the texts and the price were worked out from
    // the real one.
    row.Level = capped ? UpgradeRow::kMaxLevelMarker : upgradeLevel;
    row.Sprite = BallPicture(index);
}

void GameDataManager::FillBuffRow(int index, int upgradeLevel, UpgradeRow& row) {
    // The index must be 1 to 6, which GetUpgradeItem checks before calling.
    const BuffRow& rule = kBuffRows[index];
    const bool capped = upgradeLevel >= rule.cap;
    const bool percent = index <= 2;
    const ShownValues values = BuffValues(index, upgradeLevel);
    const std::string contents = Describe(LanguageMgr::MsgOf(rule.labelText), percent ? " " : "", values.now,
                                          values.next, percent ? "%" : "s", capped);
    row.Filled = true;
    row.Title = LanguageMgr::MsgOf(rule.titleText);
    row.Contents = contents;
    row.Price = UpgradePrice(kBuffKind, index, upgradeLevel);
    row.Level = capped ? UpgradeRow::kMaxLevelMarker : upgradeLevel;
    row.Sprite = BuffPicture(index);
}
