/*
 * Draws equipment values at random, stores them in empty cells of the given type and shows them in
 * the result panel. A draw rolls a star first, then a value within that star's band. Both click
 * handlers check the gems first and charge last, so a refusal costs nothing. The single draw
 * learns from OpenItemGet whether a cell was free, while the ten draw counts the cells beforehand,
 * because OpenItemGetArray reports nothing back.
 */
#include "items/EquipShop.h"

#include <array>
#include <cstddef>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "game_data/PlayDataManager.h"
#include "items/EquipItemSlot.h"
#include "screens/Refusal.h"

namespace {

// Both ends belong to the band: star 3 covers the values 6, 7 and 8.
struct StarBand {
    int lowest;
    int highest;
};

// The values of stars 1 to 6; entry 0 stands for no star.
constexpr std::array<StarBand, 7> kStarValues{{{0, 0}, {1, 2}, {3, 5}, {6, 8}, {9, 11}, {12, 14}, {15, 17}}};

// highestRoll is the last roll that gives the star, so the limits must rise from entry to entry.
// Four stars take the rolls 5 to 26, which is 22 in 1000.
struct DrawOdds {
    int highestRoll;
    int star;
};

// Tried in order against a roll of 0 to 999: six stars take 3 rolls in 1000,
// five stars only 2.
constexpr std::array<DrawOdds, 6> kDrawOdds{{{2, 6}, {4, 5}, {26, 4}, {500, 3}, {800, 2}, {999, 1}}};

// Equals the last highestRoll in the table, so each roll finds an entry.
constexpr int kHighestRoll = 999;

}  // namespace

void EquipShop::awake() { current.claim(*this, "Not Single EquipShop"); }

// A full list is found out before anything is charged.
void EquipShop::OnClickOne(int type) {
    auto* store = PlayDataManager::current.get();
    if (store == nullptr) {
        return;
    }
    if (store->GetGem() < kOnePrice) {
        RefuseWith(*this, ScreenPhrase::NotEnoughGems);
        return;
    }
    if (!OpenItemGet(type, GetItemStar())) {
        RefuseWith(*this, ScreenPhrase::EquipmentFull);
        return;
    }
    SpendGems(kOnePrice);
}

void EquipShop::OnClickTen(int type) {
    auto* store = PlayDataManager::current.get();
    if (store == nullptr) {
        return;
    }
    if (store->GetGem() < kTenPrice) {
        RefuseWith(*this, ScreenPhrase::NotEnoughGems);
        return;
    }
    if (store->GetEmptyItemSlotCheck(type) < kTenCount) {
        RefuseWith(*this, ScreenPhrase::EquipmentFull);
        return;
    }
    std::vector<std::int32_t> drawn;
    drawn.reserve(kTenCount);
    for (int i = 0; i < kTenCount; ++i) {
        drawn.push_back(GetItemStar());
    }
    OpenItemGetArray(type, drawn);
    SpendGems(kTenPrice);
}

int EquipShop::GetItemStar() {
    const int roll = random().rangeInclusive(0, kHighestRoll);
    for (const DrawOdds& odds : kDrawOdds) {
        // A roll of 300 passes the limits 2, 4 and 26 and stops at 500: three stars, so a value
        // from 6 to 8.
        if (roll <= odds.highestRoll) {
            return GetStarToItem(odds.star);
        }
    }
    return GetStarToItem(1);
}

int EquipShop::GetStarToItem(int star) {
    // A star outside 1 to 6 gives 0, the value of no star, and keeps the index inside the table.
    if (star < 1 || star >= static_cast<int>(kStarValues.size())) {
        return 0;
    }
    const StarBand& band = kStarValues[static_cast<std::size_t>(star)];
    return random().rangeInclusive(band.lowest, band.highest);
}

// With no empty cell the panel stays hidden and keeps no earlier results.
bool EquipShop::OpenItemGet(int type, int ResultItemIndex) {
    // The combination window comes through here too and pays in pieces, so charging gems is left
    // to the click handlers.
    ClearResults();
    auto* store = PlayDataManager::current.get();
    if (store == nullptr || !store->FindEmptySlotAdd(type, ResultItemIndex)) {
        if (auto* panel = ResultWindow.get()) {
            panel->hide();
        }
        return false;
    }
    AddResult(type, ResultItemIndex);
    if (auto* panel = ResultWindow.get()) {
        panel->show();
    }
    return true;
}

// The caller makes sure there is room for every value.
void EquipShop::OpenItemGetArray(int type, const std::vector<std::int32_t>& ItemArray) {
    ClearResults();
    auto* store = PlayDataManager::current.get();
    for (const std::int32_t value : ItemArray) {
        if (store != nullptr) {
            store->FindEmptySlotAdd(type, value);
        }
        AddResult(type, value);
    }
    if (auto* panel = ResultWindow.get()) {
        panel->show();
    }
}

void EquipShop::ClearResults() {
    if (auto* holder = ResultItemTrans.get()) {
        RemoveEquipItemSlots(*holder);
    }
}

void EquipShop::AddResult(int type, int value) {
    auto* holder = ResultItemTrans.get();
    if (holder == nullptr || ResultItemTemplate == nullptr) {
        return;
    }
    engine::GameObject& made = scene().instantiate(*ResultItemTemplate, holder->transform());
    if (auto* piece = made.getComponentInChildren<EquipItemSlot>(true)) {
        piece->OnRefresh(type, value);
    }
}

void EquipShop::SpendGems(int price) {
    if (auto* store = PlayDataManager::current.get()) {
        // Spending adds a negative amount: a ten draw adds -900.
        store->AddGem(-price);
    }
}
